// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interchange/csv_contacts.h"
#include "interchange/import_plan.h"
#include "print/print_job.h"
#include "sync/sync_plan.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The dialogs that show or gather more than a sentence: the link form, the choice of an address
// book, the sync preview, the import preview and the print dialog. The simple prompts (a message, a
// question, a password, a file) are the window services'. The program shows real dialogs
// (qt_dialogs); tests answer from a script (scripted_dialogs), which stops the test at a dialog it
// was not told of. Everything crosses this interface as plain data, so the windows' handlers never
// touch a dialog.

struct LinkForm {
    QString server;
    QString user;
    QString password;
};

// What the import preview needs: the file's name, and a planner that tells what importing would
// do for a choice of columns. `columnNames` is empty when the file's fields are known: the
// planner is then asked once, with `firstChoice`.
struct ImportReview {
    QString fileName;
    QStringList columnNames;
    interchange::ColumnChoice firstChoice{};
    std::function<interchange::ImportPlan(const interchange::ColumnChoice&)> planner;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The server address, user name and password; nothing when cancelled.
    virtual std::optional<LinkForm> AskLink(const QString& slotName,
                                            const LinkForm& suggestion) = 0;
    // The index of the address book chosen among their display names; -1 when cancelled.
    virtual int ChooseAddressBook(const QStringList& displayNames) = 0;
    // Shows what the sync will do; the user may settle each conflict in the plan. True: sync.
    virtual bool ReviewSyncPlan(const QString& addressBookName, cardsync::SyncPlan& plan) = 0;
    // Shows what the import will do; the plan to carry out, or nothing when cancelled.
    virtual std::optional<interchange::ImportPlan> ReviewImport(const ImportReview& review) = 0;
    // The print dialog over the listed contacts: prints from there, or says that the user asked
    // for a PDF.
    virtual print::PrintOutcome ShowPrintDialog(const print::PrintJob& job) = 0;
};
