// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/result.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QStringList>

// Comma-separated files as address books and spreadsheets write them: RFC 4180 quoting, line
// breaks inside quoted cells, comma, semicolon or tab between cells.

namespace interchange {

struct CsvTable {
    QStringList header;
    QList<QStringList> rows; // blank lines left out; a row may be shorter or longer than the header
    char delimiter = ',';
};

// The delimiter is the one of comma, semicolon and tab that the header line holds most of. The
// text is UTF-8 after a byte-order mark or when it is valid UTF-8, else Windows-1252.
book::Made<CsvTable> ReadCsv(QIODevice& device);
book::Made<CsvTable> ReadCsv(const QByteArray& bytes);

// One line of cells with a CR LF, quoted where a cell holds the delimiter, a quote, a line
// break or blanks at its ends.
QByteArray CsvLine(const QStringList& cells, char delimiter = ',');

} // namespace interchange
