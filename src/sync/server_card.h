// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sync/sidecar.h"
#include "sync/sync_plan.h"

#include <QByteArray>
#include <QString>

// A sync's cards as vCard text: what Dexmoor reads from a server's card, and the card it sends
// for a planned contact. Properties that do not map to the eleven fields are kept from the card
// as last seen on the server.

namespace cardsync {

// The eleven fields of a server card, and its UID; a card that cannot be read has neither.
struct ReadCard {
    bool ok = false;
    QString uid;
    FieldValues fields;
};
ReadCard ReadServerCard(const QByteArray& vcard);

// The card as the server holds it, with the fields Dexmoor read from it; a card Dexmoor cannot
// read any more keeps what was last synced of a linked card.
ServerCardState StateOfCard(const QString& path, const QString& etag, const QByteArray& vcard,
                            const SyncedCard* synced);

struct CardToSend {
    QByteArray vcard;
    QString uid;
};
// The contact's fields after the sync patched into its card as last seen on the server, or a
// new card (with a new UID) when there is none.
CardToSend CardForContact(const PlannedContact& contact);

} // namespace cardsync
