// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"
#include "interchange/csv_table.h"
#include "interchange/vcard.h"

#include <QString>
#include <array>
#include <optional>

// The contacts of a CSV file. A header we know (Google's current and older ones, Outlook on the
// desktop and on the web, Thunderbird) is read by what its columns say: each row becomes a card
// of the properties they stand for, so the cards of a CSV file and of a vCard file reach the
// eleven fields by one mapping. Our own export names the eleven fields themselves. For any other
// header the user chooses which column fills each field.

namespace interchange {

enum class CsvDialect { Own, Known, Unknown };

// For each of the eleven fields the column (0-based) that fills it, or -1.
using ColumnChoice = std::array<int, book::FieldCount>;

CsvDialect DetectCsvDialect(const QStringList& header);

// Our own header: the csvHeader of every field, in field order.
QStringList OwnCsvHeader();

// The columns of our own header (also in another order), or of columns whose names are the
// fields' labels: a first guess for a header we do not know.
ColumnChoice GuessColumns(const QStringList& header);

// A row of a known header as a card (properties made from the columns, without raw lines). A
// column whose header names nothing we know becomes an X-COLUMN property labelled with the
// header, kept with the contact.
VCard CardFromCsvRow(const QStringList& header, const QStringList& row);

// The header of a column kept so; empty for any other property.
QString KeptColumnHeader(const VCardProperty& property);

// The same for every row of one header, whose columns are looked at once.
class CsvCards {
public:
    explicit CsvCards(const QStringList& header);
    // `namesOnly`: only the properties a contact's Name is read from (FN, N, ORG, EMAIL).
    VCard card(const QStringList& row, bool namesOnly = false) const;
    // The Name of the row's contact, as RecordFromCard reads it from the card. Made in the room of
    // `room` (the Name of the row before) where it is one cell's text: a row passed over by its
    // Name then costs no allocation.
    QString name(const CsvRow& row, QString room = {}) const;
    // How many of a row's first cells name() reads.
    qsizetype nameCells() const;

private:
    struct Column {
        enum Kind {
            Ignored,
            Google,
            Address,
            NamePart,
            FullName,
            Company,
            Note,
            Phone,
            Email,
            Web,
            Other
        } kind = Ignored;
        QString title;        // as the header has it
        QString name;         // trimmed, lower-case
        QString prefix;       // Google: "phone 1"; Address: "home"; Other: the property's name
        QString part;         // Google: "value", "label"; Address: "street"
        int addressPart = -1; // Address: where in ADR; NamePart: where in N
        QStringList types;
        bool forName = false;
    };
    // The first cell of a column of this kind that says something, trimmed, as card() takes it.
    // Decoded into `room`, which it takes when it returns a cell.
    QString firstCell(const CsvRow& row, Column::Kind kind, QString& room) const;

    QList<Column> columns;
    std::array<QList<int>, Column::Other + 1> columnsOfKind; // their indexes, in column order
};

// A row read through a column choice; line breaks in a cell become ", ".
book::ContactRecord RecordFromColumns(const QStringList& row, const ColumnChoice& columns);

// The cells that the chosen columns leave, as CardFromCsvRow reads them: for the contact's
// details.
VCard CardOfOtherColumns(const QStringList& header, const QStringList& row,
                         const ColumnChoice& columns);

// A CSV file of the records in use, with our own header, in UTF-8 with a byte-order mark; the
// columns kept with the contacts follow the eleven, under their headers.
QByteArray WriteContactsCsv(const QList<book::ContactRecord>& records);

} // namespace interchange
