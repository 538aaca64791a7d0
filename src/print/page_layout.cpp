// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/page_layout.h"

#include "print/contact_lines.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace print {

namespace {

// The phone list and the cards: 15 mm of margin all round; the slot's name and the date in the
// head, the page number at the foot.
constexpr double Margin = 15;
constexpr double HeadHeight = 9; // the head's line, and the space under its rule
constexpr double FootHeight = 6;
constexpr TextStyle HeadStyle{10, true};
constexpr TextStyle BodyStyle{9, false};
constexpr TextStyle StrongStyle{9, true};
constexpr double LinePitch = 4.5;

// The phone list: a row of column heads, then one row a contact.
constexpr double RowPitch = 5;
// Holds the heads' row of RowPitch and the rule half a millimetre below it; the first contact's
// row starts after it.
constexpr double ColumnHeadHeight = 7;
constexpr double CellGap = 2;
// The share of the width each column takes: Name, Voice, Fax, Data, Internet address.
constexpr double ColumnShares[] = {0.30, 0.15, 0.15, 0.15, 0.25};

// The cards: two columns, each card framed, filled down the left column, then the right.
constexpr int CardColumns = 2;
constexpr double CardColumnGap = 6;
constexpr double CardGap = 4;
constexpr double CardPadding = 2.5;
constexpr TextStyle CardTitleStyle{10, true};
constexpr double CardTitlePitch = 5.5;
// Measured from the card's padding to where the values start. Captions are cut CellGap shorter, to
// 29 mm, so that they do not touch the values.
constexpr double CaptionWidth = 31;

// A floor that does not lose a whole row to the rounding of millimetres.
int wholeTimes(double length, double pitch) {
    // The small addend counts in pitches: 48.9999999999 rows become 49, while 48.9 stay 48. A
    // length below zero gives a negative count, which the caller has to handle.
    return static_cast<int>(std::floor(length / pitch + 1e-9));
}

QRectF bodyArea(QSizeF paper) {
    // On A4 the body starts 24 mm down and is 180 mm wide and 252 mm high (297 - 30 - 9 - 6).
    return QRectF(Margin, Margin + HeadHeight, paper.width() - 2 * Margin,
                  paper.height() - 2 * Margin - HeadHeight - FootHeight);
}

// The slot's name and the date above, the page's number below.
void addHeadAndFoot(PageSet& pages, const PrintJob& job) {
    const double width = pages.paper.width() - 2 * Margin;
    const QString date = QLocale().toString(job.date, QLocale::LongFormat);
    // The foot names the number of pages, so this has to run after the last page is laid out.
    const int count = static_cast<int>(pages.pages.size());
    for (int index = 0; index < count; ++index) {
        Page& page = pages.pages[index];
        page.texts.append({QRectF(Margin, Margin, width / 2, LinePitch), job.slotName, HeadStyle});
        page.texts.append({QRectF(Margin + width / 2, Margin, width / 2, LinePitch), date,
                           BodyStyle, Align::Right});
        // At 20.5 mm from the top, which leaves 3.5 mm clear before the body starts at 24.
        const double rule = Margin + LinePitch + 1;
        page.rules.append(QLineF(Margin, rule, Margin + width, rule));
        page.texts.append(
            {QRectF(Margin, pages.paper.height() - Margin - LinePitch, width, LinePitch),
             QCoreApplication::translate("Print", "Page %1 of %2").arg(index + 1).arg(count),
             BodyStyle, Align::Centre});
    }
}

void layOutPhoneList(PageSet& pages, const PrintJob& job, const TextMeasure& measure) {
    const QRectF body = bodyArea(pages.paper);
    // On A4, (252 - 7) / 5 gives 49 rows a page.
    const int rowsPerPage = wholeTimes(body.height() - ColumnHeadHeight, RowPitch);
    QList<double> lefts;
    QList<double> widths;
    double left = body.left();
    for (const double share : ColumnShares) {
        lefts.append(left);
        // The gap comes off the text's width, not off the column's: on A4 the Name column takes 54
        // mm, its text 52, and the next column starts at the full 54. The shares add up to 1, so
        // the columns fill the body.
        widths.append(share * body.width() - CellGap);
        left += share * body.width();
    }
    // Heads and cells are both built as the Name followed by PhoneListFields, so they line up. A
    // field added there needs an entry in ColumnShares too, since addRow looks up its place and
    // width by column number.
    QStringList heads{book::FieldLabel(book::Name)};
    for (const int field : PhoneListFields)
        heads.append(book::FieldLabel(field));

    auto addRow = [&](Page& page, double top, const QStringList& cells, const TextStyle& style) {
        for (int column = 0; column < cells.size(); ++column) {
            page.texts.append({QRectF(lefts[column], top, widths[column], RowPitch),
                               FitToWidth(cells[column], widths[column], style, measure), style});
        }
    };
    for (int index = 0; index < job.contacts.size(); ++index) {
        // Row 0 opens a page and repeats the heads: with 49 rows a page, contact 49 starts the
        // second one. A job without contacts gets no page.
        const int row = index % rowsPerPage;
        if (row == 0) {
            pages.pages.append(Page());
            addRow(pages.pages.last(), body.top(), heads, StrongStyle);
            const double rule = body.top() + RowPitch + 0.5;
            pages.pages.last().rules.append(QLineF(body.left(), rule, body.right(), rule));
        }
        Page& page = pages.pages.last();
        const book::ContactRecord& contact = job.contacts[index];
        QStringList cells{contact.field(book::Name)};
        for (const int field : PhoneListFields)
            cells.append(contact.field(field));
        addRow(page, body.top() + ColumnHeadHeight + row * RowPitch, cells, BodyStyle);
        page.contacts.append(index);
    }
}

// A card's lines as they are printed: its Name, then each caption with its value wrapped beside
// it. Cut to the body's height, with an ellipsis, when even a page of its own cannot hold it.
struct CardText {
    QString title;
    QList<CardLine> lines;
    double height = 0;
};

// The height worked out here has to agree with the steps layOutCards takes down the card: padding,
// title, then one LinePitch a line.
CardText cardText(const book::ContactRecord& contact, double width, double maxHeight,
                  const TextMeasure& measure) {
    CardText card;
    const double inner = width - 2 * CardPadding;
    card.title = FitToWidth(contact.field(book::Name), inner, CardTitleStyle, measure);
    for (const CardLine& line : CardLines(contact)) {
        // On A4 a card is 87 mm wide; less the padding that is 82, and less the captions' 31 it
        // leaves 51 for the value. An empty value still wraps to one empty line, so a blank line
        // in a note keeps its height.
        const QStringList wrapped =
            WrapToWidth(line.value, inner - CaptionWidth, BodyStyle, measure);
        for (int part = 0; part < wrapped.size(); ++part)
            card.lines.append(
                {part == 0 ? FitToWidth(line.caption, CaptionWidth - CellGap, StrongStyle, measure)
                           : QString(),
                 wrapped[part]});
    }
    // On A4, (252 - 5 - 5.5) / 4.5 gives 53 lines. A longer card keeps 52 and has the ellipsis as
    // its 53rd. The cut leaves a card no higher than a column that holds its title and padding,
    // and layOutCards counts on that: it does not test the height again after moving to a fresh
    // column.
    const int fits = wholeTimes(maxHeight - 2 * CardPadding - CardTitlePitch, LinePitch);
    if (card.lines.size() > fits) {
        card.lines = card.lines.mid(0, std::max(0, fits));
        if (!card.lines.isEmpty())
            card.lines.last() = {QString(), QString(QChar(0x2026))};
    }
    card.height = 2 * CardPadding + CardTitlePitch + card.lines.size() * LinePitch;
    return card;
}

void layOutCards(PageSet& pages, const PrintJob& job, const TextMeasure& measure) {
    const QRectF body = bodyArea(pages.paper);
    const double width = (body.width() - (CardColumns - 1) * CardColumnGap) / CardColumns;
    // Starting past the last column makes the first contact open a page by the same test that
    // later ones use.
    int column = CardColumns; // no page yet
    double top = 0;
    for (int index = 0; index < job.contacts.size(); ++index) {
        const CardText card = cardText(job.contacts[index], width, body.height(), measure);
        // The order of the two tests matters: a card that does not fit moves to the next column
        // first, and the second test opens a page if that column was past the last. The gap below
        // a card is not part of the test, so a card may end right at the body's foot.
        if (column < CardColumns && top + card.height > body.bottom() + 1e-9) {
            ++column;
            top = body.top();
        }
        if (column >= CardColumns) {
            pages.pages.append(Page());
            column = 0;
            top = body.top();
        }
        Page& page = pages.pages.last();
        // On A4 the columns start at 15 and 108 mm.
        const double left = body.left() + column * (width + CardColumnGap);
        page.frames.append(QRectF(left, top, width, card.height));
        const double inner = left + CardPadding;
        double y = top + CardPadding;
        page.texts.append({QRectF(inner, y, width - 2 * CardPadding, CardTitlePitch), card.title,
                           CardTitleStyle});
        y += CardTitlePitch;
        // A continuing line places no caption but still takes its full pitch.
        for (const CardLine& line : card.lines) {
            if (!line.caption.isEmpty())
                page.texts.append({QRectF(inner, y, CaptionWidth - CellGap, LinePitch),
                                   line.caption, StrongStyle});
            page.texts.append(
                {QRectF(inner + CaptionWidth, y, width - 2 * CardPadding - CaptionWidth, LinePitch),
                 line.value, BodyStyle});
            y += LinePitch;
        }
        page.contacts.append(index);
        top += card.height + CardGap;
    }
}

// Labels: the lines stand in the middle of the label's height, a little in from its left edge.
constexpr double LabelInset = 3;

void layOutLabels(PageSet& pages, const PrintJob& job, const LabelSheet& sheet,
                  const TextMeasure& measure) {
    const int perSheet = sheet.labelsPerSheet();
    // firstLabel counts from 1, so that a partly used sheet can be fed again: 4 leaves three
    // labels free. The clamp keeps a number off the sheet within it; perSheet must be at least 1
    // for this and for the remainders below.
    const int skipped = std::clamp(job.choice.firstLabel, 1, perSheet) - 1;
    // The smaller sheet takes smaller type, so that five lines fit an inch.
    const TextStyle style{sheet.labelHeight < 30 ? 8.0 : 10.0, false};
    const TextStyle nameStyle{style.points, true};
    const double pitch = style.points * 0.5;
    for (int index = 0; index < job.contacts.size(); ++index) {
        const int place = skipped + index;
        // The first contact needs a page even when its place is in the middle of a sheet. With
        // three labels skipped the first place is 3, which the remainder alone would not catch.
        if (index == 0 || place % perSheet == 0)
            pages.pages.append(Page());
        Page& page = pages.pages.last();
        const int onSheet = place % perSheet;
        // Labels fill row by row: on a sheet of three columns, place 4 is the second label of the
        // second row. The pitches run from edge to edge of neighbouring labels, so they include
        // the space between them.
        const QRectF label(sheet.left + (onSheet % sheet.columns) * sheet.columnPitch,
                           sheet.top + (onSheet / sheet.columns) * sheet.rowPitch, sheet.labelWidth,
                           sheet.labelHeight);
        const QStringList lines = LabelLines(job.contacts[index]);
        const double width = label.width() - 2 * LabelInset;
        // Half the block's height above the middle: three lines at 5 mm start 7.5 mm above it.
        double y = label.center().y() - lines.size() * pitch / 2;
        for (int line = 0; line < lines.size(); ++line) {
            const TextStyle& lineStyle = line == 0 ? nameStyle : style;
            page.texts.append({QRectF(label.left() + LabelInset, y, width, pitch),
                               FitToWidth(lines[line], width, lineStyle, measure), lineStyle});
            y += pitch;
        }
        page.contacts.append(index);
    }
}

} // namespace

QSizeF PaperSize(Paper paper) {
    return paper == Paper::Letter ? QSizeF(8.5 * MmPerInch, 11 * MmPerInch) : QSizeF(210, 297);
}

const LabelSheet& SheetOf(const PrintChoice& choice) {
    // A sheet number outside the list takes the nearest entry instead of reading past the ends.
    return LabelSheets[std::clamp(choice.sheet, 0, static_cast<int>(LabelSheets.size()) - 1)];
}

QSizeF PaperOf(const PrintJob& job) {
    // Labels come on paper of their own, so the job's paper counts only for the phone list and the
    // cards.
    return PaperSize(job.choice.layout == Layout::Labels ? SheetOf(job.choice).paper : job.paper);
}

// Works out places only and paints nothing. Labels return early, without head and foot, because
// the whole sheet is taken up by the labels' fixed places.
PageSet LayOutPages(const PrintJob& job, const TextMeasure& measure) {
    PageSet pages;
    pages.paper = PaperOf(job);
    if (job.choice.layout == Layout::Labels) {
        layOutLabels(pages, job, SheetOf(job.choice), measure);
        return pages;
    }
    if (job.choice.layout == Layout::Cards)
        layOutCards(pages, job, measure);
    else
        layOutPhoneList(pages, job, measure);
    addHeadAndFoot(pages, job);
    return pages;
}

QString FitToWidth(const QString& text, double width, const TextStyle& style,
                   const TextMeasure& measure) {
    // Tested without the ellipsis first, so a text that just fits is not cut to make room for one.
    if (measure.widthMm(text, style) <= width)
        return text;
    const QString ellipsis(QChar(0x2026));
    // The longest start that fits with the ellipsis after it.
    int low = 0;
    // A binary search: low is a length that fits, or 0, and nothing longer than high does. It
    // relies on longer starts not being narrower.
    int high = static_cast<int>(text.size());
    while (low < high) {
        // Rounded up so that the search ends: with low 3 and high 4 the middle is 4, and either
        // branch closes the gap. Rounded down it would be 3, and low could stay there for good.
        const int middle = (low + high + 1) / 2;
        if (measure.widthMm(text.left(middle) + ellipsis, style) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    // Trimming keeps a space from standing before the ellipsis. If not even one character fits,
    // the ellipsis stands alone, however narrow the width.
    return text.left(low).trimmed() + ellipsis;
}

QStringList WrapToWidth(const QString& text, double width, const TextStyle& style,
                        const TextMeasure& measure) {
    QStringList lines;
    QString line;
    // Runs of spaces shrink to one, as the empty parts are skipped. The word is a copy because a
    // long one is shortened below.
    for (QString word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (measure.widthMm(joined, style) <= width) {
            line = joined;
            continue;
        }
        // The word does not fit behind the line so far, so that line is finished before the word
        // is looked at by itself.
        if (!line.isEmpty())
            lines.append(line);
        // A word longer than a line is broken where the line is full.
        while (measure.widthMm(word, style) > width && word.size() > 1) {
            // At least one character goes on a line, even one wider than the width; otherwise the
            // word would not get shorter and the loop would not end. Where four characters fit,
            // "abcdefghij" gives "abcd" and "efgh", and "ij" starts a line that the next word may
            // join.
            int fits = 1;
            while (fits < word.size() && measure.widthMm(word.left(fits + 1), style) <= width)
                ++fits;
            lines.append(word.left(fits));
            word = word.mid(fits);
        }
        line = word;
    }
    // An empty text, or one of spaces, gives one empty line, so callers get at least one.
    if (!line.isEmpty() || lines.isEmpty())
        lines.append(line);
    return lines;
}

} // namespace print
