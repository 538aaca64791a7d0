// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/csv_table.h"

#include "interchange/text_bytes.h"

#include <QCoreApplication>
#include <QStringDecoder>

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

bool isBlankRow(const QStringList& row) {
    for (const QString& cell : row) {
        if (!cell.isEmpty())
            return false;
    }
    return true;
}

} // namespace

book::Made<CsvTable> ReadCsv(const QByteArray& fileBytes) {
    book::Made<TextBytes> bytes = TextFromBytes(fileBytes);
    if (!bytes)
        return {{}, bytes.result};
    const QString text = bytes.value.unicode ? QString::fromUtf8(bytes.value.bytes)
                                             : DecodeUnlabelled(bytes.value.bytes);
    CsvTable table;
    table.delimiter = detectDelimiter(text);
    const QChar delimiter = QLatin1Char(table.delimiter);

    QList<QStringList> records;
    QStringList record;
    QString cell;
    bool quoted = false;
    bool cellWasQuoted = false;
    int line = 1;
    int quoteLine = 0;
    const auto endRecord = [&]() {
        record.append(cell);
        cell.clear();
        cellWasQuoted = false;
        if (!isBlankRow(record) || record.size() > 1)
            records.append(record);
        record.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    cell += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                cell += c;
            }
        } else if (c == QLatin1Char('"') && cell.isEmpty() && !cellWasQuoted) {
            quoted = true;
            cellWasQuoted = true;
            quoteLine = line;
        } else if (c == delimiter) {
            record.append(cell);
            cell.clear();
            cellWasQuoted = false;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            ++line;
            endRecord();
        } else {
            cell += c; // a quote inside an unquoted cell is kept as it is
        }
    }
    if (quoted)
        return {{},
                book::Result::failure(
                    QCoreApplication::translate("CsvTable", "a quoted cell is never closed"),
                    quoteLine)};
    if (!cell.isEmpty() || !record.isEmpty())
        endRecord();
    if (records.isEmpty())
        return {{},
                book::Result::failure(
                    QCoreApplication::translate("CsvTable", "it holds no header line"))};
    table.header = records.takeFirst();
    // Exporters often end every line with a delimiter: a trailing column without a name.
    while (!table.header.isEmpty() && table.header.last().trimmed().isEmpty())
        table.header.removeLast();
    for (QString& name : table.header)
        name = name.trimmed();
    for (QStringList& row : records) {
        if (!isBlankRow(row))
            table.rows.append(std::move(row));
    }
    return {std::move(table), book::Result::success()};
}

book::Made<CsvTable> ReadCsv(QIODevice& device) {
    book::Made<TextBytes> bytes = ReadTextBytes(device);
    if (!bytes)
        return {{}, bytes.result};
    // The byte-order mark was taken off; put it back so the reader knows the text is UTF-8.
    return ReadCsv(bytes.value.unicode ? "\xEF\xBB\xBF" + bytes.value.bytes : bytes.value.bytes);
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
