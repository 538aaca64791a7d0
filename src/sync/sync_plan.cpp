// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/sync_plan.h"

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

// Which way the merged fields travel.
Step stepForMerge(const FieldMerge& merge, const FieldValues& mine, const FieldValues& theirs) {
    if (!merge.conflicts.isEmpty()) {
        return Step::Conflict;
    }
    const bool sameAsMine = merge.merged == mine;
    const bool sameAsTheirs = merge.merged == theirs;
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
    return contact;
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
    const bool here = inUse(table, synced.record);
    if (here) {
        contact.mine = FieldsOf(table.record(synced.record));
    }
    const bool changedHere = !here || contact.mine != synced.fields;
    const bool changedThere =
        !server || (server->etag != synced.etag && server->fields != synced.fields);
    if (!here && !server) {
        contact.step = Step::Forget;
    } else if (!here) {
        contact.step = changedThere ? Step::RestoreHere : Step::DeleteThere;
    } else if (!server) {
        contact.step = changedHere ? Step::SendAgain : Step::DeleteHere;
        contact.etag.clear();
    } else if (synced.overriddenFields && server->etag == synced.etag &&
               !keptConflictMerge(contact.mine, *synced.overriddenFields).conflicts.isEmpty()) {
        contact.keptConflict = true;
        contact.theirs = *synced.overriddenFields;
        contact.overriddenCard = synced.overriddenCard;
        contact.overriddenFields = synced.overriddenFields;
        contact.merge = keptConflictMerge(contact.mine, contact.theirs);
        contact.step = Step::Conflict;
    } else {
        contact.merge = MergeFields(synced.fields, contact.mine, server->fields);
        contact.step = stepForMerge(contact.merge, contact.mine, server->fields);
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

bool PlannedContact::changesHere() const {
    switch (step) {
    case Step::Receive:
    case Step::RestoreHere:
    case Step::DeleteHere:
        return true;
    case Step::UpdateHere:
    case Step::MergeBoth:
    case Step::Conflict:
        return result() != mine;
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
        return result() != serverFields;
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
            contact.step = stepForMerge(contact.merge, mine, contact.serverFields);
        } else {
            contact.mine = mine;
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
    contact.step = stepForMerge(contact.merge, contact.mine, newer->fields);
}

void ApplyHere(const SyncPlan& plan, book::ContactTable& table) {
    for (const PlannedContact& contact : plan.contacts) {
        if (!contact.changesHere() || contact.record == 0) {
            continue;
        }
        if (contact.step == Step::DeleteHere) {
            table.clearRecord(contact.record);
            continue;
        }
        table.record(contact.record).fields = contact.result();
    }
}

} // namespace cardsync
