// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/csv_contacts.h"

#include "interchange/card_choice.h"
#include "interchange/card_mapping.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>

namespace interchange {

namespace {

QString lower(const QString& text) {
    return text.trimmed().toLower();
}

// The name parts of N in its order: family, given, additional, prefix, suffix.
int namePart(const QString& header) {
    static const QHash<QString, int> parts{
        {"last name", 0},   {"family name", 0}, {"surname", 0},         {"first name", 1},
        {"given name", 1},  {"middle name", 2}, {"additional name", 2}, {"title", 3},
        {"name prefix", 3}, {"prefix", 3},      {"suffix", 4},          {"name suffix", 4}};
    return parts.value(header, -1);
}

bool isFullName(const QString& header) {
    return header == QLatin1String("name") || header == QLatin1String("display name") ||
           header == QLatin1String("full name");
}

bool isCompany(const QString& header) {
    return header == QLatin1String("company") || header == QLatin1String("organization") ||
           header == QLatin1String("organisation") ||
           header == QLatin1String("organization name") ||
           header == QLatin1String("organization 1 - name");
}

// Words of a header or a label that say what kind of number, address or e-mail it is.
QStringList typesOf(const QString& text) {
    QStringList types;
    QStringList words;
    QString word;
    for (const QChar c : lower(text)) {
        if (c.isLetter()) {
            word += c;
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);
    const auto has = [&words](const char* start) {
        return std::any_of(words.begin(), words.end(), [start](const QString& each) {
            return each.startsWith(QLatin1String(start));
        });
    };
    if (has("business") || has("work") || has("company"))
        types << QStringLiteral("work");
    if (has("home") || has("personal"))
        types << QStringLiteral("home");
    if (has("mobile") || has("cell") || words.contains(QLatin1String("car")))
        types << QStringLiteral("cell");
    if (has("fax"))
        types << QStringLiteral("fax");
    if (has("pager"))
        types << QStringLiteral("pager");
    if (has("telex"))
        types << QStringLiteral("telex");
    if (has("tty"))
        types << QStringLiteral("tty");
    if (has("isdn"))
        types << QStringLiteral("isdn");
    if (has("modem") || has("data"))
        types << QStringLiteral("modem");
    if (has("main"))
        types << QStringLiteral("main");
    if (has("assistant"))
        types << QStringLiteral("assistant");
    if (has("primary"))
        types << QStringLiteral("pref");
    return types;
}

bool isPhoneHeader(const QString& header) {
    static const QRegularExpression phone(
        QStringLiteral("\\b(phone|fax|pager|mobile|telex|tty|isdn|callback)\\b"));
    return phone.match(header).hasMatch();
}

bool isEmailHeader(const QString& header) {
    return (header.contains(QLatin1String("e-mail")) || header.contains(QLatin1String("email"))) &&
           !header.contains(QLatin1String("type")) && !header.contains(QLatin1String("display")) &&
           !header.contains(QLatin1String("label"));
}

bool isWebHeader(const QString& header) {
    return header.contains(QLatin1String("web page")) ||
           header.contains(QLatin1String("website")) ||
           header.contains(QLatin1String("web address")) || header == QLatin1String("homepage");
}

// Where an address column goes in ADR: po box, extended, street, city, region, code, country;
// 7 stands for a block of lines (Google's formatted address).
int addressPart(const QString& rest) {
    static const QHash<QString, int> parts{
        {"po box", 0},    {"address po box", 0}, {"pobox", 0},          {"extended address", 1},
        {"street", 2},    {"street 2", 2},       {"street 3", 2},       {"address", 2},
        {"address 2", 2}, {"street address", 2}, {"city", 3},           {"state", 4},
        {"region", 4},    {"postal code", 5},    {"zipcode", 5},        {"zip code", 5},
        {"zip", 5},       {"country", 6},        {"country/region", 6}, {"formatted", 7}};
    return parts.value(rest, -1);
}

// "Business Street" → ("business", "street"); "Address 1 - City" → ("address 1", "city").
bool splitAddressHeader(const QString& header, QString* prefix, QString* part) {
    static const QRegularExpression google(QStringLiteral("^(address \\d+) - (.+)$"));
    const QRegularExpressionMatch match = google.match(header);
    if (match.hasMatch()) {
        *prefix = match.captured(1);
        *part = match.captured(2);
        return addressPart(*part) >= 0 || *part == QLatin1String("label") ||
               *part == QLatin1String("type");
    }
    for (const char* start : {"business ", "work ", "home ", "other "}) {
        if (header.startsWith(QLatin1String(start))) {
            *prefix = QString::fromLatin1(start).trimmed();
            *part = header.mid(qstrlen(start));
            return addressPart(*part) >= 0;
        }
    }
    return false;
}

// Google's "Phone 1 - Label" and "Phone 1 - Value" (older files: "- Type").
bool splitGoogleHeader(const QString& header, QString* kind, QString* part) {
    static const QRegularExpression google(
        QStringLiteral("^(phone|e-mail|website|relation|im|event) (\\d+) - (label|type|value)$"));
    const QRegularExpressionMatch match = google.match(header);
    if (!match.hasMatch())
        return false;
    *kind = match.captured(1) + QLatin1Char(' ') + match.captured(2);
    *part = match.captured(3);
    return true;
}

VCardProperty typedProperty(const QString& name, const QStringList& types, const QString& value) {
    VCardProperty property;
    property.name = name;
    if (!types.isEmpty())
        property.parameters.append({QStringLiteral("TYPE"), types});
    property.value = value;
    property.components = QStringList{value};
    return property;
}

// Google joins several values of one cell with " ::: " and marks the primary one with "* ".
QStringList cellValues(const QString& cell) {
    QStringList values;
    for (const QString& value : cell.split(QStringLiteral(" ::: "))) {
        if (!value.trimmed().isEmpty())
            values.append(value.trimmed());
    }
    return values;
}

// Outlook fills some columns of every contact with values that say nothing. `trimmed` is a cell
// without the blanks at its ends.
bool isFillerTrimmed(QStringView trimmed) {
    // Google puts every contact into its own "My Contacts" group.
    static const QLatin1String nothing[] = {QLatin1String(""),
                                            QLatin1String("unspecified"),
                                            QLatin1String("normal"),
                                            QLatin1String("false"),
                                            QLatin1String("0/0/00"),
                                            QLatin1String("0/0/0000"),
                                            QLatin1String("* mycontacts"),
                                            QLatin1String("* my contacts")};
    // Lower case is never shorter: a longer cell is none of them, and need not be lowered.
    constexpr qsizetype Longest = 13;
    if (trimmed.size() > Longest)
        return false;
    const bool ascii =
        std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.unicode() < 0x80; });
    // ASCII is lowered letter by letter: compared so, it needs no lowered copy. Beyond ASCII
    // lowering is what decides.
    const QString lowered = ascii ? QString() : trimmed.toString().toLower();
    return std::any_of(std::begin(nothing), std::end(nothing), [&](QLatin1String word) {
        return ascii ? trimmed.compare(word, Qt::CaseInsensitive) == 0 : lowered == word;
    });
}

bool isFiller(const QString& cell) {
    return isFillerTrimmed(QStringView(cell).trimmed());
}

const QString KeptColumn = QStringLiteral("X-COLUMN");
const QString ColumnHeader = QStringLiteral("X-LABEL");

// A header as a parameter value can hold it: no quote, no line break.
QString headerLabel(const QString& header) {
    QString label = header.trimmed();
    for (QChar& c : label) {
        if (c == QLatin1Char('"'))
            c = QLatin1Char('\'');
        else if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return label;
}

VCardProperty keptColumn(const QString& header, const QStringList& types, const QString& value) {
    VCardProperty property = typedProperty(KeptColumn, types, value);
    property.parameters.append({ColumnHeader, {headerLabel(header)}});
    return property;
}

QString otherPropertyName(const QString& header) {
    if (header.contains(QLatin1String("birth")) || header.contains(QLatin1String("anniversary")))
        return QStringLiteral("BDAY");
    if (header == QLatin1String("photo"))
        return QStringLiteral("PHOTO");
    if (header.contains(QLatin1String("nickname")))
        return QStringLiteral("NICKNAME");
    if (header.endsWith(QLatin1String("title")))
        return QStringLiteral("TITLE");
    if (header.contains(QLatin1String("group")) || header == QLatin1String("categories") ||
        header == QLatin1String("labels"))
        return QStringLiteral("CATEGORIES");
    return KeptColumn;
}

} // namespace

QString KeptColumnHeader(const VCardProperty& property) {
    if (property.name != KeptColumn)
        return {};
    for (const VCardParameter& parameter : property.parameters) {
        if (parameter.name == ColumnHeader)
            return parameter.values.join(QLatin1Char(','));
    }
    return {};
}

QStringList OwnCsvHeader() {
    QStringList header;
    for (const book::FieldDescription& field : book::Fields)
        header.append(QString::fromLatin1(field.csvHeader));
    return header;
}

CsvDialect DetectCsvDialect(const QStringList& header) {
    const ColumnChoice own = GuessColumns(header);
    bool allOwn = true;
    for (int field = 0; field < book::FieldCount; ++field) {
        if (own[field] < 0 || lower(header[own[field]]) != lower(book::Fields[field].csvHeader))
            allOwn = false;
    }
    if (allOwn)
        return CsvDialect::Own;
    for (const QString& column : header) {
        const QString name = lower(column);
        if (namePart(name) >= 0 || isFullName(name) || isCompany(name) || isEmailHeader(name))
            return CsvDialect::Known;
    }
    return CsvDialect::Unknown;
}

ColumnChoice GuessColumns(const QStringList& header) {
    ColumnChoice columns;
    columns.fill(-1);
    for (int field = 0; field < book::FieldCount; ++field) {
        for (int column = 0; column < header.size(); ++column) {
            const QString name = lower(header[column]);
            if (name == lower(book::Fields[field].csvHeader) ||
                name == lower(book::Fields[field].label)) {
                columns[field] = column;
                break;
            }
        }
    }
    return columns;
}

CsvCards::CsvCards(const QStringList& header) {
    columns.reserve(header.size());
    for (const QString& title : header) {
        Column column;
        column.title = title;
        column.name = lower(title);
        const QString& name = column.name;
        if (splitGoogleHeader(name, &column.prefix, &column.part)) {
            column.kind = Column::Google;
            column.forName = column.prefix.startsWith(QLatin1String("e-mail"));
        } else if (splitAddressHeader(name, &column.prefix, &column.part)) {
            column.kind = Column::Address;
            column.types = typesOf(column.prefix);
            column.addressPart = addressPart(column.part);
        } else if (namePart(name) >= 0) {
            column.kind = Column::NamePart;
            column.addressPart = namePart(name);
            column.forName = true;
        } else if (isFullName(name)) {
            column.kind = Column::FullName;
            column.forName = true;
        } else if (isCompany(name)) {
            column.kind = Column::Company;
            column.forName = true;
        } else if (name == QLatin1String("notes") || name == QLatin1String("note")) {
            column.kind = Column::Note;
        } else if (isPhoneHeader(name)) {
            column.kind = Column::Phone;
            column.types = typesOf(name);
        } else if (isEmailHeader(name)) {
            column.kind = Column::Email;
            column.types = typesOf(name);
            column.forName = true;
        } else if (isWebHeader(name)) {
            column.kind = Column::Web;
        } else if (!name.contains(QLatin1String("e-mail"))) {
            // E-mail types and display names only describe the addresses themselves.
            column.kind = Column::Other;
            column.prefix = otherPropertyName(name);
        }
        columnsOfKind[column.kind].append(static_cast<int>(columns.size()));
        columns.append(std::move(column));
    }
}

VCard CardFromCsvRow(const QStringList& header, const QStringList& row) {
    return CsvCards(header).card(row);
}

VCard CsvCards::card(const QStringList& row, bool namesOnly) const {
    VCard card;
    card.version = QStringLiteral("3.0");
    QStringList nameParts(5);
    struct Address {
        QStringList parts = QStringList(7);
        QString block;
        QStringList types;
    };
    QList<QString> addressOrder;
    QHash<QString, Address> addresses;
    QHash<QString, QString> googleLabels;
    QList<std::pair<QString, QString>> googleValues; // (kind, cell) in column order
    QList<VCardProperty> others;

    for (int index = 0; index < columns.size(); ++index) {
        const Column& column = columns[index];
        if (column.kind == Column::Ignored || (namesOnly && !column.forName))
            continue;
        const QString cell = row.value(index);
        const QString& part = column.part;
        if (column.kind == Column::Google) {
            if (part == QLatin1String("value"))
                googleValues.append({column.prefix, cell});
            else
                googleLabels.insert(column.prefix, cell);
            continue;
        }
        if (column.kind == Column::Address) {
            const QString& prefix = column.prefix;
            if (!addresses.contains(prefix)) {
                addressOrder.append(prefix);
                addresses[prefix].types = column.types;
            }
            Address& address = addresses[prefix];
            if (part == QLatin1String("label") || part == QLatin1String("type"))
                address.types = typesOf(cell);
            else if (column.addressPart == 7)
                address.block = cell;
            else if (!cell.trimmed().isEmpty())
                address.parts[column.addressPart] +=
                    (address.parts[column.addressPart].isEmpty() ? QString()
                                                                 : QStringLiteral("\n")) +
                    cell;
            continue;
        }
        if (isFiller(cell))
            continue;
        switch (column.kind) {
        case Column::NamePart:
            nameParts[column.addressPart] = cell.trimmed();
            break;
        case Column::FullName:
            card.properties.append(typedProperty(QStringLiteral("FN"), {}, cell.trimmed()));
            break;
        case Column::Company:
            card.properties.append(typedProperty(QStringLiteral("ORG"), {}, cell.trimmed()));
            break;
        case Column::Note:
            card.properties.append(typedProperty(QStringLiteral("NOTE"), {}, cell));
            break;
        case Column::Phone:
            for (const QString& value : cellValues(cell))
                card.properties.append(typedProperty(QStringLiteral("TEL"), column.types, value));
            break;
        case Column::Email:
            for (const QString& value : cellValues(cell))
                card.properties.append(typedProperty(QStringLiteral("EMAIL"), column.types, value));
            break;
        case Column::Web:
            for (const QString& value : cellValues(cell))
                card.properties.append(typedProperty(QStringLiteral("URL"), {}, value));
            break;
        case Column::Other:
            others.append(column.prefix == KeptColumn ? keptColumn(column.title, {}, cell)
                                                      : typedProperty(column.prefix, {}, cell));
            break;
        default:
            break;
        }
    }
    for (const auto& [kind, cell] : googleValues) {
        const QString propertyName =
            kind.startsWith(QLatin1String("phone"))     ? QStringLiteral("TEL")
            : kind.startsWith(QLatin1String("e-mail"))  ? QStringLiteral("EMAIL")
            : kind.startsWith(QLatin1String("website")) ? QStringLiteral("URL")
                                                        : KeptColumn;
        const QStringList labels = googleLabels.value(kind).split(QStringLiteral(" ::: "));
        const QStringList values = cellValues(cell);
        for (int i = 0; i < values.size(); ++i) {
            QString label = labels.value(i, labels.value(0)).trimmed();
            QString value = values[i];
            QStringList types;
            for (QString* text : {&label, &value}) {
                if (text->startsWith(QLatin1String("* "))) {
                    *text = text->mid(2);
                    types << QStringLiteral("pref");
                }
            }
            types << typesOf(label);
            VCardProperty property = propertyName == KeptColumn
                                         ? keptColumn(label.isEmpty() ? kind : label, types, value)
                                         : typedProperty(propertyName, types, value);
            if (propertyName == QLatin1String("TEL") && !label.isEmpty()) {
                // The label itself decides a data line, as an Apple label does.
                property.group = QStringLiteral("csv%1").arg(card.properties.size());
                card.properties.append(property);
                card.properties.append(typedProperty(QStringLiteral("X-ABLABEL"), {}, label));
                card.properties.last().group = property.group;
                continue;
            }
            card.properties.append(property);
        }
    }
    if (!QStringList(nameParts).join(QString()).isEmpty()) {
        VCardProperty n = typedProperty(QStringLiteral("N"), {}, nameParts.join(QLatin1Char(';')));
        n.components = nameParts;
        card.properties.append(n);
    }
    for (const QString& prefix : addressOrder) {
        Address address = addresses.value(prefix);
        if (QStringList(address.parts).join(QString()).trimmed().isEmpty()) {
            if (address.block.trimmed().isEmpty())
                continue;
            address.parts[2] = address.block; // one block of lines
        }
        VCardProperty adr = typedProperty(QStringLiteral("ADR"), address.types,
                                          address.parts.join(QLatin1Char(';')));
        adr.components = address.parts;
        card.properties.append(adr);
    }
    card.properties.append(others);
    return card;
}

qsizetype CsvCards::nameCells() const {
    qsizetype cells = 0;
    for (int index = 0; index < columns.size(); ++index) {
        if (columns[index].forName)
            cells = index + 1;
    }
    return std::max<qsizetype>(cells, 1);
}

// Inline: it runs twice for every row an import passes over by its Name.
inline QString CsvCards::firstCell(const CsvRow& row, Column::Kind kind, QString& room) const {
    for (const int index : columnsOfKind[kind]) {
        row.text(index, room);
        const QStringView trimmed = QStringView(room).trimmed();
        if (isFillerTrimmed(trimmed))
            continue;
        // Trimmed where it stands.
        const qsizetype start = trimmed.data() - room.constData();
        if (trimmed.size() < room.size())
            room.truncate(start + trimmed.size());
        if (start > 0)
            room.remove(0, start);
        return std::move(room);
    }
    return {};
}

QString CsvCards::name(const CsvRow& row, QString room) const {
    // The names the card of the row holds, read from the cells themselves, in the order they are
    // needed: the company (its first ORG), the person (its first FN, else its N). A cell is
    // decoded into `room` until one of them becomes the Name.
    const auto company = [&] { return firstCell(row, Column::Company, room); };
    const auto person = [&] {
        QString formatted = firstCell(row, Column::FullName, room);
        if (!formatted.isEmpty())
            return formatted;
        QStringList nameParts(5);
        for (const int index : columnsOfKind[Column::NamePart]) {
            const QString cell = row.text(index);
            if (!isFiller(cell))
                nameParts[columns[index].addressPart] = cell.trimmed();
        }
        // An N of nothing but its semicolons is no name (ChooseProperties).
        if (nameParts.join(QString()).remove(QLatin1Char(';')).trimmed().isEmpty())
            return QString();
        return PersonFromNameParts(nameParts);
    };
    // Without either, the card chooses among its e-mail addresses.
    const auto email = [&] {
        QStringList cells(columns.size());
        for (int index = 0; index < columns.size(); ++index) {
            if (columns[index].forName)
                cells[index] = row.text(index);
        }
        const VCard names = card(cells, true);
        return EmailAddress(names, ChooseProperties(names));
    };
    return NameFromNames(company, person, email);
}

book::ContactRecord RecordFromColumns(const QStringList& row, const ColumnChoice& columns) {
    book::ContactRecord record;
    for (int field = 0; field < book::FieldCount; ++field) {
        if (columns[field] >= 0)
            record.fields[field] = SingleLine(row.value(columns[field]));
    }
    return record;
}

VCard CardOfOtherColumns(const QStringList& header, const QStringList& row,
                         const ColumnChoice& columns) {
    QStringList otherHeader;
    QStringList otherRow;
    for (int column = 0; column < header.size(); ++column) {
        if (std::find(columns.begin(), columns.end(), column) != columns.end())
            continue;
        otherHeader.append(header[column]);
        otherRow.append(row.value(column));
    }
    return CardFromCsvRow(otherHeader, otherRow);
}

namespace {

// The columns a record keeps, by header, from the kept lines of its details.
QList<std::pair<QString, QString>> keptColumnsOf(const book::ContactRecord& record) {
    QList<std::pair<QString, QString>> columns;
    for (const QByteArray& lines : record.details().kept) {
        if (!lines.startsWith(KeptColumn.toLatin1()))
            continue;
        const book::Made<QList<VCard>> read =
            ReadVCards("BEGIN:VCARD\r\n" + lines + "END:VCARD\r\n");
        if (!read || read.value.isEmpty() || read.value.first().properties.isEmpty())
            continue;
        const VCardProperty& property = read.value.first().properties.first();
        const QString header = KeptColumnHeader(property);
        if (!header.isEmpty())
            columns.append({header, property.value});
    }
    return columns;
}

} // namespace

QByteArray WriteContactsCsv(const QList<book::ContactRecord>& records) {
    QList<QList<std::pair<QString, QString>>> kept;
    QStringList extraHeaders;
    kept.reserve(records.size());
    for (const book::ContactRecord& record : records) {
        kept.append(keptColumnsOf(record));
        for (const auto& [header, value] : kept.last()) {
            if (!extraHeaders.contains(header))
                extraHeaders.append(header);
        }
    }
    // A spreadsheet opens a file without the mark in its own 8-bit code page.
    QByteArray csv = "\xEF\xBB\xBF" + CsvLine(OwnCsvHeader() + extraHeaders);
    for (int i = 0; i < records.size(); ++i) {
        QStringList cells;
        for (const QString& field : records[i].fields)
            cells.append(field);
        QStringList extras(extraHeaders.size());
        for (const auto& [header, value] : kept[i]) {
            QString& cell = extras[extraHeaders.indexOf(header)];
            cell += (cell.isEmpty() ? QString() : QStringLiteral(" ::: ")) + value;
        }
        csv += CsvLine(cells + extras);
    }
    return csv;
}

} // namespace interchange
