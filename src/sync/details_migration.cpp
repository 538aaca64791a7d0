// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/details_migration.h"

#include "sync/server_card.h"

namespace cardsync {

int TakeDetailsFromSidecar(book::ContactTable& table, const Sidecar& sidecar) {
    int taken = 0;
    for (const SyncedCard& card : sidecar.cards) {
        book::ContactRecord& record = table.record(card.record);
        if (!record.inUse() || record.hasDetails()) {
            continue;
        }
        book::ContactDetails details = DetailsOfCard(card.vcard);
        if (details.uid.isEmpty()) {
            details.uid = card.uid;
        }
        if (!details.isEmpty()) {
            record.setDetails(details);
            ++taken;
        }
    }
    return taken;
}

} // namespace cardsync
