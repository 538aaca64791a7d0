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

// Marks a property as the one to take among its kind: PREF=1 in 4.0, TYPE=pref before.
void markPreferred(interchange::VCardProperty& property, bool version40) {
    property.rawLines.clear();
    if (version40) {
        property.parameters.append({QStringLiteral("PREF"), {QStringLiteral("1")}});
        return;
    }
    for (interchange::VCardParameter& parameter : property.parameters) {
        if (parameter.name.compare(QLatin1String("TYPE"), Qt::CaseInsensitive) == 0) {
            parameter.values.append(QStringLiteral("pref"));
            return;
        }
    }
    property.parameters.append({QStringLiteral("TYPE"), {QStringLiteral("pref")}});
}

// Details added to a card can outrank the properties its fields are in (a "work" number before
// a plain voice one, a preferred address): those are then marked preferred, so that a reading of
// the card takes each field from where it was written.
void keepFieldsChosen(interchange::VCard& card, const interchange::CardChoice& fields) {
    const interchange::CardChoice now = interchange::ChooseProperties(card);
    const std::pair<int, int> chosen[] = {
        {fields.voice, now.voice}, {fields.address, now.address}, {fields.internet, now.internet}};
    for (const auto& [was, is] : chosen) {
        if (was >= 0 && is != was) {
            markPreferred(card.properties[was], card.version == QLatin1String("4.0"));
        }
    }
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
        const interchange::CardChoice fields = interchange::ChooseProperties(card);
        interchange::AppendDetails(card, details);
        keepFieldsChosen(card, fields);
    } else {
        const bool again = contact.step == Step::SendAgain;
        card = interchange::PatchCard(seen.value.first(),
                                      recordOf(again ? contact.base : contact.serverFields), after);
        const interchange::CardChoice fields = interchange::ChooseProperties(card);
        interchange::PatchDetails(card, again ? contact.baseDetails : contact.serverDetails,
                                  details);
        keepFieldsChosen(card, fields);
    }
    return {interchange::WriteVCard(card), card.uid()};
}

} // namespace cardsync
