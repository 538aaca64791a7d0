// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"

#include <QList>
#include <QString>
#include <QStringList>

// The words the printed pages show of a contact.

namespace print {

// A line of a card: what it is ("Voice #", "Birthday") and its value. Lines that continue the
// one before (the street address's second line) have no caption.
struct CardLine {
    QString caption;
    QString value;
};

// Every field in use after the Name, then every detail a user reads: numbers, e-mail addresses,
// addresses, web sites, dates, names and the note. The identity and the photo are not printed.
QList<CardLine> CardLines(const book::ContactRecord& contact);

// The Name, the contact person and the street address lines in use.
QStringList LabelLines(const book::ContactRecord& contact);

// The phone list's columns after the Name: the three numbers and the internet address.
constexpr int PhoneListFields[] = {book::Voice, book::Fax, book::Data, book::Internet};

} // namespace print
