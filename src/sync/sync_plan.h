// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"
#include "sync/merge.h"
#include "sync/sidecar.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// What one sync does to each contact, worked out before anything is sent or changed, so the
// preview can show it and the user can settle conflicts. Pure: no network, no files.

namespace cardsync {

// A card on the server after the pull, with its eleven fields as Dexmoor reads them.
struct ServerCardState {
    QString path;
    QString etag;
    QString uid;
    QByteArray vcard;
    FieldValues fields;
    book::ContactDetails details;
};

enum class Step {
    Unchanged,
    Receive,     // new on the server: into a free record
    UpdateHere,  // changed on the server only
    Send,        // new here: a new card on the server
    SendChange,  // changed here only
    MergeBoth,   // changed on both sides in different fields: both get the merge
    Conflict,    // a field changed on both sides to different values (or a conflict kept before)
    DeleteHere,  // removed on the server, unchanged here
    DeleteThere, // removed here, unchanged on the server
    RestoreHere, // removed here but changed on the server: the change wins, it comes back
    SendAgain,   // removed on the server but changed here: made again there
    Forget,      // removed on both sides
    LeftThere,   // on the server but not taken: no free record, or no name to list it by
    NotFetched,  // the server would not hand the card over (too large): left as it was
};

struct PlannedContact {
    Step step = Step::Unchanged;
    int record = 0; // the local record; 0 when there is none
    QString path;   // the card on the server; empty for a new one until it is placed
    QString etag;   // the version a write must meet; empty: the card must not exist yet
    QString uid;
    QByteArray serverCard; // the card every unmapped property is kept from
    FieldValues base;
    FieldValues mine;
    FieldValues theirs;       // the other side of a conflict; otherwise what the server holds
    FieldValues serverFields; // what the server holds now
    FieldMerge merge;
    // The details likewise: as the card last synced holds them, here, the other side of a
    // conflict (otherwise what the server holds), and what the server holds now.
    book::ContactDetails baseDetails;
    book::ContactDetails mineDetails;
    book::ContactDetails theirsDetails;
    book::ContactDetails serverDetails;
    DetailsMerge detailsMerge;
    Side side = Side::Undecided;
    bool keptConflict = false;  // the server's values were kept aside at an earlier sync
    bool matchedByName = false; // a contact here and a card there paired by Name, not by link
    // A deletion there whose record a card from the server takes in this sync: should the card
    // turn out changed there meanwhile, it stays there (LeftThere) instead of coming back.
    bool recordTaken = false;
    bool leftBefore = false;   // a card that was left on the server at the last sync
    QByteArray overriddenCard; // the server's card kept aside, carried to the next sidecar
    std::optional<FieldValues> overriddenFields;

    // The eleven fields both sides hold after the sync.
    FieldValues result() const;
    // The details this side holds after the sync, with the UID of the card on the server.
    book::ContactDetails resultDetails() const;
    bool changesHere() const;
    bool changesThere() const;
    // The conflict is kept to be asked again (the user took no side).
    bool conflictStaysOpen() const { return step == Step::Conflict && side == Side::Undecided; }
};

struct SyncPlan {
    QList<PlannedContact> contacts;
    bool firstSync = false;

    int count(Step step) const;
    // The first sync of a slot that holds contacts, and any sync with conflicts, deletions,
    // cards newly left on the server or a card left before that now comes in, is shown before
    // anything happens.
    bool needsPreview(const book::ContactTable& table) const;
};

// Every card on the server, linked or not, is in `server` except those it would not hand over
// (`notFetched`, by path). A record free here, or freed by a deletion in this sync, takes the
// next card that is not linked yet.
SyncPlan PlanSync(const book::ContactTable& table, const Sidecar& sidecar,
                  const QList<ServerCardState>& server, const QStringList& notFetched = {});

// Plans a contact again against a newer version of its card on the server (the card changed
// between the pull and the write). Without a card, it was deleted there meanwhile.
void Remerge(PlannedContact& contact, const ServerCardState* newer);

// Carries out the plan's changes to this slot's records.
void ApplyHere(const SyncPlan& plan, book::ContactTable& table);

} // namespace cardsync
