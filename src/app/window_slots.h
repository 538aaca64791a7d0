// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"
#include "commands/slots.h"

class Contacts;

// The slots as the running copy sees them for a command sent from a later start: the window's
// open slot is changed in the window, as one step that Undo takes back, and saved; another
// slot on its file, without the window moving. Nobody is asked anything in the window.

namespace app {

class WindowSlots : public commands::Slots {
public:
    WindowSlots(Contacts& window, book::ContactBook& book, QString dataFolder)
        : window(window), book(book), folder(std::move(dataFolder)) {}
    QString dataFolder() const override { return folder; }
    QString slotName(int slot) const override { return book.SlotNames(slot); }
    QString contactFile(int slot) const override;
    std::unique_ptr<commands::SlotStore> store(int slot) override;
    // One sync of a slot at a time: the window's, or one command's.
    book::Result beginSync(int slot) override;
    void endSync(int slot) override;

private:
    Contacts& window;
    book::ContactBook& book;
    QString folder;
};

} // namespace app
