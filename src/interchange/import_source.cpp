// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/import_source.h"

#include "book/contact_file.h"
#include "interchange/card_details.h"
#include "interchange/card_mapping.h"
#include "interchange/slot_companion.h"
#include "interchange/text_bytes.h"

#include <QFile>
#include <QFileInfo>

namespace interchange {

ImportFormat DetectImportFormat(const QString& path, const QByteArray& start) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("vcf") || extension == QLatin1String("vcard"))
        return ImportFormat::VCard;
    if (extension == QLatin1String("csv") || extension == QLatin1String("tsv") ||
        extension == QLatin1String("tab"))
        return ImportFormat::Csv;
    if (extension == QLatin1String("con"))
        return ImportFormat::ContactFile;
    const book::Made<TextBytes> text = TextFromBytes(start);
    if (text && text.value.bytes.trimmed().left(11).toUpper() == "BEGIN:VCARD")
        return ImportFormat::VCard;
    return ImportFormat::Csv;
}

namespace {

// The card's eleven fields and everything else it holds, as the contact's details.
FoundContact ContactFromCard(const VCard& card, int line = 0, bool endMissing = false) {
    CardReading reading;
    FoundContact found;
    found.record = RecordFromCard(card, &reading);
    found.record.setDetails(DetailsFromCard(card, ChooseProperties(card)));
    found.leftOut = std::move(reading.leftOut);
    found.line = line;
    found.endMissing = endMissing;
    return found;
}

} // namespace

book::Made<QList<FoundContact>> ContactsFromVCards(const QByteArray& bytes) {
    const book::Made<QList<VCard>> cards = ReadVCards(bytes);
    if (!cards)
        return {{}, cards.result};
    QList<FoundContact> contacts;
    contacts.reserve(cards.value.size());
    for (const VCard& card : cards.value) {
        contacts.append(ContactFromCard(card, card.line, !card.hasEnd));
    }
    return {std::move(contacts), book::Result::success()};
}

QList<FoundContact> ContactsFromCsv(const CsvTable& table, const ColumnChoice& chosen) {
    QList<FoundContact> contacts;
    const CsvDialect dialect = DetectCsvDialect(table.header);
    const ColumnChoice columns = dialect == CsvDialect::Own ? GuessColumns(table.header) : chosen;
    for (const QStringList& row : table.rows) {
        if (dialect == CsvDialect::Known) {
            contacts.append(ContactFromCard(CardFromCsvRow(table.header, row)));
        } else {
            // The columns no field takes stay with the contact, by what their headers say.
            FoundContact found{RecordFromColumns(row, columns), {}};
            const VCard others = CardOfOtherColumns(table.header, row, columns);
            found.record.setDetails(DetailsFromCard(others, CardChoice{}));
            found.leftOut = KindsOfData(others);
            contacts.append(std::move(found));
        }
    }
    return contacts;
}

book::Made<ImportRead> ReadImportFile(const QString& path) {
    book::Made<ImportRead> read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.result = book::Result::failure(file.errorString());
        return read;
    }
    const ImportFormat format = DetectImportFormat(path, file.peek(4096));
    if (format == ImportFormat::ContactFile) {
        file.close();
        book::ContactTable table;
        read.result = ReadSlotFiles(
            path, table, [&read](const QString& line) { read.value.passwordLine = line; });
        read.value.found = ContactsOfTable(table);
        return read;
    }
    const book::Made<TextBytes> text = ReadTextBytes(file);
    if (!text) {
        read.result = text.result;
        return read;
    }
    if (format == ImportFormat::VCard) {
        const book::Made<QList<FoundContact>> found = ContactsFromVCards(text.value.bytes);
        read.value.found = found.value;
        read.result = found.result;
        return read;
    }
    const book::Made<CsvTable> table = ReadCsv(
        text.value.unicode ? QByteArray("\xEF\xBB\xBF") + text.value.bytes : text.value.bytes);
    if (!table) {
        read.result = table.result;
        return read;
    }
    read.value.found = ContactsFromCsv(table.value, GuessColumns(table.value.header));
    return read;
}

} // namespace interchange
