// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/csv_table.h"

#include "interchange/byte_finder.h"
#include "interchange/text_bytes.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>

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

// A cell read from the text: where it ends (at its delimiter or line end, or the text's end), and
// how many bytes it holds; a quoted one's characters without their quotes are in `unquoted`.
struct CellRead {
    qsizetype end;
    qsizetype size;
    bool quoted;
};

// The cells of a text one after the other, and the rest of a row passed over whole.
class CellReader {
public:
    CellReader(QByteArrayView text, char delimiter)
        : data(text.data()), size(text.size()), delimiter(delimiter),
          separators(text, {delimiter, '"', '\r', '\n'}), rowEnds(text, {'"', '\r', '\n'}) {}

    // The cell from `at`; `line` counts the line feeds in a quoted cell. Empty when a quoted cell
    // is never closed, `quoteLine` then its first line.
    std::optional<CellRead> read(qsizetype at, QByteArray& unquoted, int& line, int& quoteLine) {
        if (data[at] != '"') {
            const qsizetype end = cellEnd(at);
            return CellRead{end, end - at, false};
        }
        quoteLine = line;
        const qsizetype start = unquoted.size();
        qsizetype from = at + 1; // the characters not yet copied
        qsizetype next = from;
        for (;;) {
            // Inside the quotes only a quote and a line feed matter.
            const qsizetype found = rowEnds.next(next);
            if (found == size)
                return std::nullopt;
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
        const qsizetype end = cellEnd(next);
        unquoted.append(data + next, end - next);
        return CellRead{end, unquoted.size() - start, true};
    }

    // Where the row goes on from `at`, the start of a cell, to its line end (or the text's end),
    // its cells passed over as read() reads them; -1 when a quoted cell is never closed.
    qsizetype rowEnd(qsizetype at, int& line, int& quoteLine) {
        for (qsizetype from = at;;) {
            const qsizetype found = rowEnds.next(from);
            if (found == size || data[found] != '"')
                return found;
            from = found + 1;
            // A quote opens a cell only at its start; elsewhere it is kept as it is.
            if (found != at && data[found - 1] != delimiter)
                continue;
            quoteLine = line;
            for (;;) {
                const qsizetype closing = rowEnds.next(from);
                if (closing == size)
                    return -1;
                from = closing + 1;
                if (data[closing] == '\n')
                    ++line;
                else if (data[closing] == '"' && from < size && data[from] == '"')
                    ++from;
                else if (data[closing] == '"')
                    break;
            }
        }
    }

private:
    // The next delimiter or line end from `from`: a quote inside an unquoted cell, or after the
    // closing quote of a quoted one, is kept as it is.
    qsizetype cellEnd(qsizetype from) {
        qsizetype at = separators.next(from);
        while (at < size && data[at] == '"')
            at = separators.next(at + 1);
        return at;
    }

    const char* data;
    qsizetype size;
    char delimiter;
    ByteFinder<4> separators;
    ByteFinder<3> rowEnds; // quotes and line ends alone
};

} // namespace

QStringList CsvRow::restCells() const {
    QStringList all;
    CellReader reader(rest, delimiter);
    QByteArray unquoted;
    int line = 0;
    int quoteLine = 0;
    for (qsizetype at = 0;;) {
        unquoted.resize(0);
        const std::optional<CellRead> cell = at < rest.size()
                                                 ? reader.read(at, unquoted, line, quoteLine)
                                                 : CellRead{rest.size(), 0, false};
        if (!cell) // it was read through before
            break;
        all.append(decoding(cell->quoted ? QByteArrayView(unquoted)
                                         : QByteArrayView(rest.data() + at, cell->size)));
        if (cell->end == rest.size())
            break;
        at = cell->end + 1;
    }
    return all;
}

qsizetype CsvRow::size() const {
    const auto read = static_cast<qsizetype>(bytes.size());
    return cut ? read + restCells().size() : read;
}

QString CsvRow::text(qsizetype index) const {
    const auto read = static_cast<qsizetype>(bytes.size());
    if (index >= 0 && index < read)
        return decoding(bytes[static_cast<size_t>(index)]);
    if (cut && index >= 0)
        return restCells().value(index - read);
    return {};
}

void CsvRow::text(qsizetype index, QString& into) const {
    if (index >= 0 && index < static_cast<qsizetype>(bytes.size()))
        decoding.decodeInto(bytes[static_cast<size_t>(index)], into);
    else
        into = text(index);
}

QStringList CsvRow::cells() const {
    QStringList all;
    all.reserve(static_cast<qsizetype>(bytes.size()));
    for (const QByteArrayView cell : bytes)
        all.append(decoding(cell));
    if (cut)
        all.append(restCells());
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
                  CsvTable* shape, const qsizetype* cellsWanted) {
    const char* const data = fileText.bytes.constData();
    const qsizetype size = fileText.bytes.size();
    const char delimiter = detectDelimiter(fileText.bytes);
    if (shape)
        shape->delimiter = delimiter;
    // Delimiters, quotes and line ends are ASCII in every encoding the bytes can be in, so the
    // bytes are split before any cell is decoded.
    const UnlabelledText decoding(fileText.bytes, fileText.unicode);
    CellReader reader(fileText.bytes, delimiter);

    QStringList header;
    bool hasHeader = false;
    bool stopped = false;
    // The row's cells, views of the file's bytes. A quoted cell's characters without their
    // quotes are copied into `unquoted`, its view made once the row is complete (the copies
    // may move while it grows): `quotedCells` says where. All of them are kept for the next row,
    // so that a row costs no allocation once the longest one was met.
    CsvRow::Cells cells;
    QByteArray unquoted;
    std::vector<std::pair<qsizetype, qsizetype>> quotedCells; // (cell, its start)
    qsizetype rowBytes = 0;
    int line = 1;
    int quoteLine = 0;
    qsizetype at = 0;      // the reading's place
    qsizetype restAt = -1; // where the cells of the row passed over begin
    qsizetype restEnd = -1;
    const auto endRecord = [&]() {
        for (const auto& [index, start] : quotedCells)
            cells[static_cast<size_t>(index)] = QByteArrayView(
                unquoted.constData() + start, cells[static_cast<size_t>(index)].size());
        CsvRow row(cells, decoding, at);
        if (restAt >= 0) {
            row.cut = true;
            row.rest = QByteArrayView(data + restAt, restEnd - restAt);
            row.delimiter = delimiter;
        }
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
        if (!unquoted.isEmpty()) // a null one would be allocated for nothing
            unquoted.resize(0);
        rowBytes = 0;
        restAt = -1;
    };
    const auto neverClosed = [&]() {
        return book::Result::failure(
            QCoreApplication::translate("CsvTable", "a quoted cell is never closed"), quoteLine);
    };
    bool rowBegun = false; // a delimiter was met in the row: it has a further cell
    while (!stopped) {
        if (at == size) {
            if (rowBegun) {
                cells.emplace_back(data + at, 0);
                endRecord();
            }
            break;
        }
        const std::optional<CellRead> cell = reader.read(at, unquoted, line, quoteLine);
        if (!cell)
            return neverClosed();
        if (cell->quoted) {
            quotedCells.emplace_back(static_cast<qsizetype>(cells.size()),
                                     unquoted.size() - cell->size);
            cells.emplace_back(data, cell->size); // made a view of `unquoted` above
        } else {
            cells.emplace_back(data + at, cell->size);
        }
        rowBytes += cell->size;
        qsizetype end = cell->end;
        if (end < size && data[end] == delimiter) {
            rowBegun = true;
            at = end + 1;
            // A row that has what the reader wants: the rest of it is passed over to its end.
            if (!cellsWanted || *cellsWanted <= 0 ||
                static_cast<qsizetype>(cells.size()) < *cellsWanted || rowBytes == 0 || !hasHeader)
                continue;
            restAt = at;
            end = reader.rowEnd(at, line, quoteLine);
            if (end < 0)
                return neverClosed();
            restEnd = end;
        }
        if (end == size) {
            at = size;
            if (cell->size > 0 || rowBegun)
                endRecord();
            break;
        }
        // A line end; a line feed right after a carriage return ends no further line.
        at = end + 1;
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
