// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/csv_table.h"

#include "interchange/text_bytes.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QUtf8StringView>
#include <algorithm>
#include <array>

namespace interchange {

namespace {

char detectDelimiter(const QString& text) {
    int commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && (c == QLatin1Char('\n') || c == QLatin1Char('\r')))
            break;
        else if (!quoted && c == QLatin1Char(','))
            ++commas;
        else if (!quoted && c == QLatin1Char(';'))
            ++semicolons;
        else if (!quoted && c == QLatin1Char('\t'))
            ++tabs;
    }
    if (tabs > commas && tabs > semicolons)
        return '\t';
    if (semicolons > commas)
        return ';';
    return ',';
}

// The text of a file's bytes, decoded a part at a time so that a long file is never held whole
// as characters; the bytes decide once what they are read as.
class ChunkedText {
public:
    explicit ChunkedText(const TextBytes& text) : bytes(text.bytes) {
        const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (ascii)
            latin1 = true;
        else if (text.unicode || QUtf8StringView(bytes).isValidUtf8())
            decoder = QStringDecoder(QStringConverter::Utf8);
        else
            decoder = QStringDecoder("windows-1252");
        if (!latin1 && !decoder.isValid())
            latin1 = true;
    }

    // The next part; empty at the end.
    QString next() {
        constexpr qsizetype Part = 1024 * 1024;
        const qsizetype size = std::min(Part, bytes.size() - done);
        const QByteArrayView part(bytes.constData() + done, size);
        done += size;
        return latin1 ? QString::fromLatin1(part) : decoder.decode(part);
    }

private:
    const QByteArray& bytes;
    qsizetype done = 0;
    bool latin1 = false;
    QStringDecoder decoder;
};

} // namespace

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
    ChunkedText text(fileText);
    QString part = text.next();
    const char delimiterChar = detectDelimiter(part);
    if (shape)
        shape->delimiter = delimiterChar;
    const QChar delimiter = QLatin1Char(delimiterChar);
    // The characters that end a run of an unquoted cell; every one from 0x80 on stands at 0x80.
    std::array<bool, 0x81> endsUnquoted{};
    for (const char c : {delimiterChar, '\r', '\n'})
        endsUnquoted[static_cast<unsigned char>(c)] = true;

    QStringList header;
    bool hasHeader = false;
    bool stopped = false;
    // The row's cells one after the other, and where each ends: kept for the next row, so that
    // a row costs no allocation once the longest one was met.
    QString cells;
    CsvRow::Ends ends;
    qsizetype cellStart = 0;
    bool quoted = false;
    bool cellWasQuoted = false;
    bool afterQuote = false; // in a quoted cell, right after a quote: its end, or a doubled one
    bool afterCarriageReturn = false; // a line feed right after it ends no further line
    int line = 1;
    int quoteLine = 0;
    const auto endCell = [&]() {
        ends.append(cells.size());
        cellStart = cells.size();
        cellWasQuoted = false;
    };
    const auto endRecord = [&]() {
        endCell();
        const CsvRow row(cells, ends);
        const bool blank = cells.isEmpty();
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
        cells.resize(0);
        ends.clear();
        cellStart = 0;
    };
    for (; !part.isEmpty() && !stopped; part = text.next()) {
        const QChar* const chars = part.constData();
        const qsizetype size = part.size();
        for (qsizetype i = 0; i < size && !stopped; ++i) {
            const QChar c = chars[i];
            if (afterCarriageReturn) {
                afterCarriageReturn = false;
                if (c == QLatin1Char('\n'))
                    continue;
            }
            if (afterQuote) {
                afterQuote = false;
                if (c == QLatin1Char('"')) {
                    cells += c;
                    continue;
                }
                quoted = false;
            }
            if (quoted) {
                if (c == QLatin1Char('"')) {
                    afterQuote = true;
                } else if (c == QLatin1Char('\n')) {
                    ++line;
                    cells += c;
                } else {
                    // The characters up to the next quote or line feed, at once.
                    qsizetype end = i + 1;
                    while (end < size && chars[end] != QLatin1Char('"') &&
                           chars[end] != QLatin1Char('\n'))
                        ++end;
                    cells.append(chars + i, end - i);
                    i = end - 1;
                }
            } else if (c == QLatin1Char('"') && cells.size() == cellStart && !cellWasQuoted) {
                quoted = true;
                cellWasQuoted = true;
                quoteLine = line;
            } else if (c == delimiter) {
                endCell();
            } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                afterCarriageReturn = c == QLatin1Char('\r');
                ++line;
                endRecord();
            } else {
                // A quote inside an unquoted cell is kept as it is. The characters up to the
                // next delimiter or line end, at once.
                qsizetype end = i + 1;
                while (end < size && !endsUnquoted[std::min<char16_t>(chars[end].unicode(), 0x80)])
                    ++end;
                cells.append(chars + i, end - i);
                i = end - 1;
            }
        }
    }
    if (stopped)
        return book::Result::success();
    if (quoted && !afterQuote)
        return book::Result::failure(
            QCoreApplication::translate("CsvTable", "a quoted cell is never closed"), quoteLine);
    if (cells.size() > cellStart || !ends.isEmpty())
        endRecord();
    if (!hasHeader)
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
