// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main_window/dialogs.h"

#include <QPointer>
#include <QWidget>

// The dialogs, shown modal over the main window.
class QtDialogs : public Dialogs {
public:
    void setParentWindow(QWidget* window) { parent = window; }

    std::optional<LinkForm> AskLink(const QString& slotName, const LinkForm& suggestion) override;
    int ChooseAddressBook(const QStringList& displayNames) override;
    bool ReviewSyncPlan(const QString& addressBookName, cardsync::SyncPlan& plan) override;
    std::optional<interchange::ImportPlan> ReviewImport(const ImportReview& review) override;
    // Loads the print part at its first use.
    print::PrintOutcome ShowPrintDialog(const print::PrintJob& job) override;

private:
    QPointer<QWidget> parent;
};
