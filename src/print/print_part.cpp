// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of libdexmoor-print: the print dialog and the PDF over Qt Print Support. The
// program loads this library at the first print (print_loader.cpp).
#include "print/page_painter.h"
#include "print/print_dialog.h"
#include "print/printing.h"

#include <QApplication>

namespace {

class PrintSupportPrinting : public print::Printing {
public:
    print::PrintOutcome showPrintDialog(const print::PrintJob& job) override {
        // Over the window the user printed from; the window hands no widget of its own.
        PrintDialog dialog(job, QApplication::activeWindow());
        dialog.exec();
        print::PrintOutcome outcome = dialog.outcome();
        if (outcome.step == print::PrintOutcome::Step::Closed)
            outcome.choice = dialog.choice();
        return outcome;
    }
    book::Made<QByteArray> pdfOf(const print::PrintJob& job) override {
        return print::PdfOfJob(job);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT print::Printing* dexmoor_open_printing() {
    return new PrintSupportPrinting;
}
