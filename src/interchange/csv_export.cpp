// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/csv_export.h"

#include "interchange/csv_table.h"
#include "interchange/record_parts.h"

#include <array>

namespace interchange {

namespace {

// What every column set takes from a record.
struct ExportedContact {
    NameParts person;
    QString company;
    AddressParts address;
    QString street; // the street lines as one cell
    QString notes;
    QString email;
    QString web;
    QString voice;
    QString fax;
    QString data;
};

ExportedContact exportedContact(const book::ContactRecord& record) {
    ExportedContact contact;
    const RecordNames names = NamesOf(record);
    contact.person = SplitPersonName(names.person);
    contact.company = names.company;
    contact.address = SplitAddress(PropertyLines(record, book::Address1));
    contact.street = contact.address.street.join(QLatin1Char('\n'));
    QStringList products = PropertyLines(record, book::Products1);
    while (!products.isEmpty() && products.last().isEmpty())
        products.removeLast();
    contact.notes = products.join(QLatin1Char('\n'));
    const QString& internet = record.field(book::Internet);
    (LooksLikeEmail(internet) ? contact.email : contact.web) = internet;
    contact.voice = record.field(book::Voice);
    contact.fax = record.field(book::Fax);
    contact.data = record.field(book::Data);
    return contact;
}

bool hasAddress(const ExportedContact& c) {
    const AddressParts& a = c.address;
    return !(c.street + a.locality + a.region + a.code + a.country).isEmpty();
}

// A label cell: the label when the value it names is given.
QString labelled(const QString& value, const char* label) {
    return value.isEmpty() ? QString() : QString::fromLatin1(label);
}

// One column of another program's CSV: its header, exactly as that program's importer expects
// it, and its cell.
struct Column {
    const char* header;
    QString (*cell)(const ExportedContact&);
};

template <std::size_t Count>
QByteArray writeColumns(const std::array<Column, Count>& columns,
                        const QList<book::ContactRecord>& records) {
    QStringList header;
    for (const Column& column : columns)
        header.append(QString::fromLatin1(column.header));
    QByteArray csv = "\xEF\xBB\xBF" + CsvLine(header);
    for (const book::ContactRecord& record : records) {
        const ExportedContact contact = exportedContact(record);
        QStringList cells;
        for (const Column& column : columns)
            cells.append(column.cell(contact));
        csv += CsvLine(cells);
    }
    return csv;
}

using C = const ExportedContact&;

// In the order Google Contacts writes them.
const std::array<Column, 23> GoogleColumns{{
    {"First Name", [](C c) { return c.person.given; }},
    {"Middle Name", [](C c) { return c.person.additional; }},
    {"Last Name", [](C c) { return c.person.family; }},
    {"Name Prefix", [](C c) { return c.person.prefix; }},
    {"Name Suffix", [](C c) { return c.person.suffix; }},
    {"Organization Name", [](C c) { return c.company; }},
    {"Notes", [](C c) { return c.notes; }},
    {"E-mail 1 - Label", [](C c) { return labelled(c.email, "Work"); }},
    {"E-mail 1 - Value", [](C c) { return c.email; }},
    {"Phone 1 - Label", [](C c) { return labelled(c.voice, "Work"); }},
    {"Phone 1 - Value", [](C c) { return c.voice; }},
    {"Phone 2 - Label", [](C c) { return labelled(c.fax, "Work Fax"); }},
    {"Phone 2 - Value", [](C c) { return c.fax; }},
    {"Phone 3 - Label", [](C c) { return labelled(c.data, "Data"); }},
    {"Phone 3 - Value", [](C c) { return c.data; }},
    {"Address 1 - Label", [](C c) { return hasAddress(c) ? QStringLiteral("Work") : QString(); }},
    {"Address 1 - Street", [](C c) { return c.street; }},
    {"Address 1 - City", [](C c) { return c.address.locality; }},
    {"Address 1 - Region", [](C c) { return c.address.region; }},
    {"Address 1 - Postal Code", [](C c) { return c.address.code; }},
    {"Address 1 - Country", [](C c) { return c.address.country; }},
    {"Website 1 - Label", [](C c) { return labelled(c.web, "Work"); }},
    {"Website 1 - Value", [](C c) { return c.web; }},
}};

// In the order Outlook writes them. The street lines are at most the record's three, as many as
// Outlook has.
const std::array<Column, 19> OutlookColumns{{
    {"Title", [](C c) { return c.person.prefix; }},
    {"First Name", [](C c) { return c.person.given; }},
    {"Middle Name", [](C c) { return c.person.additional; }},
    {"Last Name", [](C c) { return c.person.family; }},
    {"Suffix", [](C c) { return c.person.suffix; }},
    {"Company", [](C c) { return c.company; }},
    {"Business Street", [](C c) { return c.address.street.value(0); }},
    {"Business Street 2", [](C c) { return c.address.street.value(1); }},
    {"Business Street 3", [](C c) { return c.address.street.value(2); }},
    {"Business City", [](C c) { return c.address.locality; }},
    {"Business State", [](C c) { return c.address.region; }},
    {"Business Postal Code", [](C c) { return c.address.code; }},
    {"Business Country/Region", [](C c) { return c.address.country; }},
    {"Business Fax", [](C c) { return c.fax; }},
    {"Business Phone", [](C c) { return c.voice; }},
    {"ISDN", [](C c) { return c.data; }},
    {"E-mail Address", [](C c) { return c.email; }},
    {"Notes", [](C c) { return c.notes; }},
    {"Web Page", [](C c) { return c.web; }},
}};

} // namespace

QByteArray WriteGoogleCsv(const QList<book::ContactRecord>& records) {
    return writeColumns(GoogleColumns, records);
}

QByteArray WriteOutlookCsv(const QList<book::ContactRecord>& records) {
    return writeColumns(OutlookColumns, records);
}

} // namespace interchange
