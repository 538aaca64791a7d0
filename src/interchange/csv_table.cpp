// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/csv_table.h"

#include "interchange/byte_finder.h"
#include "interchange/text_bytes.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QUtf8StringView>
#include <algorithm>

namespace interchange {

namespace {

// The one of comma, semicolon and tab that the header line holds most of, outside quotes; the
// header is looked for in the first mebibyte.
char detectDelimiter(QByteArrayView bytes) {
    int commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (const char c : bytes.first(std::min<qsizetype>(bytes.size(), 1024 * 1024))) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted && c == ',')
            ++commas;
        else if (!quoted && c == ';')
            ++semicolons;
        else if (!quoted && c == '\t')
            ++tabs;
    }
    if (tabs > commas && tabs > semicolons)
        return '\t';
    if (semicolons > commas)
        return ';';
    return ',';
}

} // namespace

// How the cells of one file's bytes are read as text. Delimiters, quotes and line ends are ASCII
// in every encoding the bytes can be in, so the bytes are split before any of them is decoded.
// Whether bytes without a label are UTF-8 is decided over the whole file, at the first cell that
// is not ASCII.
class CsvCellText {
public:
    explicit CsvCellText(const TextBytes& text) : file(text.bytes), utf8(text.unicode) {
        decided = text.unicode;
    }

    QString operator()(QByteArrayView cell) const {
        if (IsAscii(cell))
            return QString::fromLatin1(cell);
        if (!decided) {
            decided = true;
            utf8 = QUtf8StringView(file).isValidUtf8();
            if (!utf8)
                windows1252 = QStringDecoder("windows-1252");
        }
        if (utf8)
            return QString::fromUtf8(cell);
        return windows1252.isValid() ? windows1252.decode(cell) : QString::fromLatin1(cell);
    }

private:
    const QByteArray& file;
    mutable bool decided = false;
    mutable bool utf8 = false;
    mutable QStringDecoder windows1252;
};

QString CsvRow::text(qsizetype index) const {
    if (index < 0 || index >= bytes.size())
        return {};
    return decoding(bytes[index]);
}

QStringList CsvRow::cells() const {
    QStringList all;
    all.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        all.append(text(i));
    return all;
}

book::Result
ForEachCsvRowView(const QByteArray& fileBytes,
                  const std::function<bool(const QStringList& header, const CsvRow& row)>& each,
                  CsvTable* shape) {
    const book::Made<TextBytes> text = TextFromBytes(fileBytes);
    if (!text)
        return text.result;
    return ForEachCsvRowView(text.value, each, shape);
}

book::Result
ForEachCsvRowView(const TextBytes& fileText,
                  const std::function<bool(const QStringList& header, const CsvRow& row)>& each,
                  CsvTable* shape) {
    const char* const data = fileText.bytes.constData();
    const qsizetype size = fileText.bytes.size();
    const char delimiter = detectDelimiter(fileText.bytes);
    if (shape)
        shape->delimiter = delimiter;
    const CsvCellText decoding(fileText);
    ByteFinder separators(fileText.bytes, {delimiter, '"', '\r', '\n'});
    // The next delimiter or line end from `from`: a quote inside an unquoted cell, or after the
    // closing quote of a quoted one, is kept as it is.
    const auto cellEnd = [&](qsizetype from) {
        qsizetype at = separators.next(from);
        while (at < size && data[at] == '"')
            at = separators.next(at + 1);
        return at;
    };

    QStringList header;
    bool hasHeader = false;
    bool stopped = false;
    // The row's cells, views of the file's bytes. A quoted cell's characters without their
    // quotes are copied into `unquoted`, its view made once the row is complete (the copies
    // may move while it grows): `quotedCells` says where. All of them are kept for the next row,
    // so that a row costs no allocation once the longest one was met.
    CsvRow::Cells cells;
    QByteArray unquoted;
    QVarLengthArray<std::pair<qsizetype, qsizetype>, 8> quotedCells; // (cell, its start)
    qsizetype rowBytes = 0;
    int line = 1;
    qsizetype at = 0; // the reading's place
    const auto endRecord = [&]() {
        for (const auto& [index, start] : quotedCells)
            cells[index] = QByteArrayView(unquoted.constData() + start, cells[index].size());
        const CsvRow row(cells, decoding, at);
        const bool blank = rowBytes == 0;
        if (!hasHeader) {
            if (!blank || row.size() > 1) {
                header = row.cells();
                // Exporters often end every line with a delimiter: a trailing column without a
                // name.
                while (!header.isEmpty() && header.last().trimmed().isEmpty())
                    header.removeLast();
                for (QString& name : header)
                    name = name.trimmed();
                hasHeader = true;
                if (shape)
                    shape->header = header;
            }
        } else if (!blank) {
            stopped = !each(header, row);
        }
        cells.clear();
        quotedCells.clear();
        unquoted.resize(0);
        rowBytes = 0;
    };
    bool rowBegun = false; // a delimiter was met in the row: it has a further cell
    while (!stopped) {
        if (at == size) {
            if (rowBegun) {
                cells.append(QByteArrayView(data + at, 0));
                endRecord();
            }
            break;
        }
        qsizetype end;
        qsizetype cellSize;
        if (data[at] == '"') {
            const int quoteLine = line;
            const qsizetype start = unquoted.size();
            qsizetype from = at + 1; // the characters not yet copied
            qsizetype next = from;
            for (;;) {
                const qsizetype found = separators.next(next);
                if (found == size)
                    return book::Result::failure(
                        QCoreApplication::translate("CsvTable", "a quoted cell is never closed"),
                        quoteLine);
                next = found + 1;
                if (data[found] == '\n') {
                    ++line;
                    continue;
                }
                if (data[found] != '"')
                    continue;
                unquoted.append(data + from, found - from);
                if (next < size && data[next] == '"') { // a doubled quote
                    unquoted.append('"');
                    from = ++next;
                    continue;
                }
                break;
            }
            end = cellEnd(next);
            unquoted.append(data + next, end - next);
            cellSize = unquoted.size() - start;
            quotedCells.append({cells.size(), start});
            cells.append(QByteArrayView(data, cellSize)); // made a view of `unquoted` above
        } else {
            end = cellEnd(at);
            cellSize = end - at;
            cells.append(QByteArrayView(data + at, cellSize));
        }
        rowBytes += cellSize;
        if (end == size) {
            at = size;
            if (cellSize > 0 || rowBegun)
                endRecord();
            break;
        }
        at = end + 1;
        if (data[end] == delimiter) {
            rowBegun = true;
            continue;
        }
        // A line end; a line feed right after a carriage return ends no further line.
        if (data[end] == '\r' && at < size && data[at] == '\n')
            ++at;
        ++line;
        rowBegun = false;
        endRecord();
    }
    if (!hasHeader && !stopped)
        return book::Result::failure(
            QCoreApplication::translate("CsvTable", "it holds no header line"));
    return book::Result::success();
}

book::Result
ForEachCsvRow(const QByteArray& fileBytes,
              const std::function<bool(const QStringList& header, const QStringList& row)>& each,
              CsvTable* shape) {
    return ForEachCsvRowView(
        fileBytes,
        [&each](const QStringList& header, const CsvRow& row) { return each(header, row.cells()); },
        shape);
}

namespace {

book::Made<CsvTable> tableOf(const TextBytes& text) {
    book::Made<CsvTable> table;
    table.result = ForEachCsvRowView(
        text,
        [&table](const QStringList&, const CsvRow& row) {
            table.value.rows.append(row.cells());
            return true;
        },
        &table.value);
    if (!table)
        return {{}, table.result};
    return table;
}

} // namespace

book::Made<CsvTable> ReadCsv(const QByteArray& fileBytes) {
    const book::Made<TextBytes> text = TextFromBytes(fileBytes);
    if (!text)
        return {{}, text.result};
    return tableOf(text.value);
}

book::Made<CsvTable> ReadCsv(QIODevice& device) {
    const book::Made<TextBytes> text = ReadTextBytes(device);
    if (!text)
        return {{}, text.result};
    return tableOf(text.value);
}

QStringList CsvHeader(const TextBytes& text) {
    CsvTable shape;
    (void)ForEachCsvRowView(
        text, [](const QStringList&, const CsvRow&) { return false; }, &shape);
    return shape.header;
}

QStringList CsvHeader(const QByteArray& bytes) {
    const book::Made<TextBytes> text = TextFromBytes(bytes);
    return text ? CsvHeader(text.value) : QStringList();
}

QByteArray CsvLine(const QStringList& cells, char delimiter) {
    QByteArray line;
    for (int i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += delimiter;
        const QString& cell = cells[i];
        const bool quote = cell.contains(QLatin1Char(delimiter)) ||
                           cell.contains(QLatin1Char('"')) || cell.contains(QLatin1Char('\n')) ||
                           cell.contains(QLatin1Char('\r')) ||
                           (!cell.isEmpty() && (cell.front().isSpace() || cell.back().isSpace()));
        if (quote)
            line += '"' + QString(cell).replace(QLatin1Char('"'), QStringLiteral("\"\"")).toUtf8() +
                    '"';
        else
            line += cell.toUtf8();
    }
    line += "\r\n";
    return line;
}

} // namespace interchange
