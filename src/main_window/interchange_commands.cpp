// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/contact_file.h"
#include "book/password_verifier.h"
#include "book/safe_write.h"
#include "interchange/card_mapping.h"
#include "interchange/csv_export.h"
#include "interchange/csv_table.h"
#include "interchange/import_source.h"
#include "interchange/slot_companion.h"
#include "interchange/text_bytes.h"
#include "main_window/auto_sync.h"
#include "main_window/contacts.h"
#include "main_window/dialogs.h"
#include "main_window/import_wording.h"
#include "main_window/slot_sync.h"
#include "ui/counted_text.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QProgressDialog>

// Importing contacts into the open slot (with a preview first) and exporting them.

namespace {

QString reasonWithLine(const book::Result& result) {
    if (result.line > 0)
        //: A reason a file could not be read, and the line of the file it was found at.
        return QCoreApplication::translate("InterchangeCommands", "%1 (line %2)")
            .arg(result.reason, QString::number(result.line));
    return result.reason;
}

QString cannotImport(const QString& path, const book::Result& result) {
    return QCoreApplication::translate("InterchangeCommands",
                                       "%1 could not be imported: %2. Nothing was changed.")
        .arg(QDir::toNativeSeparators(path), reasonWithLine(result));
}

} // namespace

void Contacts::But_Import_Click() {
    if (!book.Authorized) {
        services.ShowMessage(tr("You are not authorized to import contacts\rinto this file."));
        return;
    }
    // The import refreshes the list and empties the boxes; the plan is made for the table as it
    // stands, so edits are stored (or dropped) before it is made.
    if (!OfferToStoreEdits())
        return;
    const QString path = services.ChooseFileToOpen(
        tr("Import contacts"),
        tr("Contacts (*.vcf *.vcard *.csv *.CON *.con);;vCard files (*.vcf *.vcard);;"
           "CSV files (*.csv);;Dexmoor contact files (*.CON *.con);;All files (*)"));
    if (!path.isEmpty())
        ImportFile(path);
}

void Contacts::ImportFile(const QString& path) {
    if (sync) // the plan is made for the table a sync by itself leaves
        sync->autoSync()->settleBeforeChange();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        services.ShowMessage(cannotImport(path, book::Result::failure(file.errorString())));
        return;
    }
    const interchange::ImportFormat format = interchange::DetectImportFormat(path, file.peek(4096));
    if (format == interchange::ImportFormat::ContactFile) {
        file.close();
        importContactFile(path);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const book::Made<interchange::TextBytes> text = interchange::ReadTextBytes(file);
    file.close();
    if (!text) {
        QApplication::restoreOverrideCursor();
        services.ShowMessage(cannotImport(path, text.result));
        return;
    }
    if (format == interchange::ImportFormat::VCard) {
        const book::Made<interchange::ImportPlan> plan = planVCardImport(text.value);
        QApplication::restoreOverrideCursor();
        if (!plan) {
            services.ShowMessage(cannotImport(path, plan.result));
            return;
        }
        showImportPreview(path, plan.value);
        return;
    }
    const QStringList header = interchange::CsvHeader(text.value);
    const interchange::ColumnChoice firstChoice = interchange::GuessColumns(header);
    const book::Made<interchange::ImportPlan> plan = planCsvImport(text.value, firstChoice);
    QApplication::restoreOverrideCursor();
    if (!plan) {
        services.ShowMessage(cannotImport(path, plan.result));
        return;
    }
    if (plan.value.total() == 0) {
        services.ShowMessage(
            tr("%1 holds no contacts to import.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (interchange::DetectCsvDialect(header) == interchange::CsvDialect::Unknown) {
        // The rows are read again for each choice of columns, from the file's text.
        reviewImport(path, header, firstChoice,
                     [this, text = text.value, firstChoice,
                      first = plan.value](const interchange::ColumnChoice& columns) {
                         if (columns == firstChoice)
                             return first;
                         return planCsvImport(text, columns).value;
                     });
        return;
    }
    showImportPreview(path, plan.value);
}

void Contacts::importContactFile(const QString& path) {
    book::ContactTable table;
    QString passwordLine;
    const book::Result read = interchange::ReadSlotFiles(
        path, table, [&passwordLine](const QString& line) { passwordLine = line; });
    if (!read) {
        services.ShowMessage(cannotImport(path, read));
        return;
    }
    if (!passwordLine.isEmpty()) {
        const std::optional<QString> answer =
            services.AskPassword(tr("Enter the password of %1").arg(QFileInfo(path).fileName()));
        if (!answer)
            return; // cancelled: nothing is imported, and nothing needs saying
        if (!book::PasswordMatches(passwordLine, *answer)) {
            services.ShowMessage(tr("That is not the password of %1. Nothing was "
                                    "imported.")
                                     .arg(QDir::toNativeSeparators(path)));
            return;
        }
    }
    showImportPreview(path, interchange::ContactsOfTable(table));
}

namespace {

// Shown while a long import is read and planned.
class ImportProgressDialog {
public:
    ImportProgressDialog(QWidget* parent, int total)
        : dialog(QCoreApplication::translate("Contacts", "Reading the contacts..."), QString(), 0,
                 total, parent) {
        dialog.setWindowTitle(QCoreApplication::translate("Contacts", "Import contacts"));
        dialog.setWindowModality(Qt::WindowModal);
        dialog.setMinimumDuration(300);
    }
    interchange::ImportProgress progress() {
        return [this](int done, int total) {
            dialog.setMaximum(total);
            dialog.setValue(done);
        };
    }

private:
    QProgressDialog dialog;
};

} // namespace

interchange::ImportPlan Contacts::planImport(const QList<interchange::FoundContact>& found) {
    // Making every character storable is the slow part of a long import.
    constexpr int ShownFrom = 2000;
    if (found.size() < ShownFrom)
        return interchange::PlanImport(book.table, found);
    ImportProgressDialog progress(this, static_cast<int>(found.size()));
    return interchange::PlanImport(book.table, found, progress.progress());
}

book::Made<interchange::ImportPlan> Contacts::planVCardImport(const interchange::TextBytes& text) {
    // About 2,000 cards.
    constexpr qsizetype ShownFrom = 1024 * 1024;
    if (text.bytes.size() < ShownFrom)
        return interchange::PlanVCardImport(book.table, text);
    ImportProgressDialog progress(this, 0);
    return interchange::PlanVCardImport(book.table, text, progress.progress());
}

book::Made<interchange::ImportPlan>
Contacts::planCsvImport(const interchange::TextBytes& text,
                        const interchange::ColumnChoice& columns) {
    // About 2,000 rows of a known header.
    constexpr qsizetype ShownFrom = 512 * 1024;
    if (text.bytes.size() < ShownFrom)
        return interchange::PlanCsvImport(book.table, text, columns);
    ImportProgressDialog progress(this, 0);
    return interchange::PlanCsvImport(book.table, text, columns, progress.progress());
}

void Contacts::showImportPreview(const QString& path,
                                 const QList<interchange::FoundContact>& found) {
    if (found.isEmpty()) {
        services.ShowMessage(
            tr("%1 holds no contacts to import.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    showImportPreview(path, planImport(found));
}

void Contacts::showImportPreview(const QString& path, const interchange::ImportPlan& plan) {
    if (plan.total() == 0) {
        services.ShowMessage(
            tr("%1 holds no contacts to import.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    reviewImport(path, {}, {}, [plan](const interchange::ColumnChoice&) { return plan; });
}

void Contacts::reviewImport(
    const QString& path, const QStringList& columnNames,
    const interchange::ColumnChoice& firstChoice,
    std::function<interchange::ImportPlan(const interchange::ColumnChoice&)> planner) {
    const std::optional<interchange::ImportPlan> plan = dialogs.ReviewImport(
        {QFileInfo(path).fileName(), columnNames, firstChoice, std::move(planner)});
    if (plan)
        ApplyImportPlan(*plan, QFileInfo(path).fileName());
}

void Contacts::ApplyImportPlan(const interchange::ImportPlan& plan, const QString& fileName) {
    // The preview is modal, so the table is still the one the plan was made for.
    // An import that changes nothing is no step: the change before it can still be undone.
    book::ContactTable imported = book.table;
    if (interchange::ApplyImport(plan, imported) > 0) {
        recordUndoStep(fileName.isEmpty() ? tr("import") : tr("import of %1").arg(fileName));
        book.table = imported;
        book.Changed = true;
    }
    RefreshNameList();
    hideSearchWindow();
    services.ShowMessage(ImportSummaryMessage(plan));
}

void Contacts::List_Names_ContextMenu(const QPoint& position) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("Menu_Export"));
    menu.addAction(undoAction);
    menu.addAction(redoAction);
    menu.addAction(addDetailsAction);
    menu.addSeparator();
    QAction* asVCard = menu.addAction(tr("Export contacts as &vCard..."));
    asVCard->setObjectName(QStringLiteral("Action_ExportVCard"));
    connect(asVCard, &QAction::triggered, this, &Contacts::ExportContactsAsVCard);
    QAction* asVCard40 = menu.addAction(tr("Export contacts as vCard &4.0..."));
    asVCard40->setObjectName(QStringLiteral("Action_ExportVCard40"));
    connect(asVCard40, &QAction::triggered, this, [this] {
        exportContacts(QStringLiteral("vcf"), tr("vCard files (*.vcf)"),
                       [](const QList<book::ContactRecord>& records) {
                           return interchange::WriteContactsVCards(records, QStringLiteral("4.0"));
                       });
    });
    QAction* asCsv = menu.addAction(tr("Export contacts as &CSV..."));
    asCsv->setObjectName(QStringLiteral("Action_ExportCsv"));
    connect(asCsv, &QAction::triggered, this, &Contacts::ExportContactsAsCsv);
    // Other address books' own columns, which their importers take without a column mapping.
    QAction* asGoogle = menu.addAction(tr("Export contacts as CSV for &Google Contacts..."));
    asGoogle->setObjectName(QStringLiteral("Action_ExportGoogleCsv"));
    connect(asGoogle, &QAction::triggered, this, [this] {
        exportContacts(QStringLiteral("csv"), tr("CSV files (*.csv)"), interchange::WriteGoogleCsv);
    });
    QAction* asOutlook = menu.addAction(tr("Export contacts as CSV for &Outlook..."));
    asOutlook->setObjectName(QStringLiteral("Action_ExportOutlookCsv"));
    connect(asOutlook, &QAction::triggered, this, [this] {
        exportContacts(QStringLiteral("csv"), tr("CSV files (*.csv)"),
                       interchange::WriteOutlookCsv);
    });
    menu.addSeparator();
    QAction* print = menu.addAction(tr("Pr&int...\tCtrl+P"));
    print->setObjectName(QStringLiteral("Action_Print"));
    connect(print, &QAction::triggered, this, &Contacts::PrintListedContacts);
    QAction* asPdf = menu.addAction(tr("Export as P&DF..."));
    asPdf->setObjectName(QStringLiteral("Action_ExportPdf"));
    connect(asPdf, &QAction::triggered, this, &Contacts::ExportListedAsPdf);
    menu.exec(List_Names->viewport()->mapToGlobal(position));
}

void Contacts::ExportContactsAsVCard() {
    exportContacts(QStringLiteral("vcf"), tr("vCard files (*.vcf)"),
                   [](const QList<book::ContactRecord>& records) {
                       return interchange::WriteContactsVCards(records);
                   });
}

void Contacts::ExportContactsAsCsv() {
    exportContacts(QStringLiteral("csv"), tr("CSV files (*.csv)"), interchange::WriteContactsCsv);
}

void Contacts::exportContacts(const QString& extension, const QString& filter,
                              QByteArray (*write)(const QList<book::ContactRecord>&)) {
    if (!book.Authorized) {
        services.ShowMessage(tr("You are not authorized to export the\rcontacts of this file."));
        return;
    }
    if (book.table.RecordsInUse().isEmpty()) {
        services.ShowMessage(tr("The slot holds no contacts to export."));
        return;
    }
    const QString slotName = slotTitle();
    const QString path = services.ChooseFileToSave(tr("Export contacts"),
                                                   slotName + QLatin1Char('.') + extension, filter);
    if (path.isEmpty())
        return;
    // A contact has the same identity in every export: the first one gives it one. A slot
    // without unsaved changes is saved with them at once (nothing else changes in it); otherwise
    // they go with the next save.
    bool identitiesGiven = false;
    for (const int number : book.table.RecordsInUse()) {
        book::ContactRecord& record = book.table.record(number);
        if (record.details().uid.isEmpty()) {
            book::ContactDetails details = record.details();
            details.uid = interchange::NewContactUid();
            record.setDetails(details);
            identitiesGiven = true;
        }
    }
    if (identitiesGiven) {
        const bool saveNow = !book.Changed;
        book.Changed = true;
        if (saveNow && SaveContactFile())
            book.Changed = false;
    }
    const QList<book::ContactRecord> records = interchange::RecordsInUse(book.table);
    if (!writeExportedFile(path, {write(records), book::Result::success()}))
        return;
    services.ShowMessage(
        ui::countedText("Contacts", QT_TRANSLATE_N_NOOP("Contacts", "Exported %n contacts to %1."),
                        "Exported %n contact to %1.", static_cast<int>(records.size()))
            .arg(QDir::toNativeSeparators(path)));
}

bool Contacts::writeExportedFile(const QString& path, const book::Made<QByteArray>& bytes) {
    book::Result written = bytes.result;
    if (written) {
        // The contacts of a slot with a password stay readable by their owner alone.
        book::SafeWriteOptions options;
        options.ownerOnly = !book.Password.isEmpty();
        written = book::WriteFileSafely(path, bytes.value, options);
    }
    if (!written) {
        services.ShowMessage(tr("Could not export to %1: %2. Nothing was written.")
                                 .arg(QDir::toNativeSeparators(path), written.reason));
    }
    return written.ok;
}
