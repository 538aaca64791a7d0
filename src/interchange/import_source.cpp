#include "interchange/import_source.h"

#include "interchange/card_mapping.h"
#include "interchange/text_bytes.h"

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

book::Made<QList<FoundContact>> ContactsFromVCards(const QByteArray& bytes) {
    const book::Made<QList<VCard>> cards = ReadVCards(bytes);
    if (!cards)
        return {{}, cards.result};
    QList<FoundContact> contacts;
    contacts.reserve(cards.value.size());
    for (const VCard& card : cards.value) {
        CardReading reading;
        book::ContactRecord record = RecordFromCard(card, &reading);
        contacts.append({std::move(record), std::move(reading.leftOut), card.line, !card.hasEnd});
    }
    return {std::move(contacts), book::Result::success()};
}

QList<FoundContact> ContactsFromCsv(const CsvTable& table, const ColumnChoice& chosen) {
    QList<FoundContact> contacts;
    const CsvDialect dialect = DetectCsvDialect(table.header);
    const ColumnChoice columns = dialect == CsvDialect::Own ? GuessColumns(table.header) : chosen;
    for (const QStringList& row : table.rows) {
        if (dialect == CsvDialect::Known) {
            CardReading reading;
            book::ContactRecord record =
                RecordFromCard(CardFromCsvRow(table.header, row), &reading);
            contacts.append({std::move(record), std::move(reading.leftOut)});
        } else {
            contacts.append({RecordFromColumns(row, columns), {}});
        }
    }
    return contacts;
}

} // namespace interchange
