#pragma once

#include "book/result.h"
#include "sync/dav_transport.h"
#include "sync/webdav_xml.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

// The CardDAV conversation: find the user's address books, learn what changed in one, fetch
// cards, and write or delete a card only when it is still the version Dexmoor last saw.
// Every call is asynchronous; its callback runs once, from the event loop.

namespace cardsync {

struct AddressBookInfo {
    QUrl url;
    QString displayName; // the collection's display name, or its last path segment
};

// A card as the collection lists it. The path is the card's absolute, percent-encoded path
// on the server; it identifies the card.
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

enum class WriteOutcome {
    Written,
    Changed, // 412: the card is no longer the version given (changed or made meanwhile)
};

struct CardWrite {
    WriteOutcome outcome = WriteOutcome::Written;
    QString etag; // the new ETag when the server gave one
};

class CardDavClient : public QObject {
    Q_OBJECT

public:
    template <typename Value> using Callback = std::function<void(const book::Made<Value>&)>;

    explicit CardDavClient(QNetworkAccessManager& network, QObject* parent = nullptr);

    DavTransport& transport() { return http; }
    void setAccount(const Account& account) { http.setAccount(account); }

    // /.well-known/carddav, then current-user-principal and addressbook-home-set, then the
    // address books in the home set.
    void discoverAddressBooks(Callback<QList<AddressBookInfo>> done);
    // What changed since the token: a sync-collection REPORT; with a token the server no longer
    // knows, or no sync support, every card with its ETag.
    void pullChanges(const QUrl& addressBook, const QString& syncToken,
                     Callback<CollectionChanges> done);
    // The cards at the given paths, by addressbook-multiget. A card gone meanwhile is missing
    // from the answer.
    void fetchCards(const QUrl& addressBook, const QStringList& paths,
                    Callback<QList<ServerCard>> done);
    // PUT with If-Match: etag; with an empty etag, If-None-Match: * (a new card).
    void putCard(const QUrl& addressBook, const QString& path, const QByteArray& vcard,
                 const QString& etag, Callback<CardWrite> done);
    // DELETE with If-Match: etag. A card already gone counts as deleted.
    void deleteCard(const QUrl& addressBook, const QString& path, const QString& etag,
                    Callback<CardWrite> done);
    void cancel() { http.cancel(); }

private:
    void propfind(const QUrl& url, int depth, const QByteArray& body,
                  std::function<void(const book::Made<Multistatus>&, const QUrl&)> done);
    void findHomeSet(const QUrl& principal, Callback<QList<AddressBookInfo>> done);
    void listAddressBooks(const QUrl& homeSet, Callback<QList<AddressBookInfo>> done);
    void syncCollection(const QUrl& addressBook, const QString& syncToken, CollectionChanges sofar,
                        int roundsLeft, Callback<CollectionChanges> done);
    void listCollection(const QUrl& addressBook, Callback<CollectionChanges> done);
    void fetchBatch(const QUrl& addressBook, QStringList paths, int batchSize,
                    QList<ServerCard> sofar, Callback<QList<ServerCard>> done);

    DavTransport http;
};

// The failure an HTTP status stands for, in words for the user's sentence.
book::Result StatusFailure(const HttpAnswer& answer);
// The absolute path an href names, relative to where the answer came from.
QString CardPath(const QUrl& base, const QString& href);

} // namespace cardsync
