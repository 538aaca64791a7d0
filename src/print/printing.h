// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/result.h"
#include "print/print_job.h"

#include <QByteArray>

// Printing and the PDF of the listed contacts. Both live in a library of their own
// (libdexmoor-print: Qt Print Support, its print dialog and what they pull in), loaded at the
// first print or PDF: a start that prints nothing loads none of it. Where the library cannot be
// loaded, every call answers with that failure.

namespace print {

class Printing {
public:
    virtual ~Printing() = default;
    // Dexmoor's print dialog over the job: the layout, the label sheet and the first label
    // beside the preview of the pages. It prints from there, or asks for the PDF.
    virtual PrintOutcome showPrintDialog(const PrintJob& job) = 0;
    // The same pages as a PDF document.
    virtual book::Made<QByteArray> pdfOf(const PrintJob& job) = 0;
};

// The loaded library's printing, or one that answers why it could not be loaded. Loaded once.
Printing& LoadedPrinting();

} // namespace print

// What the library gives: made with new, owned by the caller.
extern "C" {
using DexmoorOpenPrinting = print::Printing* (*)();
}
