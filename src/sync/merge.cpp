// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/merge.h"

namespace cardsync {

FieldMerge MergeFields(const FieldValues& base, const FieldValues& mine,
                       const FieldValues& theirs) {
    FieldMerge merge;
    for (int i = 0; i < book::FieldCount; ++i) {
        const bool here = mine[i] != base[i];
        const bool there = theirs[i] != base[i];
        merge.changedHere |= here;
        merge.changedThere |= there;
        if (here && there && mine[i] != theirs[i]) {
            merge.conflicts.append(i + 1);
            merge.merged[i] = mine[i];
        } else {
            merge.merged[i] = here ? mine[i] : theirs[i];
        }
    }
    return merge;
}

FieldValues SettleConflicts(const FieldMerge& merge, const FieldValues& theirs, Side side) {
    FieldValues settled = merge.merged;
    if (side == Side::TakeServers) {
        for (int field : merge.conflicts) {
            settled[field - 1] = theirs[field - 1];
        }
    }
    return settled;
}

} // namespace cardsync
