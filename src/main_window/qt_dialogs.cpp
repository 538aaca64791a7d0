// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/qt_dialogs.h"

#include "main_window/import_dialog.h"
#include "main_window/link_dialog.h"
#include "main_window/sync_preview.h"
#include "print/printing.h"

std::optional<LinkForm> QtDialogs::AskLink(const QString& slotName, const LinkForm& suggestion) {
    LinkDialog dialog(slotName, suggestion, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.form();
}

int QtDialogs::ChooseAddressBook(const QStringList& displayNames) {
    AddressBookDialog dialog(displayNames, parent);
    return dialog.exec() == QDialog::Accepted ? dialog.chosen() : -1;
}

bool QtDialogs::ReviewSyncPlan(const QString& addressBookName, cardsync::SyncPlan& plan) {
    cardsync::SyncPlan edited = plan;
    SyncPreview dialog(addressBookName, edited, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    plan = edited;
    return true;
}

std::optional<interchange::ImportPlan> QtDialogs::ReviewImport(const ImportReview& review) {
    ImportDialog dialog(review, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.plan();
}

print::PrintOutcome QtDialogs::ShowPrintDialog(const print::PrintJob& job) {
    return print::LoadedPrinting().showPrintDialog(job);
}
