// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/details_migration.h"

#include "book/data_folder.h"
#include "sync/server_card.h"

#include <QFileInfo>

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

void TakeDetailsOfSlotWithoutCompanion(book::ContactTable& table, const QString& contactFile) {
    const QFileInfo companion(book::CompanionFilePath(contactFile));
    if (companion.exists() || companion.isSymLink())
        return;
    const QString syncFile = book::SyncFilePath(contactFile);
    if (!QFileInfo::exists(syncFile))
        return;
    if (const LoadedSidecar linked = LoadSidecar(syncFile); linked && linked.value)
        TakeDetailsFromSidecar(table, *linked.value);
}

} // namespace cardsync
