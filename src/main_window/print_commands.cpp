// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/contacts.h"
#include "main_window/dialogs.h"
#include "print/printing.h"
#include "ui/counted_text.h"

#include <QApplication>
#include <QDir>

// Printing the listed contacts, and the same pages as a PDF. The print part gets them as plain
// records, in the order the name list shows them.

QString Contacts::slotTitle() const {
    const QString& storedName = book.SlotNames(book.CurrentSlot);
    return storedName.isEmpty() ? book.FileBase : storedName;
}

std::optional<print::PrintJob> Contacts::listedContactsJob() {
    if (!book.Authorized) {
        services.ShowMessage(tr("You are not authorized to print the\rcontacts of this file."));
        return std::nullopt;
    }
    if (listedRecords.isEmpty()) {
        services.ShowMessage(tr("The list holds no contacts to print."));
        return std::nullopt;
    }
    print::PrintJob job;
    job.slotName = slotTitle();
    job.date = QDate::currentDate();
    job.paper = print::LocalePaper();
    job.choice = printChoice;
    for (const int number : listedRecords)
        job.contacts.append(book.table.record(number));
    return job;
}

void Contacts::PrintListedContacts() {
    std::optional<print::PrintJob> job = listedContactsJob();
    if (!job)
        return;
    const print::PrintOutcome outcome = dialogs.ShowPrintDialog(*job);
    printChoice = outcome.choice;
    job->choice = outcome.choice;
    switch (outcome.step) {
    case print::PrintOutcome::Step::Closed:
    case print::PrintOutcome::Step::Printed:
        return;
    case print::PrintOutcome::Step::Failed:
        services.ShowMessage(tr("Could not print %1: %2.").arg(job->slotName, outcome.failure));
        return;
    case print::PrintOutcome::Step::ExportPdf:
        writePdf(*job);
        return;
    }
}

void Contacts::ExportListedAsPdf() {
    if (const std::optional<print::PrintJob> job = listedContactsJob())
        writePdf(*job);
}

void Contacts::writePdf(const print::PrintJob& job) {
    const QString path = services.ChooseFileToSave(tr("Export as PDF"), job.slotName + ".pdf",
                                                   tr("PDF documents (*.pdf)"));
    if (path.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const book::Made<QByteArray> pdf = print::LoadedPrinting().pdfOf(job);
    QApplication::restoreOverrideCursor();
    if (!writeExportedFile(path, pdf))
        return;
    services.ShowMessage(
        ui::countedText(
            "Contacts", QT_TRANSLATE_N_NOOP("Contacts", "Exported the pages of %n contacts to %1."),
            "Exported the pages of %n contact to %1.", static_cast<int>(job.contacts.size()))
            .arg(QDir::toNativeSeparators(path)));
}
