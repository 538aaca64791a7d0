// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interchange/vcard.h"

#include <QString>
#include <QStringList>

// Which of a card's properties feed the eleven fields. Reading a card and patching one back
// make the same choice, so a changed field is written where it was read from.

namespace interchange {

struct CardChoice {
    // Indexes into VCard::properties; -1 when the card has none.
    int formattedName = -1;  // FN
    int structuredName = -1; // N
    int organization = -1;   // ORG
    int voice = -1;
    int fax = -1;
    int data = -1;
    int address = -1; // ADR, else LABEL
    int note = -1;
    int internet = -1; // EMAIL, else URL
};

CardChoice ChooseProperties(const VCard& card);

// The person a card names: FN, else the parts of N in reading order.
QString PersonName(const VCard& card, const CardChoice& choice);
// The person the parts of N name (family; given; additional; prefixes; suffixes), in reading
// order.
QString PersonFromNameParts(const QStringList& parts);
// The company: the first part of ORG.
QString CompanyName(const VCard& card, const CardChoice& choice);
// The e-mail address the Internet field is read from; empty when it is a web address, or none.
QString EmailAddress(const VCard& card, const CardChoice& choice);
// A phone number without a tel: prefix.
QString PhoneNumber(const VCardProperty& property);
// At most `lineCount` street lines of an ADR (or the lines of a LABEL).
QStringList AddressLines(const VCardProperty& property, int lineCount);
// The lines of a text, split at any line break.
QStringList TextLines(const QString& text);

} // namespace interchange
