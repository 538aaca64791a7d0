// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/result.h"
#include "sync/address_book_client.h"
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
// Every call is asynchronous; its callback runs once, from the event loop. Discovery belongs to
// linking; a sync sees this client as an AddressBookClient.

namespace cardsync {

struct AddressBookInfo {
    QUrl url;
    QString displayName; // the collection's display name, or its last path segment
};

class CardDavClient : public QObject, public AddressBookClient {
    Q_OBJECT

public:
    explicit CardDavClient(QNetworkAccessManager& network, QObject* parent = nullptr);

    DavTransport& transport() { return http; }
    void setAccount(const Account& account) { http.setAccount(account); }

    // /.well-known/carddav, then current-user-principal and addressbook-home-set, then the
    // address books in the home set.
    void discoverAddressBooks(Callback<QList<AddressBookInfo>> done);
    // What changed since the token: a sync-collection REPORT; with a token the server no longer
    // knows, or no sync support, every card with its ETag.
    // After a fallback to every card, the listing brings a fresh token where the server gives
    // one, so that the next pull is incremental again.
    void pullChanges(const QUrl& addressBook, const QString& syncToken,
                     Callback<CollectionChanges> done) override;
    // The cards at the given paths, by addressbook-multiget, fewer at a time when an answer is
    // too large; a single card too large to read is refused and the others are fetched.
    void fetchCards(const QUrl& addressBook, const QStringList& paths,
                    Callback<FetchedCards> done) override;
    // PUT with If-Match: etag; with an empty etag, If-None-Match: * (a new card). A 412 is
    // WriteOutcome::Changed.
    void putCard(const QUrl& addressBook, const QString& path, const QByteArray& vcard,
                 const QString& etag, Callback<CardWrite> done) override;
    // DELETE with If-Match: etag.
    void deleteCard(const QUrl& addressBook, const QString& path, const QString& etag,
                    Callback<CardWrite> done) override;
    // <collection path><percent-encoded UID>.vcf
    QString pathForNewCard(const QUrl& addressBook, const QString& uid) const override;
    void cancel() override { http.cancel(); }

private:
    void propfind(const QUrl& url, int depth, const QByteArray& body,
                  std::function<void(const book::Made<Multistatus>&, const QUrl&)> done);
    void findHomeSet(const QUrl& principal, Callback<QList<AddressBookInfo>> done);
    void listAddressBooks(const QUrl& homeSet, Callback<QList<AddressBookInfo>> done);
    void syncCollection(const QUrl& addressBook, const QString& syncToken, CollectionChanges sofar,
                        int roundsLeft, Callback<CollectionChanges> done);
    void listCollection(const QUrl& addressBook, Callback<CollectionChanges> done);
    void fetchBatch(const QUrl& addressBook, QStringList paths, int batchSize, FetchedCards sofar,
                    Callback<FetchedCards> done);

    DavTransport http;
};

// The failure an HTTP status stands for, in words for the user's sentence.
book::Result StatusFailure(const HttpAnswer& answer);
// The absolute path an href names, relative to where the answer came from.
QString CardPath(const QUrl& base, const QString& href);

} // namespace cardsync
