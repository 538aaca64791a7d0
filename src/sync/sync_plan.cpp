// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/sync_plan.h"

#include "sync/server_card.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace cardsync {

namespace {

bool inUse(const book::ContactTable& table, int record) {
    return table.record(record).inUse();
}

// A conflict kept at an earlier sync, asked again: this side against the values set aside.
FieldMerge keptConflictMerge(const FieldValues& mine, const FieldValues& overridden) {
    FieldMerge merge;
    merge.merged = mine;
    for (int i = 0; i < book::FieldCount; ++i) {
        if (mine[i] != overridden[i]) {
            merge.conflicts.append(i + 1);
        }
    }
    merge.changedHere = merge.changedThere = !merge.conflicts.isEmpty();
    return merge;
}

// The same details but for the UID, which only the server gives.
bool sameDetails(const book::ContactDetails& one, book::ContactDetails other) {
    other.uid = one.uid;
    return one == other;
}

// Which way the merged fields and details travel.
Step stepForMerge(const PlannedContact& contact) {
    const FieldMerge& merge = contact.merge;
    const DetailsMerge& details = contact.detailsMerge;
    if (!merge.conflicts.isEmpty() || !details.conflicts.isEmpty()) {
        return Step::Conflict;
    }
    const bool sameAsMine =
        merge.merged == contact.mine && sameDetails(details.merged, contact.mineDetails);
    const bool sameAsTheirs =
        merge.merged == contact.serverFields && sameDetails(details.merged, contact.serverDetails);
    if (sameAsMine && sameAsTheirs) {
        return Step::Unchanged;
    }
    if (sameAsMine) {
        return Step::SendChange;
    }
    return sameAsTheirs ? Step::UpdateHere : Step::MergeBoth;
}

PlannedContact fromServer(const ServerCardState& card) {
    PlannedContact contact;
    contact.path = card.path;
    contact.etag = card.etag;
    contact.uid = card.uid;
    contact.serverCard = card.vcard;
    contact.theirs = contact.serverFields = card.fields;
    contact.theirsDetails = contact.serverDetails = card.details;
    return contact;
}

// The details of the server's card kept aside over a conflict; this side's when none was kept.
book::ContactDetails overriddenDetails(const SyncedCard& synced, const PlannedContact& contact) {
    return synced.overriddenCard.isEmpty() ? contact.mineDetails
                                           : DetailsOfCard(synced.overriddenCard);
}

// A contact linked at an earlier sync.
PlannedContact planLinked(const book::ContactTable& table, const SyncedCard& synced,
                          const ServerCardState* server) {
    PlannedContact contact;
    if (server) {
        contact = fromServer(*server);
    } else {
        contact.path = synced.path;
        contact.uid = synced.uid;
        contact.serverCard = synced.vcard;
    }
    contact.record = synced.record;
    contact.base = synced.fields;
    contact.baseDetails = DetailsOfCard(synced.vcard);
    if (!server) {
        contact.theirsDetails = contact.serverDetails = contact.baseDetails;
    }
    const bool here = inUse(table, synced.record);
    if (here) {
        contact.mine = FieldsOf(table.record(synced.record));
        contact.mineDetails = table.record(synced.record).details();
    }
    const bool changedHere =
        !here || contact.mine != synced.fields ||
        MergeDetails(contact.baseDetails, contact.mineDetails, contact.baseDetails).changedHere;
    const bool changedThere =
        !server ||
        (server->etag != synced.etag &&
         (server->fields != synced.fields || !sameDetails(server->details, contact.baseDetails)));
    if (!here && !server) {
        contact.step = Step::Forget;
    } else if (!here) {
        contact.step = changedThere ? Step::RestoreHere : Step::DeleteThere;
    } else if (!server) {
        contact.step = changedHere ? Step::SendAgain : Step::DeleteHere;
        contact.etag.clear();
    } else if (synced.overriddenFields && server->etag == synced.etag &&
               (!keptConflictMerge(contact.mine, *synced.overriddenFields).conflicts.isEmpty() ||
                !KeptConflictDetails(contact.mineDetails, overriddenDetails(synced, contact))
                     .conflicts.isEmpty())) {
        contact.keptConflict = true;
        contact.theirs = *synced.overriddenFields;
        contact.theirsDetails = overriddenDetails(synced, contact);
        contact.overriddenCard = synced.overriddenCard;
        contact.overriddenFields = synced.overriddenFields;
        contact.merge = keptConflictMerge(contact.mine, contact.theirs);
        contact.detailsMerge = KeptConflictDetails(contact.mineDetails, contact.theirsDetails);
        contact.step = Step::Conflict;
    } else {
        contact.merge = MergeFields(synced.fields, contact.mine, server->fields);
        contact.detailsMerge =
            MergeDetails(contact.baseDetails, contact.mineDetails, server->details);
        contact.step = stepForMerge(contact);
    }
    return contact;
}

} // namespace

FieldValues PlannedContact::result() const {
    switch (step) {
    case Step::Receive:
    case Step::UpdateHere:
    case Step::RestoreHere:
        return theirs;
    case Step::MergeBoth:
        return merge.merged;
    case Step::Conflict:
        return SettleConflicts(merge, theirs, side);
    default:
        return mine;
    }
}

book::ContactDetails PlannedContact::resultDetails() const {
    book::ContactDetails details;
    switch (step) {
    case Step::Receive:
    case Step::UpdateHere:
    case Step::RestoreHere:
        details = theirsDetails;
        break;
    case Step::MergeBoth:
        details = detailsMerge.merged;
        break;
    case Step::Conflict:
        details = SettleConflicts(detailsMerge, theirsDetails, side);
        break;
    default:
        details = mineDetails;
        break;
    }
    if (!uid.isEmpty()) {
        details.uid = uid;
    }
    return details;
}

bool PlannedContact::changesHere() const {
    switch (step) {
    case Step::Receive:
    case Step::RestoreHere:
    case Step::DeleteHere:
        return true;
    case Step::UpdateHere:
    case Step::MergeBoth:
    case Step::Conflict:
        return result() != mine || !sameDetails(resultDetails(), mineDetails);
    default:
        return false;
    }
}

bool PlannedContact::changesThere() const {
    switch (step) {
    case Step::Send:
    case Step::SendAgain:
    case Step::DeleteThere:
        return true;
    case Step::SendChange:
    case Step::MergeBoth:
    case Step::Conflict:
        return result() != serverFields || !sameDetails(resultDetails(), serverDetails);
    default:
        return false;
    }
}

int SyncPlan::count(Step step) const {
    int n = 0;
    for (const PlannedContact& contact : contacts) {
        n += contact.step == step ? 1 : 0;
    }
    return n;
}

bool SyncPlan::needsPreview(const book::ContactTable& table) const {
    if (firstSync) {
        for (int record = 1; record <= book::RecordCount; ++record) {
            if (inUse(table, record)) {
                return true;
            }
        }
    }
    for (const PlannedContact& contact : contacts) {
        switch (contact.step) {
        case Step::Conflict:
        case Step::DeleteHere:
        case Step::DeleteThere:
            return true;
        // Cards left at an earlier sync are shown again only when one comes in.
        case Step::LeftThere:
            if (!contact.leftBefore) {
                return true;
            }
            break;
        case Step::Receive:
            if (contact.leftBefore) {
                return true;
            }
            break;
        default:
            break;
        }
    }
    return false;
}

SyncPlan PlanSync(const book::ContactTable& table, const Sidecar& sidecar,
                  const QList<ServerCardState>& server, const QStringList& notFetched) {
    SyncPlan plan;
    plan.firstSync = sidecar.cards.isEmpty() && sidecar.syncToken.isEmpty();
    QHash<QString, const ServerCardState*> byPath;
    for (const ServerCardState& card : server) {
        byPath.insert(card.path, &card);
    }
    const QSet<QString> held(notFetched.cbegin(), notFetched.cend());

    QSet<int> linkedRecords;
    QSet<QString> linkedPaths;
    // Records whose contact goes in this sync, by the index of its planned contact.
    QHash<int, int> freedRecords;
    for (const SyncedCard& synced : sidecar.cards) {
        linkedRecords.insert(synced.record);
        linkedPaths.insert(synced.path);
        if (held.contains(synced.path)) {
            PlannedContact contact;
            contact.step = Step::NotFetched;
            contact.record = synced.record;
            contact.path = synced.path;
            contact.uid = synced.uid;
            contact.base = contact.serverFields = contact.theirs = synced.fields;
            contact.mine = FieldsOf(table.record(synced.record));
            contact.mineDetails = table.record(synced.record).details();
            plan.contacts.append(contact);
            continue;
        }
        plan.contacts.append(planLinked(table, synced, byPath.value(synced.path)));
        const Step step = plan.contacts.last().step;
        if (step == Step::DeleteHere || step == Step::DeleteThere || step == Step::Forget) {
            freedRecords.insert(synced.record, plan.contacts.size() - 1);
        }
    }
    for (const QString& path : notFetched) {
        if (!linkedPaths.contains(path)) {
            PlannedContact contact;
            contact.step = Step::NotFetched;
            contact.path = path;
            plan.contacts.append(contact);
        }
    }

    // Contacts new on either side: paired by Name first, in record order here and in the
    // server's order there, so nothing that is on both sides is doubled.
    QList<const ServerCardState*> newThere;
    for (const ServerCardState& card : server) {
        if (!linkedPaths.contains(card.path)) {
            newThere.append(&card);
        }
    }
    for (int record = 1; record <= book::RecordCount; ++record) {
        if (linkedRecords.contains(record) || !inUse(table, record)) {
            continue;
        }
        const FieldValues mine = FieldsOf(table.record(record));
        PlannedContact contact;
        auto match =
            std::find_if(newThere.begin(), newThere.end(),
                         [&](const ServerCardState* card) { return card->fields[0] == mine[0]; });
        if (match != newThere.end()) {
            contact = fromServer(**match);
            newThere.erase(match);
            contact.matchedByName = true;
            contact.merge = MergeFields(FieldValues{}, mine, contact.serverFields);
            contact.mine = mine;
            contact.mineDetails = table.record(record).details();
            contact.detailsMerge = MergeDetails({}, contact.mineDetails, contact.serverDetails);
            contact.step = stepForMerge(contact);
        } else {
            contact.mine = mine;
            contact.mineDetails = table.record(record).details();
            contact.step = Step::Send;
        }
        contact.record = record;
        linkedRecords.insert(record);
        plan.contacts.append(contact);
    }

    const auto isFree = [&](int record) {
        return freedRecords.contains(record) ||
               (!inUse(table, record) && !linkedRecords.contains(record));
    };
    int nextFree = 1;
    QSet<QString> leftBefore;
    for (const SyncedCard& left : sidecar.leftThere) {
        leftBefore.insert(left.path);
    }
    for (const ServerCardState* card : newThere) {
        PlannedContact contact = fromServer(*card);
        contact.leftBefore = leftBefore.contains(card->path);
        while (nextFree <= book::RecordCount && !isFree(nextFree)) {
            ++nextFree;
        }
        if (card->fields[0].isEmpty() || nextFree > book::RecordCount) {
            contact.step = Step::LeftThere;
        } else {
            contact.step = Step::Receive;
            contact.record = nextFree++;
            if (const auto freed = freedRecords.constFind(contact.record);
                freed != freedRecords.cend()) {
                plan.contacts[*freed].recordTaken = true;
            }
        }
        plan.contacts.append(contact);
    }
    return plan;
}

void Remerge(PlannedContact& contact, const ServerCardState* newer) {
    const bool deleting = contact.step == Step::DeleteThere;
    contact.keptConflict = false;
    contact.overriddenCard.clear();
    contact.overriddenFields.reset();
    if (!newer) {
        // Gone there meanwhile: a deletion is done; a change is made again there.
        contact.step = deleting ? Step::Forget : Step::SendAgain;
        contact.etag.clear();
        return;
    }
    contact.path = newer->path;
    contact.etag = newer->etag;
    contact.serverCard = newer->vcard;
    contact.theirs = contact.serverFields = newer->fields;
    contact.theirsDetails = contact.serverDetails = newer->details;
    if (deleting && contact.recordTaken) {
        // Changed there after all, but its record went to another card: it stays there, known,
        // for the next free record.
        contact.step = Step::LeftThere;
        contact.record = 0;
        return;
    }
    if (deleting) {
        contact.step = Step::RestoreHere; // changed there after all: the change wins
        return;
    }
    contact.merge = MergeFields(contact.base, contact.mine, newer->fields);
    contact.detailsMerge = MergeDetails(contact.baseDetails, contact.mineDetails, newer->details);
    contact.step = stepForMerge(contact);
}

void ApplyHere(const SyncPlan& plan, book::ContactTable& table) {
    for (const PlannedContact& contact : plan.contacts) {
        if (contact.record == 0) {
            continue;
        }
        switch (contact.step) {
        case Step::DeleteHere:
            table.clearRecord(contact.record);
            continue;
        case Step::DeleteThere:
        case Step::Forget:
        case Step::LeftThere:
        case Step::NotFetched:
            continue;
        default:
            break;
        }
        book::ContactRecord& record = table.record(contact.record);
        if (contact.changesHere()) {
            record.fields = contact.result();
        }
        // A contact sent for the first time keeps the UID it went with.
        if (const book::ContactDetails details = contact.resultDetails();
            record.inUse() && details != record.details()) {
            record.setDetails(details);
        }
    }
}

} // namespace cardsync
