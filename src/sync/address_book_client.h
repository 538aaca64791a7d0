// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

// What a sync needs from the server of one address book, whatever protocol it speaks: what
// changed since the last sync, the cards themselves, and writes that happen only over the
// version last seen. Cards travel as vCard text both ways; a protocol with another form of card
// converts in its own client. Every call is asynchronous; its callback runs once, from the
// event loop.

namespace cardsync {

// A card as the address book lists it. The path identifies the card on the server (for
// CardDAV its absolute, percent-encoded path).
struct CardVersion {
    QString path;
    QString etag;
};

struct ServerCard {
    QString path;
    QString etag;
    QByteArray vcard;
};

struct CollectionChanges {
    QString syncToken;          // store it for the next pull; empty when the server has none
    bool complete = false;      // `present` lists every card: any other known card is gone
    QList<CardVersion> present; // new or changed (every card when complete)
    QStringList removed;        // paths of cards removed since the token
};

// The cards that were asked for, and those the server would not hand over (each too large to
// be read, for instance): those are left out of the sync, named by path and reason.
struct FetchedCards {
    QList<ServerCard> cards;
    QList<std::pair<QString, QString>> refused; // path, reason
};

enum class WriteOutcome {
    Written,
    Changed, // the card is no longer the version given (changed or made meanwhile)
};

struct CardWrite {
    WriteOutcome outcome = WriteOutcome::Written;
    QString etag; // the new version's tag when the server gave one
};

class AddressBookClient {
public:
    template <typename Value> using Callback = std::function<void(const book::Made<Value>&)>;

    virtual ~AddressBookClient() = default;

    // What changed since the token; with an empty token, or one the server no longer knows,
    // every card (then `complete`).
    virtual void pullChanges(const QUrl& addressBook, const QString& syncToken,
                             Callback<CollectionChanges> done) = 0;
    // The cards at the given paths. A card gone meanwhile is missing from the answer.
    virtual void fetchCards(const QUrl& addressBook, const QStringList& paths,
                            Callback<FetchedCards> done) = 0;
    // Writes the card over the given version; with an empty etag, only when no card is there.
    virtual void putCard(const QUrl& addressBook, const QString& path, const QByteArray& vcard,
                         const QString& etag, Callback<CardWrite> done) = 0;
    // Deletes the card if it is still the given version. A card already gone counts as deleted.
    virtual void deleteCard(const QUrl& addressBook, const QString& path, const QString& etag,
                            Callback<CardWrite> done) = 0;
    // Where a new card with this UID is put.
    virtual QString pathForNewCard(const QUrl& addressBook, const QString& uid) const = 0;
    // Ends every running call; each callback hears that the sync was cancelled.
    virtual void cancel() = 0;
};

} // namespace cardsync
