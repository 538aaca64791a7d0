// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sync/sidecar.h"

#include <QList>

// The three-way merge of one contact's eleven fields: what was last synced (the base), what
// this slot holds now and what the server holds now.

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

} // namespace cardsync
