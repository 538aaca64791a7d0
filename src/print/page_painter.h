// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/result.h"
#include "print/page_layout.h"

#include <QByteArray>
#include <QFont>

class QPaintDevice;
class QPrinter;

// The laid-out pages on a printer: the printer's fonts measure the texts, and the printer takes
// the paper the pages are laid out for.

namespace print {

QFont PrintFont(const TextStyle& style);

// Widths as the fonts give them on this device.
class DeviceMeasure : public TextMeasure {
public:
    explicit DeviceMeasure(QPaintDevice& device) : device(device) {}
    double widthMm(const QString& text, const TextStyle& style) const override;

private:
    QPaintDevice& device;
};

// The pages of the job as this printer's fonts lay them out.
PageSet LayOutFor(const PrintJob& job, QPrinter& printer);
// The whole paper for the pages, without the printer's margins: the label sheets are measured
// from the paper's edge.
void SetPaper(QPrinter& printer, QSizeF paper);
// Sets the printer's paper, then paints every page; false when the printer could not be begun.
book::Result PrintPages(const PageSet& pages, QPrinter& printer);

// The job's pages as a PDF document, through the printer's PDF output.
book::Made<QByteArray> PdfOfJob(const PrintJob& job);

} // namespace print
