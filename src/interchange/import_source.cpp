// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/import_source.h"

#include "book/contact_file.h"
#include "interchange/card_details.h"
#include "interchange/card_mapping.h"
#include "interchange/slot_companion.h"
#include "interchange/text_bytes.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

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

// The plan once the file was read through; progress at its end.
book::Made<ImportPlan> finishedPlan(const book::Result& read, ImportPlanner& planner,
                                    const ImportProgress& progress, int total) {
    if (!read)
        return {{}, read};
    if (progress)
        progress(total, total);
    return {planner.finish(), book::Result::success()};
}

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

book::Made<ImportPlan> PlanVCardImport(const book::ContactTable& table, const QByteArray& bytes,
                                       const ImportProgress& progress) {
    // NUL bytes are looked for as the cards are cut.
    const book::Made<TextBytes> text = TextFromBytesLeavingNuls(bytes);
    if (!text)
        return {{}, text.result};
    return PlanVCardImport(table, text.value, progress);
}

book::Made<ImportPlan> PlanVCardImport(const book::ContactTable& table, const TextBytes& text,
                                       const ImportProgress& progress) {
    // What the Name is read from (card_mapping.h): the company, else FN; only without either
    // N, else the e-mail address.
    static const QList<QByteArray> firstNameProperties{"FN", "ORG"};
    static const QList<QByteArray> nameProperties{"FN", "N", "ORG", "EMAIL"};
    const auto nameOf = [](const CardLines& lines) {
        const QString name =
            RecordFromCard(ReadCardProperties(lines, firstNameProperties)).field(book::Name);
        if (!name.isEmpty())
            return name;
        return RecordFromCard(ReadCardProperties(lines, nameProperties)).field(book::Name);
    };
    ImportPlanner planner(table);
    // Progress in kibibytes of the text, as a CSV file's.
    const int kibibytes = static_cast<int>(text.bytes.size() / 1024) + 1;
    int cards = 0;
    const book::Result read = ForEachVCard(text, [&](const CardLines& lines) {
        if (progress && ++cards % 1000 == 0)
            progress(static_cast<int>(EndOf(lines) / 1024), kibibytes);
        if (!planner.keepsEvery()) {
            const QString name = nameOf(lines);
            if (!planner.keeps(name)) {
                planner.passOver(name);
                return true;
            }
        }
        const VCard card = ReadCard(lines);
        planner.add(ContactFromCard(card, card.line, !card.hasEnd));
        return true;
    });
    return finishedPlan(read, planner, progress, kibibytes);
}

namespace {

// A row as a contact to import: a header we know by what its columns say, our own header field by
// field, any other through the columns chosen. A row whose contact would not be kept need not be
// mapped beyond its Name.
class CsvRowReading {
public:
    CsvRowReading(const QStringList& header, const ColumnChoice& chosen)
        : header(header), dialect(DetectCsvDialect(header)),
          columns(dialect == CsvDialect::Own ? GuessColumns(header) : chosen) {
        if (dialect == CsvDialect::Known)
            cards.emplace(header);
        nameCellCount = dialect == CsvDialect::Known ? cards->nameCells()
                                                     : std::max(columns[book::Name - 1] + 1, 1);
    }

    FoundContact read(const QStringList& row) const {
        if (dialect != CsvDialect::Known) {
            FoundContact found{RecordFromColumns(row, columns), {}};
            // The columns no field takes stay with the contact, by what their headers say.
            const VCard others = CardOfOtherColumns(header, row, columns);
            found.record.setDetails(DetailsFromCard(others, CardChoice{}));
            found.leftOut = KindsOfData(others);
            return found;
        }
        return ContactFromCard(cards->card(row));
    }

    // How many of a row's cells its Name is read from, at most.
    qsizetype nameCells() const { return nameCellCount; }

    // The Name of the row's contact, read from the cells it is made of alone; made in the room
    // of `room` where it can.
    QString nameOf(const CsvRow& cells, QString room) const {
        if (dialect == CsvDialect::Known)
            return cards->name(cells, std::move(room));
        const int column = columns[book::Name - 1];
        if (column < 0)
            return {};
        cells.text(column, room);
        return SingleLine(std::move(room));
    }

private:
    QStringList header;
    CsvDialect dialect;
    ColumnChoice columns;
    std::optional<CsvCards> cards; // a header we know
    qsizetype nameCellCount;       // known with the header, asked for at every row
};

} // namespace

QList<FoundContact> ContactsFromCsv(const CsvTable& table, const ColumnChoice& chosen) {
    QList<FoundContact> contacts;
    const CsvRowReading reading(table.header, chosen);
    for (const QStringList& row : table.rows)
        contacts.append(reading.read(row));
    return contacts;
}

book::Made<ImportPlan> PlanCsvImport(const book::ContactTable& table, const QByteArray& bytes,
                                     const ColumnChoice& chosen, const ImportProgress& progress) {
    const book::Made<TextBytes> text = TextFromBytes(bytes);
    if (!text)
        return {{}, text.result};
    return PlanCsvImport(table, text.value, chosen, progress);
}

book::Made<ImportPlan> PlanCsvImport(const book::ContactTable& table, const TextBytes& text,
                                     const ColumnChoice& chosen, const ImportProgress& progress) {
    ImportPlanner planner(table);
    // Progress in kibibytes of the text: known without a look at its lines.
    const int kibibytes = static_cast<int>(text.bytes.size() / 1024) + 1;
    int rows = 0;
    std::optional<CsvRowReading> reading;
    // Once no record is free, a row is read only as far as its Name.
    qsizetype cellsWanted = 0;
    QString name; // of the row passed over last, its room kept for the next one's
    const book::Result read = ForEachCsvRowView(
        text,
        [&](const QStringList& header, const CsvRow& row) {
            if (!reading)
                reading.emplace(header, chosen);
            if (progress && ++rows % 1000 == 0)
                progress(static_cast<int>(row.end() / 1024), kibibytes);
            if (!planner.keepsEvery()) {
                cellsWanted = reading->nameCells();
                name = reading->nameOf(row, std::move(name));
                if (!planner.keeps(name)) {
                    planner.passOver(name);
                    return true;
                }
            }
            planner.add(reading->read(row.cells()));
            return true;
        },
        nullptr, &cellsWanted);
    return finishedPlan(read, planner, progress, kibibytes);
}

book::Made<ImportRead> ReadImportFile(const QString& path, const book::ContactTable& table) {
    book::Made<ImportRead> read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.result = book::Result::failure(file.errorString());
        return read;
    }
    const ImportFormat format = DetectImportFormat(path, file.peek(4096));
    if (format == ImportFormat::ContactFile) {
        file.close();
        book::ContactTable source;
        read.result = ReadSlotFiles(
            path, source, [&read](const QString& line) { read.value.passwordLine = line; });
        read.value.plan = PlanImport(table, ContactsOfTable(source));
        return read;
    }
    const book::Made<TextBytes> text = ReadTextBytes(file);
    if (!text) {
        read.result = text.result;
        return read;
    }
    if (format == ImportFormat::VCard) {
        book::Made<ImportPlan> plan = PlanVCardImport(table, text.value);
        read.value.plan = std::move(plan.value);
        read.result = plan.result;
        return read;
    }
    book::Made<ImportPlan> plan =
        PlanCsvImport(table, text.value, GuessColumns(CsvHeader(text.value)));
    read.value.plan = std::move(plan.value);
    read.result = plan.result;
    return read;
}

} // namespace interchange
