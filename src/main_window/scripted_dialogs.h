// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main_window/dialogs.h"
#include "main_window/import_wording.h"

#include <QMap>
#include <QQueue>
#include <QtGlobal>

// The test double of the dialogs: answers from queues and keeps everything it was shown. A dialog
// without a queued answer ends the test program, naming the dialog.
class ScriptedDialogs : public Dialogs {
public:
    QQueue<LinkForm> linkForms;
    QQueue<int> bookChoices;
    // For each sync preview: sync or not, and the side taken on every conflict.
    QQueue<std::pair<bool, cardsync::Side>> reviews;
    QList<cardsync::SyncPlan> reviewed;
    QList<QStringList> offeredBooks;

    // For each import preview: the columns chosen for fields (by field number and the column's
    // name, for a file whose columns are not known), then Import or Cancel. Import of a plan that
    // changes nothing is Cancel, as the preview's Import button is disabled then.
    struct ImportAnswer {
        bool import = true;
        QMap<int, QString> columns;
        // The rows (0 first) whose differing values take the file's; -1 stands for every row.
        QList<int> takeFileValues;
    };
    QQueue<ImportAnswer> importAnswers;
    // Every preview shown, again after each choice of columns: its summary line and its rows.
    struct ShownImport {
        QString summary;
        QList<ImportPreviewRow> rows;
    };
    QList<ShownImport> shownImports;

    // For each print dialog: what the user did there; every job it was shown.
    QQueue<print::PrintOutcome> printOutcomes;
    QList<print::PrintJob> printJobs;

    void queueImport(bool import = true, const QMap<int, QString>& columns = {},
                     const QList<int>& takeFileValues = {}) {
        importAnswers.enqueue({import, columns, takeFileValues});
    }

    std::optional<LinkForm> AskLink(const QString&, const LinkForm&) override {
        if (linkForms.isEmpty()) {
            qFatal("The link dialog was shown without a scripted answer");
        }
        return linkForms.dequeue();
    }
    int ChooseAddressBook(const QStringList& displayNames) override {
        offeredBooks.append(displayNames);
        if (bookChoices.isEmpty()) {
            qFatal("Address books were offered without a scripted choice");
        }
        return bookChoices.dequeue();
    }
    bool ReviewSyncPlan(const QString&, cardsync::SyncPlan& plan) override {
        reviewed.append(plan);
        if (reviews.isEmpty()) {
            qFatal("The sync preview was shown without a scripted answer");
        }
        const auto [sync, side] = reviews.dequeue();
        for (cardsync::PlannedContact& contact : plan.contacts) {
            if (contact.step == cardsync::Step::Conflict) {
                contact.side = side;
            }
        }
        return sync;
    }
    std::optional<interchange::ImportPlan> ReviewImport(const ImportReview& review) override {
        interchange::ImportPlan plan = show(review, review.firstChoice);
        if (importAnswers.isEmpty()) {
            qFatal("The import preview was shown without a scripted answer");
        }
        const ImportAnswer answer = importAnswers.dequeue();
        if (!answer.columns.isEmpty()) {
            interchange::ColumnChoice choice = review.firstChoice;
            for (auto column = answer.columns.begin(); column != answer.columns.end(); ++column) {
                const int index = static_cast<int>(review.columnNames.indexOf(column.value()));
                if (index < 0) {
                    qFatal("The import preview offers no column %s", qPrintable(column.value()));
                }
                choice[column.key() - 1] = index;
            }
            plan = show(review, choice);
        }
        for (int row = 0; row < plan.contacts.size(); ++row) {
            interchange::PlannedContact& contact = plan.contacts[row];
            const bool chosen =
                answer.takeFileValues.contains(row) || answer.takeFileValues.contains(-1);
            if (chosen && !contact.offersFileValues()) {
                if (!answer.takeFileValues.contains(-1))
                    qFatal("The import preview offers no values to take in row %d", row);
                continue;
            }
            contact.takesFileValues = chosen;
        }
        if (!answer.import || !plan.changesAnything()) {
            return std::nullopt;
        }
        return plan;
    }

    print::PrintOutcome ShowPrintDialog(const print::PrintJob& job) override {
        printJobs.append(job);
        if (printOutcomes.isEmpty()) {
            qFatal("The print dialog was shown without a scripted answer");
        }
        return printOutcomes.dequeue();
    }

private:
    interchange::ImportPlan show(const ImportReview& review,
                                 const interchange::ColumnChoice& choice) {
        interchange::ImportPlan plan = review.planner(choice);
        shownImports.append({ImportPreviewSummary(review.fileName, plan), ImportPreviewRows(plan)});
        return plan;
    }
};
