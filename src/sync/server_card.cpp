// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/server_card.h"

#include "interchange/card_mapping.h"
#include "interchange/vcard.h"

namespace cardsync {

namespace {

book::ContactRecord recordOf(const FieldValues& fields) {
    book::ContactRecord record;
    record.fields = fields;
    return record;
}

} // namespace

ReadCard ReadServerCard(const QByteArray& vcard) {
    ReadCard read;
    const book::Made<QList<interchange::VCard>> cards = interchange::ReadVCards(vcard);
    if (!cards || cards.value.size() != 1) {
        return read;
    }
    read.ok = true;
    read.uid = cards.value.first().uid();
    read.fields = FieldsOf(interchange::RecordFromCard(cards.value.first()));
    return read;
}

ServerCardState StateOfCard(const QString& path, const QString& etag, const QByteArray& vcard,
                            const SyncedCard* synced) {
    const ReadCard read = ReadServerCard(vcard);
    ServerCardState state{path, etag, read.uid, vcard, read.fields};
    if (!read.ok && synced) {
        state.fields = synced->fields;
        state.uid = synced->uid;
    }
    return state;
}

CardToSend CardForContact(const PlannedContact& contact) {
    const book::ContactRecord after = recordOf(contact.result());
    interchange::VCard card;
    const book::Made<QList<interchange::VCard>> seen = interchange::ReadVCards(contact.serverCard);
    if (contact.serverCard.isEmpty() || !seen || seen.value.isEmpty()) {
        card = interchange::CardFromRecord(after);
    } else {
        const FieldValues& before =
            contact.step == Step::SendAgain ? contact.base : contact.serverFields;
        card = interchange::PatchCard(seen.value.first(), recordOf(before), after);
    }
    return {interchange::WriteVCard(card), card.uid()};
}

} // namespace cardsync
