// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"
#include "book/result.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QUrl>
#include <array>
#include <optional>

// ContactN.SYNC: a slot's link to one CardDAV address book and, for every linked record, what
// the server held and what both sides agreed on at the last sync: the base of the next merge.
// Always written owner-only, safely like the contact file. The password is never in it.

namespace cardsync {

// Each entry keeps its eleven fields as a list in field order; a twelfth field would change the
// meaning of every list already on disk, so the file's count is pinned here and checked against
// the field table.
constexpr int SidecarFieldCount = 11;

using FieldValues = std::array<QString, book::FieldCount>; // [0] is field 1 (Name)

struct SyncLink {
    QUrl server; // the address the user gave
    QString user;
    QUrl addressBook;    // the linked collection
    QString displayName; // its name when it was linked
    // The slot syncs by itself: when it is opened, after each save and now and then while open.
    bool syncAutomatically = false;
};

struct SyncedCard {
    int record = 0; // the local record number (1 to 500) it is linked to
    QString path;   // the card's path on the server
    QString etag;
    QString uid;
    QByteArray vcard;   // the whole card as last seen on the server
    FieldValues fields; // the eleven fields as last synced
    // The server's card as it was before a push that kept this side over a conflict; kept until
    // the user takes one side, so the server's values are not lost.
    QByteArray overriddenCard;
    std::optional<FieldValues> overriddenFields; // its eleven fields
};

// An entry of the file that could not be read as it stands. Either the whole entry is left out
// (its record is then no longer linked: the next sync pairs it with its card by Name again), or
// only the server's values kept over a conflict are.
struct UnreadEntry {
    int entry = 0;       // its place among the file's cards, from 1
    int record = 0;      // the record it names, when it names one in 1 to 500
    QString path;        // the card it names, when it names one
    QString reason;      // a short phrase for the caller's sentence
    bool leftOut = true; // false: the entry is kept, without the server's kept-aside values
};

struct Sidecar {
    SyncLink link;
    QString syncToken;
    QList<SyncedCard> cards;
    // Cards on the server that found no free record: known, so that an incremental sync still
    // sees them and a record freed later takes the next of them. Their record is 0.
    QList<SyncedCard> leftThere;
    // What ReadSidecar could not take from the file; never written.
    QList<UnreadEntry> unread;

    const SyncedCard* cardForRecord(int record) const;
    const SyncedCard* cardAtPath(const QString& path) const;
};

// A file that is not a sidecar at all (not JSON, another format, no address book) is a failure;
// an entry that cannot be read is not: it is listed in `unread` and the rest is read.
book::Made<Sidecar> ReadSidecar(QIODevice& device);
QByteArray WriteSidecar(const Sidecar& sidecar);

// The slot's sidecar, in one of three states:
// - no file: ok, no value (the slot is not linked);
// - read: ok, a value (whose `unread` lists the entries that could not be read);
// - there but unreadable: a failure whose subject is the path. The file is the slot's link and
//   must not be replaced or removed without telling the user (see SidecarUnreadable).
using LoadedSidecar = book::Made<std::optional<Sidecar>>;
LoadedSidecar LoadSidecar(const QString& path);
// The file exists but could not be read or opened.
inline bool SidecarUnreadable(const LoadedSidecar& loaded) {
    return !loaded.result.ok;
}
// Written through the safe write, owner-only.
book::Result SaveSidecar(const QString& path, const Sidecar& sidecar);

FieldValues FieldsOf(const book::ContactRecord& record);

} // namespace cardsync
