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

namespace {

// The server's UID, else this side's.
void takeUid(DetailsMerge& merge, const book::ContactDetails& mine,
             const book::ContactDetails& theirs) {
    merge.merged.uid = theirs.uid.isEmpty() ? mine.uid : theirs.uid;
}

} // namespace

DetailsMerge MergeDetails(const book::ContactDetails& base, const book::ContactDetails& mine,
                          const book::ContactDetails& theirs) {
    DetailsMerge merge;
    for (book::DetailKind kind : book::AllDetailKinds) {
        if (kind == book::DetailKind::Uid)
            continue;
        const bool here = !book::SameDetail(mine, base, kind);
        const bool there = !book::SameDetail(theirs, base, kind);
        merge.changedHere |= here;
        merge.changedThere |= there;
        if (here && there && !book::SameDetail(mine, theirs, kind))
            merge.conflicts.append(kind);
        book::CopyDetail(merge.merged, here ? mine : theirs, kind);
    }
    takeUid(merge, mine, theirs);
    return merge;
}

DetailsMerge KeptConflictDetails(const book::ContactDetails& mine,
                                 const book::ContactDetails& overridden) {
    DetailsMerge merge;
    merge.merged = mine;
    for (book::DetailKind kind : book::AllDetailKinds) {
        if (kind != book::DetailKind::Uid && !book::SameDetail(mine, overridden, kind))
            merge.conflicts.append(kind);
    }
    merge.changedHere = merge.changedThere = !merge.conflicts.isEmpty();
    takeUid(merge, mine, overridden);
    return merge;
}

book::ContactDetails SettleConflicts(const DetailsMerge& merge, const book::ContactDetails& theirs,
                                     Side side) {
    book::ContactDetails settled = merge.merged;
    if (side == Side::TakeServers) {
        for (book::DetailKind kind : merge.conflicts)
            book::CopyDetail(settled, theirs, kind);
    }
    return settled;
}

} // namespace cardsync
