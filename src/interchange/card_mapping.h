// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"
#include "interchange/vcard.h"

#include <QStringList>

// Between a vCard and the eleven fields of a contact.
//
// Name and Contact: with a company (ORG) the Name is the company and the Contact the person (FN,
// else N put together); without one the Name is the person and Contact stays empty; with no name
// at all the Name is the e-mail address. Voice, Fax and Data are chosen among the TEL properties
// by their types, the three street lines from one ADR, the two Products lines from the NOTE's
// first two lines, the Internet address from EMAIL, else URL. A field never holds a line break:
// ", " stands for it.

namespace interchange {

struct CardReading {
    // The kinds of data the card holds that no field takes ("photos", "birthdays", "extra
    // numbers"), each once, in the order met.
    QStringList leftOut;
};

book::ContactRecord RecordFromCard(const VCard& card, CardReading* reading = nullptr);

// The kinds of data a card holds, as CardReading names them, for a card whose every property
// goes to the details (the columns of a CSV row that no field takes).
QStringList KindsOfData(const VCard& card);

// A new vCard of the record's fields: 3.0, or 4.0 when `version` says so; with `uid`, else a new
// one. N holds the person's name in its parts (record_parts.h); a record that names only a
// company is written as one (ORG; KIND:org in 4.0). The street lines go into ADR's street, with
// a city line split into its parts where it has a shape the reading makes.
VCard CardFromRecord(const book::ContactRecord& record, const QString& version = {},
                     const QString& uid = {});

// A vCard file of the records, one new card each (3.0, or 4.0 when `version` says so).
QByteArray WriteContactsVCards(const QList<book::ContactRecord>& records,
                               const QString& version = {});

// The card as last seen with the fields that differ between `before` and `after` written into
// the properties they map to (FN, N and ORG, and KIND in 4.0; the TEL chosen for each number, a
// tel URI kept one where the number can be one and else made text; the chosen ADR; the NOTE's
// first lines; the chosen EMAIL or URL). Every other property, UID included, stays as it was,
// byte for byte.
VCard PatchCard(const VCard& lastSeen, const book::ContactRecord& before,
                const book::ContactRecord& after);

// A text with every line break turned into ", ", as a single-line field holds it.
QString SingleLine(QString text);

// A contact's Name from the names its card gives: the company, else the person, else the e-mail
// address; the first that is not blank, on one line. Each is asked for only when those before it
// are blank, so a reader need not read what the Name is not made of (a CSV row's cells).
template <typename Company, typename Person, typename Email>
QString NameFromNames(const Company& company, const Person& person, const Email& email) {
    // What trimmed() would leave empty, without a call for each name.
    const auto blank = [](const QString& name) {
        for (const QChar c : name) {
            if (!c.isSpace())
                return false;
        }
        return true;
    };
    if (QString name = company(); !blank(name))
        return SingleLine(std::move(name));
    if (QString name = person(); !blank(name))
        return SingleLine(std::move(name));
    return SingleLine(email().trimmed());
}

} // namespace interchange
