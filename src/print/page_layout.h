// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/print_job.h"

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

// Which text stands where on which page, in millimetres from each page's top left corner. Plain
// code on plain data: the widths of texts come from a TextMeasure, which the printer's fonts give
// when the pages are painted and a test may give as it likes.

namespace print {

struct TextStyle {
    double points = 9;
    bool bold = false;
    bool operator==(const TextStyle& other) const {
        return points == other.points && bold == other.bold;
    }
};

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual double widthMm(const QString& text, const TextStyle& style) const = 0;
};

enum class Align { Left, Right, Centre };

// One line of text: its box (the line's pitch high), aligned in it, already cut to its width.
struct PlacedText {
    QRectF box;
    QString text;
    TextStyle style;
    Align align = Align::Left;
};

struct Page {
    QList<PlacedText> texts;
    QList<QRectF> frames; // the cards' outlines
    QList<QLineF> rules;  // under the page's head and the list's column heads
    QList<int> contacts;  // indexes into the job's contacts, in the order they stand
};

struct PageSet {
    QSizeF paper; // millimetres
    QList<Page> pages;
};

QSizeF PaperSize(Paper paper);
// The sheet of labels chosen, and the paper the job is laid out on.
const LabelSheet& SheetOf(const PrintChoice& choice);
QSizeF PaperOf(const PrintJob& job);

PageSet LayOutPages(const PrintJob& job, const TextMeasure& measure);

// The text cut to the width, ending in an ellipsis where it was cut.
QString FitToWidth(const QString& text, double width, const TextStyle& style,
                   const TextMeasure& measure);
// The text broken into lines of at most the width: between words where it can, inside a word
// longer than a line.
QStringList WrapToWidth(const QString& text, double width, const TextStyle& style,
                        const TextMeasure& measure);

} // namespace print
