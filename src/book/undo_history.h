// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"

#include <QString>
#include <vector>

// The steps back and forward through the changes that commands made to the contact table (an
// Update, a Delete, a rename, an import) since the slot was opened or saved. Each step keeps the
// table as it stood on its other side and the words that tell the user what it changed.

namespace book {

class UndoHistory {
public:
    // Called just before a command changes the table. The steps ahead (those undone) go: the
    // new change leads elsewhere.
    void recordBefore(const ContactBook& book, const QString& change);
    bool canUndo() const { return !back.empty(); }
    bool canRedo() const { return !ahead.empty(); }
    // What the next undo or redo would take back or make again, as given to recordBefore.
    QString undoChange() const { return back.empty() ? QString() : back.back().change; }
    QString redoChange() const { return ahead.empty() ? QString() : ahead.back().change; }
    // Puts the table back as it stood before the last change, or as it stood after the last
    // change undone. The book counts as unsaved unless it is back to what it was then, password
    // included (a password set meanwhile stays set). False when there was no such step.
    bool undo(ContactBook& book);
    bool redo(ContactBook& book);
    // A save or another slot: what is on disk is now the starting point.
    void forget();

private:
    struct State {
        ContactTable table;
        QString password;
        bool changed = false;
        QString change;
    };
    // Moves the book to the last state of `from`, keeping the present one on `to`.
    static bool step(ContactBook& book, std::vector<State>& from, std::vector<State>& to);
    std::vector<State> back;
    std::vector<State> ahead;
};

} // namespace book
