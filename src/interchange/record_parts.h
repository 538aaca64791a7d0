// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"

#include <QString>
#include <QStringList>
#include <optional>

// The parts other formats want that a record holds in one box: a person's name in N's parts,
// the company, an address's locality, region and code, a number as a tel URI. Export to vCard
// and to other programs' CSV columns take them from here, so each format splits alike.

namespace interchange {

// The fields one vCard property carries as the lines of its value (the three street lines, the
// two Products lines), as the field table groups them.
QStringList PropertyLines(const book::ContactRecord& record, book::Field field);

// An Internet field that is an e-mail address rather than a web address.
bool LooksLikeEmail(const QString& internet);

// N's parts of a person's name as typed in one box.
struct NameParts {
    QString family;
    QString given;
    QString additional; // middle names
    QString prefix;     // titles before the name ("Prof. Dr.")
    QString suffix;     // after it ("Jr.", "III", "Ph.D.")

    // family; given; additional; prefix; suffix, as N orders them.
    QStringList components() const;
};

// "John Doe III", "Doe, John", "Mr. John Richter, James Doe Sr." (two people: the first one's
// name). Titles and generational suffixes are never the family name; "Family, Given" is read as
// such. One word alone is the family name.
NameParts SplitPersonName(const QString& person);

// Whether a name alone looks like a company's ("Bike Shop", "Contoso Ltd"): a legal form or a
// word of trade among its words.
bool LooksLikeCompany(const QString& name);

// Who a record names. With a Contact, Name is the company and Contact the person; without one,
// Name is a company when it looks like one, else the person.
struct RecordNames {
    QString person;
    QString company;
};
RecordNames NamesOf(const book::ContactRecord& record);

// The address lines of a record as ADR wants them. A city line of the shapes the import makes of
// an ADR ("City, Region Code", "City, Region", "City Code"), after at least one street line and
// perhaps before a country line, gives its parts; every other line stays a street line.
struct AddressParts {
    QStringList street; // the street lines; an empty one before the city line stays
    QString locality;
    QString region;
    QString code;
    QString country;
};
AddressParts SplitAddress(const QStringList& lines);

// A number as a global tel URI ("+49-30-4111" for "+49 30 4111"): blanks, dots, slashes and
// brackets are visual separators and become one "-" between digits. Empty when the number cannot
// be one: a local number (its area is not known), an extension, letters, or a "(0)" that is not
// dialled from abroad.
std::optional<QString> TelUri(const QString& number);

} // namespace interchange
