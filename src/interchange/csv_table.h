// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/result.h"
#include "interchange/text_bytes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QList>
#include <QStringList>
#include <functional>
#include <vector>

// Comma-separated files as address books and spreadsheets write them: RFC 4180 quoting, line
// breaks inside quoted cells, comma, semicolon or tab between cells.

namespace interchange {

struct CsvTable {
    QStringList header;
    QList<QStringList> rows; // blank lines left out; a row may be shorter or longer than the header
    char delimiter = ',';
};

// The delimiter is the one of comma, semicolon and tab that the header line holds most of. The
// text is UTF-16 or UTF-8 as ReadTextBytes knows them, UTF-8 also when it is valid UTF-8, else
// Windows-1252.
book::Made<CsvTable> ReadCsv(QIODevice& device);
book::Made<CsvTable> ReadCsv(const QByteArray& bytes);

// One row as the reader hands it on: its cells are views of the file's bytes (or of the reader's
// own buffer for a quoted cell), which the reader reuses for the next row. A cell becomes text
// only when it is asked for (text()), so a row read for one cell decodes only that one.
class CsvRow {
public:
    // Kept by the reader from row to row: emptied without a cost, grown only by a longer row.
    using Cells = std::vector<QByteArrayView>;
    CsvRow(const Cells& cells, const UnlabelledText& decoding, qsizetype end)
        : bytes(cells), decoding(decoding), endsAt(end) {}

    qsizetype size() const;
    // Empty beyond the row's end.
    QString text(qsizetype index) const;
    // The same written into `into`, whose room is kept: from row to row, a plain ASCII cell then
    // costs no allocation.
    void text(qsizetype index, QString& into) const;
    QStringList cells() const;
    // Where in the file's text the row ends: how far the reading came.
    qsizetype end() const { return endsAt; }

private:
    friend book::Result
    ForEachCsvRowView(const TextBytes& text,
                      const std::function<bool(const QStringList& header, const CsvRow& row)>& each,
                      CsvTable* shape, const qsizetype* cellsWanted);
    // The cells of a row passed over after the ones it was read for, split when asked for.
    QStringList restCells() const;

    const Cells& bytes; // each cell's bytes, quotes taken off
    const UnlabelledText& decoding;
    qsizetype endsAt;
    bool cut = false;
    QByteArrayView rest; // when cut: the row's bytes after the cells read
    char delimiter = ',';
};

// The rows of the bytes one at a time, as ReadCsv reads them, each with the header and as a row
// the reader reuses; `each` returns false to stop there. `shape`, when given, gets the header and
// the delimiter as soon as they are known. A cell becomes text only when it is asked for, so a
// long file is never held whole as characters. Fails as ReadCsv does, also after rows were
// handed on.
book::Result
ForEachCsvRowView(const QByteArray& bytes,
                  const std::function<bool(const QStringList& header, const CsvRow& row)>& each,
                  CsvTable* shape = nullptr);
// The same for a file's text as ReadTextBytes read it. Once `*cellsWanted` (when given) is
// above zero, a row is split only into that many cells, as soon as they hold anything: the rest
// of it is passed over to its end, and split only when its cells are asked for.
book::Result
ForEachCsvRowView(const TextBytes& text,
                  const std::function<bool(const QStringList& header, const CsvRow& row)>& each,
                  CsvTable* shape = nullptr, const qsizetype* cellsWanted = nullptr);
// The header of the text, read up to the first row; empty when there is none.
QStringList CsvHeader(const TextBytes& text);

// One line of cells with a CR LF, quoted where a cell holds the delimiter, a quote, a line
// break or blanks at its ends.
QByteArray CsvLine(const QStringList& cells, char delimiter = ',');

} // namespace interchange
