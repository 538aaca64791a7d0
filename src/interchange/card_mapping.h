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

// A new vCard 3.0 of the record's fields, with a new UID.
VCard CardFromRecord(const book::ContactRecord& record);

// A vCard file of the records, one new card each.
QByteArray WriteContactsVCards(const QList<book::ContactRecord>& records);

// The card as last seen with the fields that differ between `before` and `after` written into
// the properties they map to (FN, N and ORG; the TEL chosen for each number; the chosen ADR; the
// NOTE's first two lines; the chosen EMAIL or URL). Every other property, UID included, stays as
// it was, byte for byte.
VCard PatchCard(const VCard& lastSeen, const book::ContactRecord& before,
                const book::ContactRecord& after);

// A text with every line break turned into ", ", as a single-line field holds it.
QString SingleLine(const QString& text);

} // namespace interchange
