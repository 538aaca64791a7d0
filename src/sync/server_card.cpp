// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/server_card.h"

#include "interchange/card_choice.h"
#include "interchange/card_details.h"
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
    const interchange::VCard& card = cards.value.first();
    read.ok = true;
    read.uid = card.uid();
    read.fields = FieldsOf(interchange::RecordFromCard(card));
    read.details = interchange::DetailsFromCard(card, interchange::ChooseProperties(card));
    return read;
}

book::ContactDetails DetailsOfCard(const QByteArray& vcard) {
    return ReadServerCard(vcard).details;
}

ServerCardState StateOfCard(const QString& path, const QString& etag, const QByteArray& vcard,
                            const SyncedCard* synced) {
    const ReadCard read = ReadServerCard(vcard);
    ServerCardState state{path, etag, read.uid, vcard, read.fields, read.details};
    if (!read.ok && synced) {
        state.fields = synced->fields;
        state.uid = synced->uid;
        state.details = DetailsOfCard(synced->vcard);
    }
    return state;
}

CardToSend CardForContact(const PlannedContact& contact) {
    const book::ContactRecord after = recordOf(contact.result());
    const book::ContactDetails details = contact.resultDetails();
    interchange::VCard card;
    const book::Made<QList<interchange::VCard>> seen = interchange::ReadVCards(contact.serverCard);
    if (contact.serverCard.isEmpty() || !seen || seen.value.isEmpty()) {
        card = interchange::CardFromRecord(after, {}, details.uid);
        interchange::AppendDetails(card, details);
    } else {
        const bool again = contact.step == Step::SendAgain;
        card = interchange::PatchCard(seen.value.first(),
                                      recordOf(again ? contact.base : contact.serverFields), after);
        interchange::PatchDetails(card, again ? contact.baseDetails : contact.serverDetails,
                                  details);
    }
    return {interchange::WriteVCard(card), card.uid()};
}

} // namespace cardsync
