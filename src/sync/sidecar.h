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

using FieldValues = std::array<QString, book::FieldCount>; // [0] is field 1 (Name)

struct SyncLink {
    QUrl server; // the address the user gave
    QString user;
    QUrl addressBook;    // the linked collection
    QString displayName; // its name when it was linked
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

struct Sidecar {
    SyncLink link;
    QString syncToken;
    QList<SyncedCard> cards;

    const SyncedCard* cardForRecord(int record) const;
    const SyncedCard* cardAtPath(const QString& path) const;
};

book::Made<Sidecar> ReadSidecar(QIODevice& device);
QByteArray WriteSidecar(const Sidecar& sidecar);

// The slot's sidecar, or none when the slot is not linked (no file).
book::Made<std::optional<Sidecar>> LoadSidecar(const QString& path);
// Written through the safe write, owner-only.
book::Result SaveSidecar(const QString& path, const Sidecar& sidecar);

FieldValues FieldsOf(const book::ContactRecord& record);

} // namespace cardsync
