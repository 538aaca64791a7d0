// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"
#include "book/result.h"

#include <QByteArray>
#include <QMap>
#include <array>
#include <optional>

// The companion file of a slot: beside Contact1.CON, Contact1.VCF holds what the contact file
// cannot, as vCard 4.0 in UTF-8: for each record in use with text beyond the contact file's code
// page or with details, one card with its record number, the full text of each field the
// contact file holds in storable form, and the details. Each card is bound to its record's
// eleven lines as written (a digest of them), and to the whole contact file it was written
// with, so that a contact file changed outside Dexmoor, or a save cut short between the two
// files, is told apart from the pair as saved.

namespace interchange {

struct CompanionCard {
    int record = 0;
    std::optional<quint64> lines; // the digest of the record's eleven lines
    std::optional<quint64> file;  // the digest of the whole contact file
    QMap<int, QString> fields;    // field number -> its full text
    book::ContactDetails details;
    QByteArray raw; // the card as read
};

// The companion of a table whose contact file is `contactFileBytes`; empty when no record
// holds more than the contact file does.
QByteArray WriteCompanion(const book::ContactTable& table, const QByteArray& contactFileBytes);

// A companion of no contact, written with this contact file: what stands in the companion's
// place while a save removes it, so that a save cut short reads back whole.
QByteArray EmptyCompanion(const QByteArray& contactFileBytes);
// True when the cards are those of an empty companion.
bool HoldsNoContact(const QList<CompanionCard>& cards);

// True when a record holds text the contact file cannot, or details.
bool NeedsCompanion(const book::ContactRecord& record);

book::Made<QList<CompanionCard>> ReadCompanion(const QByteArray& bytes);

// True when every card was written with this contact file.
bool WrittenWith(const QList<CompanionCard>& cards, quint64 contactFileDigest);

struct CompanionBinding {
    int applied = 0;
    QList<CompanionCard> setAside; // cards whose record's lines are no longer those they had
};

// Gives each card's full texts and details to its record, while the record's lines in the
// contact file are still the ones the card was made with and its stored values are the storable
// forms of the card's texts. A card given to its record leaves its texts and details there (a
// reader passes the cards it has no more use for, and nothing is copied).
CompanionBinding BindCompanion(QList<CompanionCard> cards,
                               const std::array<quint64, book::RecordCount>& lineDigests,
                               book::ContactTable& table);

} // namespace interchange
