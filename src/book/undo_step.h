// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"

#include <optional>

// One step back: the contact table as it stood before the last change that a command made to it
// (an Update, a Delete, a rename, an import), so that change can be taken back once.

namespace book {

class UndoStep {
public:
    // Called just before a command changes the table; replaces the step kept before.
    void recordBefore(const ContactBook& book);
    bool available() const { return before.has_value(); }
    // Puts the table back as it stood and forgets the step. The book counts as unsaved unless
    // it is back to what it was when the step began, password included. False when there was
    // nothing to undo.
    bool undo(ContactBook& book);
    // A save or another slot: what is on disk is now the starting point.
    void forget() { before.reset(); }

private:
    struct State {
        ContactTable table;
        QString password;
        bool changed = false;
    };
    std::optional<State> before;
};

} // namespace book
