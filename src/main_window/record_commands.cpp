// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/auto_sync.h"
#include "main_window/contacts.h"
#include "main_window/slot_sync.h"
#include "ui/counted_text.h"

#include <QLineEdit>
#include <QListWidget>

// The commands that move one contact between the table and the record boxes.

namespace {

// What Update and Delete first ask: nothing while the file's password was not given, and a name
// to act on, or the message that asks for one.
std::optional<QString> nameToActOn(const book::ContactBook& book, ui::WindowServices& services,
                                   const QLineEdit& nameBox, const QString& nameMissing) {
    if (!book.Authorized)
        return std::nullopt;
    if (nameBox.text().isEmpty()) {
        services.ShowMessage(nameMissing);
        return std::nullopt;
    }
    return nameBox.text();
}

} // namespace

void Contacts::List_Names_Click() {
    const QList<QListWidgetItem*> selected = List_Names->selectedItems();
    const int row = selected.isEmpty() ? -1 : List_Names->row(selected.first());
    if (row < 0 || row >= listedRecords.size())
        return;
    // Each entry stands for its own record, also among records of the same Name.
    const int record = listedRecords[row];
    if (shownRecord == record && !hasUnstoredEdits())
        return; // already showing, as it stands
    const bool inUse = book.table.record(record).inUse();
    if (!OfferToStoreEdits()) {
        selectShownRecord(); // the user stays with the contact being edited
        return;
    }
    // Storing the edits may have freed the record (a rename over another contact).
    if (inUse && !book.table.record(record).inUse())
        return;
    showRecord(record);
    selectShownRecord();
}

std::optional<int> Contacts::recordActedOn(const QString& name) const {
    if (shownRecord && book.table.field(*shownRecord, book::Name) == name)
        return shownRecord;
    return book.table.FindFirstByName(name);
}

Contacts::StoreOutcome Contacts::storeBoxes() {
    if (sync) // Update and every offer to store: the record is found in a sync's result
        sync->autoSync()->settleBeforeChange();
    const std::optional<QString> name =
        nameToActOn(book, services, *Text_Name, tr(" Please enter a Contact Name to Update "));
    if (!name)
        return StoreOutcome::Refused;
    // The details go with the boxes they were shown in; boxes typed into empty leave a
    // contact its own details, but for a note typed with them.
    auto detailsFor = [this](int record) {
        if (shownRecord || !book.table.record(record).hasDetails())
            return boxContents().details();
        book::ContactDetails own = book.table.record(record).details();
        if (!noteText.isEmpty())
            own.note = noteText;
        return own;
    };
    auto differs = [this, &detailsFor](int record, int firstField) {
        for (int field = firstField; field <= book::FieldCount; ++field) {
            if (book.table.field(record, field) != recordBox[field - 1]->text())
                return true;
        }
        return book.table.record(record).details() != detailsFor(record);
    };
    auto copyFields = [this, &detailsFor](int record, int firstField) {
        book.table.record(record).setDetails(detailsFor(record));
        for (int field = firstField; field <= book::FieldCount; ++field)
            book.table.setField(record, field, recordBox[field - 1]->text());
        book.Changed = true;
    };
    // Storing what the record already holds changes nothing: no step back, nothing to save.
    auto renameChange = [&](int record) {
        return tr("rename of %1 to %2").arg(book.table.field(record, book::Name), *name);
    };
    auto storeDetails = [&](int record) {
        if (differs(record, book::ContactPerson)) {
            recordUndoStep(tr("update of %1").arg(*name));
            copyFields(record, book::ContactPerson);
        }
    };

    const std::optional<int> acted = recordActedOn(*name);
    if (acted && acted == shownRecord) {
        storeDetails(*acted);
        shownFields = boxContents();
        return StoreOutcome::Stored;
    }
    // The Name of the shown contact was edited: a rename, or a new contact as before.
    std::optional<int> renamed;
    if (shownRecord && book.table.record(*shownRecord).inUse()) {
        const QString oldName = book.table.field(*shownRecord, book::Name);
        const QString question =
            acted ? tr("Rename %1 to %2? No keeps %1 and puts these details into the "
                       "contact %2 that exists.")
                  : tr("Rename %1 to %2? No keeps %1 and adds %2 as a new contact.");
        switch (services.AskYesNoCancel(question.arg(oldName, *name))) {
        case ui::Answer::Yes:
            renamed = shownRecord;
            break;
        case ui::Answer::No:
            break;
        case ui::Answer::Cancel:
            return StoreOutcome::NotStored; // nothing stored, the boxes as they are
        }
    }
    if (acted) {
        // The boxes were not filled from that contact: its own details would be lost unasked.
        if (services.AskYesNoCancel(
                tr("A contact named %1 exists. Replace its details with these?").arg(*name)) !=
            ui::Answer::Yes)
            return StoreOutcome::NotStored;
        if (!renamed) {
            storeDetails(*acted);
            shownRecord = acted;
            shownFields = boxContents();
            return StoreOutcome::Stored;
        }
        // Renamed over the other contact: one contact of that Name remains, in its place.
        recordUndoStep(renameChange(*renamed));
        copyFields(*acted, book::ContactPerson);
        book.table.clearRecord(*renamed);
        RefreshNameList();
        showRecord(*acted);
        selectShownRecord();
        return StoreOutcome::Stored;
    }
    if (renamed) {
        recordUndoStep(renameChange(*renamed));
        copyFields(*renamed, book::Name);
        RefreshNameList();
        showRecord(*renamed);
        selectShownRecord();
        return StoreOutcome::Stored;
    }
    if (const std::optional<int> free = book.table.FindFirstFree()) {
        recordUndoStep(tr("adding of %1").arg(*name));
        copyFields(*free, book::Name);
        RefreshNameList();
        return StoreOutcome::Stored;
    }
    // Emptying the boxes here would throw away what the user typed.
    services.ShowMessage(
        ui::countedText("Contacts",
                        QT_TRANSLATE_N_NOOP("Contacts", "%1 holds %n contacts, as many as a slot "
                                                        "can. Delete one to make room for \"%2\"."),
                        "%1 holds %n contact, as many as a slot can. Delete one to make room for "
                        "\"%2\".",
                        book::RecordCount)
            .arg(book.currentSlotName(), *name));
    return StoreOutcome::NotStored;
}

void Contacts::But_Update_Click() {
    if (storeBoxes() != StoreOutcome::Refused)
        hideSearchWindow();
    // The first details stored, or the last removed.
    refreshDetailsArea();
}

void Contacts::But_Delete_Click() {
    if (sync) // a sync by itself ends first: the record acted on is found in its result
        sync->autoSync()->settleBeforeChange();
    const std::optional<QString> name =
        nameToActOn(book, services, *Text_Name, tr(" Please enter a Contact Name to Delete "));
    if (!name)
        return;
    const std::optional<int> record = recordActedOn(*name);
    // Delete never stores: edits not yet stored are dropped with the contact, or nothing
    // happens.
    if (hasUnstoredEdits()) {
        const QString question =
            record ? tr("Delete %1? The changes typed into the boxes are dropped.")
                   : tr("No contact is named %1. Empty the boxes? The changes typed "
                        "into them are dropped.");
        if (services.AskYesNoCancel(question.arg(*name)) != ui::Answer::Yes)
            return;
    }
    if (record) {
        recordUndoStep(tr("delete of %1").arg(book.table.field(*record, book::Name)));
        book.table.clearRecord(*record);
        But_New_Click();
        book.Changed = true;
    }
    RefreshNameList();
    hideSearchWindow();
}
