// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>

// What the main window hands to the printing: the listed contacts as plain records, the slot's
// name, the date and the user's choice of pages. Nothing in it is a widget, so the pages are laid
// out, and tested, without a window or a printer.

namespace print {

enum class Layout {
    PhoneList, // a line a contact: the name, the numbers and the e-mail address in columns
    Cards,     // every field and detail of a contact in a frame, never split over two pages
    Labels,    // the address of each contact on a sheet of sticky labels
};

enum class Paper { A4, Letter };

// A sheet of labels as its maker measures it, in millimetres from the page's top left corner.
struct LabelSheet {
    Paper paper;
    int columns;
    int rows;
    double labelWidth;
    double labelHeight;
    double left;
    double top;
    double columnPitch;
    double rowPitch;
    bool inches; // its size is given in inches
    int labelsPerSheet() const { return columns * rows; }
};

constexpr double MmPerInch = 25.4;

constexpr std::array<LabelSheet, 2> LabelSheets{{
    {Paper::A4, 3, 7, 63.5, 38.1, 7.2, 15.1, 66.0, 38.1, false},
    {Paper::Letter, 3, 10, 2.625 * MmPerInch, 1 * MmPerInch, 0.19 * MmPerInch, 0.5 * MmPerInch,
     2.75 * MmPerInch, 1 * MmPerInch, true},
}};

// How the print dialog names a sheet: "A4, 3 x 7, 63.5 x 38.1 mm".
QString SheetName(const LabelSheet& sheet);

struct PrintChoice {
    Layout layout = Layout::PhoneList;
    int sheet = 0;      // into LabelSheets
    int firstLabel = 1; // the first unused label of the first sheet, 1 at the top left
};

struct PrintJob {
    QString slotName;
    QDate date;
    // The paper of the phone list and the cards; a label sheet has its own.
    Paper paper = Paper::A4;
    QList<book::ContactRecord> contacts; // in the order they are printed
    PrintChoice choice;
};

// The paper people use where the program runs: Letter under the US and imperial measures.
Paper LocalePaper();
// The label sheet on that paper.
int LocaleSheet();

// What the user did in the print dialog.
struct PrintOutcome {
    enum class Step { Closed, Printed, ExportPdf, Failed };
    Step step = Step::Closed;
    PrintChoice choice; // as the dialog was left
    QString failure;    // why printing failed
};

} // namespace print
