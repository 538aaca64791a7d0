// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/page_painter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

namespace print {

namespace {

// The horizontal resolution serves both directions, so one factor scales a whole page.
double deviceUnitsPerMm(const QPaintDevice& device) {
    return device.logicalDpiX() / MmPerInch;
}

// The width alone decides, compared loosely because it is a computed double. A sheet as wide as
// Letter or A4 is taken for that paper whatever its height.
QPageSize pageSizeFor(QSizeF paper) {
    if (qFuzzyCompare(paper.width(), PaperSize(Paper::Letter).width()))
        return QPageSize(QPageSize::Letter);
    if (qFuzzyCompare(paper.width(), PaperSize(Paper::A4).width()))
        return QPageSize(QPageSize::A4);
    return QPageSize(paper, QPageSize::Millimeter);
}

void paintPage(const Page& page, QPainter& painter, double scale) {
    auto toDevice = [scale](const QRectF& mm) {
        return QRectF(mm.topLeft() * scale, mm.size() * scale);
    };
    QPen pen(Qt::black);
    // The pen is a quarter of a millimetre in the device's units; without the scale its thickness
    // would change with the resolution.
    pen.setWidthF(0.25 * scale);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const QRectF& frame : page.frames)
        painter.drawRoundedRect(toDevice(frame), 1.5 * scale, 1.5 * scale);
    for (const QLineF& rule : page.rules)
        painter.drawLine(QLineF(rule.p1() * scale, rule.p2() * scale));
    for (const PlacedText& text : page.texts) {
        // The font is not scaled: its size is in points, which the painter turns into device units
        // itself.
        painter.setFont(PrintFont(text.style));
        const Qt::Alignment horizontal = text.align == Align::Right    ? Qt::AlignRight
                                         : text.align == Align::Centre ? Qt::AlignHCenter
                                                                       : Qt::AlignLeft;
        // The text was cut to its box during layout, so it is drawn as one line and not wrapped
        // again.
        painter.drawText(toDevice(text.box), horizontal | Qt::AlignVCenter | Qt::TextSingleLine,
                         text.text);
    }
}

} // namespace

// Measuring and painting both take their fonts from here, so that a text is as wide on paper as
// the layout reckoned. The style hint asks for another sans serif where the named family is not
// installed.
QFont PrintFont(const TextStyle& style) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(style.points);
    font.setBold(style.bold);
    return font;
}

double DeviceMeasure::widthMm(const QString& text, const TextStyle& style) const {
    // The metrics are taken for the device itself, and dividing by its units brings them back to
    // the layout's millimetres.
    return QFontMetricsF(PrintFont(style), &device).horizontalAdvance(text) /
           deviceUnitsPerMm(device);
}

PageSet LayOutFor(const PrintJob& job, QPrinter& printer) {
    return LayOutPages(job, DeviceMeasure(printer));
}

void SetPaper(QPrinter& printer, QSizeF paper) {
    // The layout counts from the paper's corner and has its margins in it already. Margins from
    // the printer would shift the page and add to them.
    printer.setFullPage(true);
    printer.setPageLayout(
        QPageLayout(pageSizeFor(paper), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

book::Result PrintPages(const PageSet& pages, QPrinter& printer) {
    // The paper has to be set before the painter begins, as that starts the first page.
    SetPaper(printer, pages.paper);
    QPainter painter;
    if (!painter.begin(&printer))
        return book::Result::failure(
            QCoreApplication::translate("Print", "the printer could not be started"));
    const double scale = deviceUnitsPerMm(printer);
    for (int index = 0; index < pages.pages.size(); ++index) {
        // Beginning the painter already opened the first page; a new one before it would leave a
        // blank sheet in front.
        if (index > 0)
            printer.newPage();
        paintPage(pages.pages[index], painter, scale);
    }
    // Ending the painter completes the output, which PdfOfJob needs before it reads the file back.
    painter.end();
    return book::Result::success();
}

book::Made<QByteArray> PdfOfJob(const PrintJob& job) {
    // The printer writes the PDF to a file of its own; the caller writes the bytes where the
    // user asked, safely.
    QTemporaryDir folder;
    // The folder is removed with its contents when this function returns, so the PDF has to be
    // read into memory before then. Being declared first, it is also destroyed after the printer
    // and the file that use it.
    if (!folder.isValid())
        return {{}, book::Result::failure(folder.errorString())};
    const QString path = folder.filePath(QStringLiteral("pages.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setCreator(QStringLiteral("Dexmoor"));
    printer.setDocName(job.slotName);
    // Laid out and painted with the same printer, so the widths measured are those of the PDF's
    // own resolution.
    const book::Result printed = PrintPages(LayOutFor(job, printer), printer);
    if (!printed)
        return {{}, printed};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, book::Result::failure(file.errorString())};
    return {file.readAll(), book::Result::success()};
}

} // namespace print
