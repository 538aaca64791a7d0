// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_details.h"
#include "book/detail_kinds.h"
#include "sync/sidecar.h"

#include <QList>

// The three-way merge of one contact's eleven fields, and of its details kind by kind: what was
// last synced (the base), what this slot holds now and what the server holds now.

namespace cardsync {

struct FieldMerge {
    FieldValues merged;   // each field as it ends up; a conflicting field holds this side's value
    QList<int> conflicts; // field numbers changed on both sides to different values
    bool changedHere = false;
    bool changedThere = false;
};

// Per field: changed on one side only, that side wins; changed on both to the same value, that
// value; changed on both to different values, a conflict.
FieldMerge MergeFields(const FieldValues& base, const FieldValues& mine, const FieldValues& theirs);

enum class Side {
    Undecided, // keeps this side's values and the server's card, and asks again next time
    KeepMine,
    TakeServers,
};

// The merged fields with each conflict settled for one side.
FieldValues SettleConflicts(const FieldMerge& merge, const FieldValues& theirs, Side side);

struct DetailsMerge {
    book::ContactDetails merged; // a conflicting kind holds this side's
    QList<book::DetailKind> conflicts;
    bool changedHere = false;
    bool changedThere = false;
};

// Each kind of detail (all the numbers, the birthday, the photo) as one unit, by the rules of
// the fields. The UID is the server card's whenever it has one.
DetailsMerge MergeDetails(const book::ContactDetails& base, const book::ContactDetails& mine,
                          const book::ContactDetails& theirs);
// This side against the server's values set aside at an earlier sync: every kind that differs.
DetailsMerge KeptConflictDetails(const book::ContactDetails& mine,
                                 const book::ContactDetails& overridden);

book::ContactDetails SettleConflicts(const DetailsMerge& merge, const book::ContactDetails& theirs,
                                     Side side);

} // namespace cardsync
