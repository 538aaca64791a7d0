// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sync/sidecar.h"
#include "sync/sync_plan.h"

#include <QByteArray>
#include <QString>

// A sync's cards as vCard text: what Dexmoor reads from a server's card, and the card it sends
// for a planned contact. A new contact goes whole; a change is patched into the card as last
// seen on the server, so that properties Dexmoor does not know stay as they were.

namespace cardsync {

// The eleven fields of a server card, its details and its UID; a card that cannot be read has
// none of them.
struct ReadCard {
    bool ok = false;
    QString uid;
    FieldValues fields;
    book::ContactDetails details;
};
ReadCard ReadServerCard(const QByteArray& vcard);
// The details of a card; none when it cannot be read.
book::ContactDetails DetailsOfCard(const QByteArray& vcard);

// The card as the server holds it, with the fields Dexmoor read from it; a card Dexmoor cannot
// read any more keeps what was last synced of a linked card.
ServerCardState StateOfCard(const QString& path, const QString& etag, const QByteArray& vcard,
                            const SyncedCard* synced);

struct CardToSend {
    QByteArray vcard;
    QString uid;
};
// The contact's fields and details after the sync patched into its card as last seen on the
// server, or a new card of them when there is none, with the contact's UID (a new one when it
// has none yet).
CardToSend CardForContact(const PlannedContact& contact);

} // namespace cardsync
