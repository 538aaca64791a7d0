// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_slots.h"

#include "book/data_folder.h"
#include "main_window/contacts.h"
#include "main_window/slot_sync.h"

#include <QApplication>
#include <QCoreApplication>

namespace app {

namespace {

// Why the window's open slot cannot be changed from outside now; empty when it can.
QString whyOpenSlotIsBusy(const Contacts& window, const book::ContactBook& book) {
    const QString name = book.currentSlotName();
    if (book.Changed || window.hasUnstoredEdits())
        return QCoreApplication::translate("WindowSlots",
                                           "%1 is open in the Dexmoor window with changes not "
                                           "yet saved. Save them there (or take them back) "
                                           "first; nothing was changed.")
            .arg(name);
    if (QApplication::activeModalWidget())
        return QCoreApplication::translate("WindowSlots",
                                           "The Dexmoor window is waiting for an answer. Answer "
                                           "it first; nothing was changed.");
    if (window.slotSync() && window.slotSync()->busy())
        return QCoreApplication::translate("WindowSlots",
                                           "%1 is being synced in the Dexmoor window. Try again "
                                           "when that has ended; nothing was changed.")
            .arg(name);
    return {};
}

class OpenSlotStore : public commands::SlotStore {
public:
    OpenSlotStore(Contacts& window, book::ContactBook& book, int slot)
        : window(window), book(book), slot(slot) {}

    book::Result load() override {
        if (const book::Result usable = check(); !usable)
            return usable;
        contacts = book.table;
        password = book.Password;
        return book::Result::success();
    }
    const book::ContactTable& table() const override { return contacts; }
    const QString& passwordLine() const override { return password; }

    book::Result store(const book::ContactTable& table, const QString& passwordLine) override {
        // A sync ends later: the window may have been used meanwhile, also to save.
        if (const book::Result usable = check(); !usable)
            return usable;
        if (!(book.table == contacts) || book.Password != password)
            return book::Result::failure(
                QCoreApplication::translate("WindowSlots",
                                            "%1 was changed in the Dexmoor window meanwhile; "
                                            "nothing was changed here.")
                    .arg(book.currentSlotName()));
        // Marked unsaved first, so that Undo leaves the slot to be saved again.
        book.Changed = true;
        window.recordUndoStep(
            QCoreApplication::translate("WindowSlots", "change from the command line"));
        book.table = table;
        book.Password = passwordLine;
        window.RefreshNameList();
        window.hideSearchWindow();
        if (!window.SaveContactFile())
            return book::Result::failure(
                QCoreApplication::translate("WindowSlots",
                                            "%1 was changed in the Dexmoor window but could not "
                                            "be saved; the window says why.")
                    .arg(book.currentSlotName()));
        book.Changed = false;
        contacts = table;
        password = passwordLine;
        return book::Result::success();
    }

private:
    book::Result check() const {
        if (book.CurrentSlot != slot)
            return book::Result::failure(QCoreApplication::translate(
                "WindowSlots", "The Dexmoor window opened another slot meanwhile; "
                               "nothing was changed."));
        const QString busy = whyOpenSlotIsBusy(window, book);
        return busy.isEmpty() ? book::Result::success() : book::Result::failure(busy);
    }

    Contacts& window;
    book::ContactBook& book;
    int slot;
    book::ContactTable contacts;
    QString password;
};

// Another slot's file; refused once the window has opened that slot meanwhile.
class OtherSlotStore : public commands::FileSlotStore {
public:
    OtherSlotStore(const book::ContactBook& book, int slot, QString path)
        : FileSlotStore(std::move(path)), book(book), slot(slot) {}
    book::Result store(const book::ContactTable& table, const QString& passwordLine) override {
        if (book.CurrentSlot == slot)
            return book::Result::failure(
                QCoreApplication::translate("WindowSlots",
                                            "%1 was opened in the Dexmoor window meanwhile; "
                                            "nothing was changed here.")
                    .arg(book.slotDisplayName(slot)));
        return FileSlotStore::store(table, passwordLine);
    }

private:
    const book::ContactBook& book;
    int slot;
};

} // namespace

QString WindowSlots::contactFile(int slot) const {
    return book::ContactFilePath(folder, slot == book.CurrentSlot ? book.FileBase
                                                                  : book::SlotFileBase(slot));
}

std::unique_ptr<commands::SlotStore> WindowSlots::store(int slot) {
    if (slot == book.CurrentSlot)
        return std::make_unique<OpenSlotStore>(window, book, slot);
    return std::make_unique<OtherSlotStore>(book, slot, contactFile(slot));
}

book::Result WindowSlots::beginSync(int slot) {
    SlotSync* sync = window.slotSync();
    if (!sync)
        return book::Result::success(); // this window does not sync
    const QString name = book.slotDisplayName(slot);
    if (sync->syncedByCommand(slot))
        return book::Result::failure(
            QCoreApplication::translate("WindowSlots",
                                        "%1 is being synced by another Dexmoor command. Try "
                                        "again when that has ended; nothing was changed.")
                .arg(name));
    if (slot == book.CurrentSlot && sync->busy())
        return book::Result::failure(
            QCoreApplication::translate("WindowSlots",
                                        "%1 is being synced in the Dexmoor window. Try again "
                                        "when that has ended; nothing was changed.")
                .arg(name));
    sync->setSyncedByCommand(slot, true);
    return book::Result::success();
}

void WindowSlots::endSync(int slot) {
    if (SlotSync* sync = window.slotSync())
        sync->setSyncedByCommand(slot, false);
}

} // namespace app
