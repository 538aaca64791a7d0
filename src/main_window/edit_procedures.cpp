// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/auto_sync.h"
#include "main_window/contacts.h"
#include "main_window/details_area.h"
#include "main_window/slot_sync.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

// What the boxes stand for, the question before edits are dropped, and taking a change back.

void Contacts::showRecord(int recordNumber) {
    noteText = book.table.record(recordNumber).details().note;
    for (int field = 1; field <= book::FieldCount; ++field)
        recordBox[field - 1]->setText(book.table.field(recordNumber, field));
    shownRecord = recordNumber;
    shownFields = book.table.record(recordNumber);
    Details_Area->showDetails(shownFields.details());
    fillProductsBox();
}

book::ContactRecord Contacts::boxContents() const {
    book::ContactRecord contents;
    for (int field = 1; field <= book::FieldCount; ++field)
        contents.setField(field, recordBox[field - 1]->text());
    // The details the boxes were filled with, as edited.
    book::ContactDetails details = Details_Area->details();
    details.note = noteText;
    if (!details.isEmpty())
        contents.setDetails(details);
    return contents;
}

bool Contacts::hasUnstoredEdits() const {
    // Without the password nothing can be stored, so there is nothing to ask about.
    if (!book.Authorized)
        return false;
    if (shownRecord)
        return boxContents() != shownFields;
    // Boxes without a Name cannot be stored; a Name typed into empty boxes is a new contact.
    return !Text_Name->text().isEmpty();
}

bool Contacts::OfferToStoreEdits() {
    if (!hasUnstoredEdits())
        return true;
    const QString name = Text_Name->text();
    const QString question = name.isEmpty() ? tr("Store the changes to this contact?")
                                            : tr("Store the changes to %1?").arg(name);
    switch (services.AskYesNoCancel(question)) {
    case ui::Answer::Yes:
        return storeBoxes() == StoreOutcome::Stored;
    case ui::Answer::No:
        return true;
    case ui::Answer::Cancel:
        break;
    }
    return false;
}

void Contacts::selectShownRecord() {
    const QSignalBlocker blocker(List_Names);
    const qsizetype row = shownRecord ? listedRecords.indexOf(*shownRecord) : -1;
    if (row >= 0)
        List_Names->setCurrentRow(int(row));
    else
        List_Names->clearSelection();
}

void Contacts::recordUndoStep(const QString& change) {
    undoHistory.recordBefore(book, change);
    ++storedChanges;
    refreshUndoActions();
}

void Contacts::forgetUndoStep() {
    undoHistory.forget();
    refreshUndoActions();
}

void Contacts::refreshUndoActions() {
    undoAction->setEnabled(undoHistory.canUndo());
    undoAction->setText(undoHistory.canUndo() ? tr("&Undo %1\tCtrl+Z").arg(undoHistory.undoChange())
                                              : tr("&Undo\tCtrl+Z"));
    redoAction->setEnabled(undoHistory.canRedo());
    redoAction->setText(undoHistory.canRedo()
                            ? tr("&Redo %1\tCtrl+Shift+Z").arg(undoHistory.redoChange())
                            : tr("&Redo\tCtrl+Shift+Z"));
}

void Contacts::ReplaceTable(const book::ContactTable& table) {
    book.table = table;
    // A step back would put a table from before this one over it.
    forgetUndoStep();
    RefreshNameList();
}

void Contacts::takeHistoryStep(bool (book::UndoHistory::*step)(book::ContactBook&),
                               bool (book::UndoHistory::*available)() const) {
    // A sync by itself gives way first, or is waited for: its result is no step of the history.
    if (sync)
        sync->autoSync()->settleBeforeChange();
    if (!book.Authorized || !(undoHistory.*available)())
        return;
    // Edits stored now become the last change, and a redo would have nowhere to go; undoing
    // that at once would drop them again.
    const int changesBefore = storedChanges;
    if (!OfferToStoreEdits() || storedChanges != changesBefore)
        return;
    (undoHistory.*step)(book);
    refreshUndoActions();
    RefreshNameList();
    hideSearchWindow();
}

void Contacts::UndoLastChange() {
    takeHistoryStep(&book::UndoHistory::undo, &book::UndoHistory::canUndo);
}

void Contacts::RedoLastChange() {
    takeHistoryStep(&book::UndoHistory::redo, &book::UndoHistory::canRedo);
}

void Contacts::NewContact() {
    if (sync)
        sync->autoSync()->settleBeforeChange();
    if (!OfferToStoreEdits())
        return;
    But_New_Click();
    Text_Name->setFocus();
}
