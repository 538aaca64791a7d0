// SPDX-License-Identifier: GPL-3.0-or-later
// The entry points of libdexmoor-network: a CardDAV connection over Qt Network, and the secret
// store through QtKeychain. The program loads this library at their first use
// (server_connection.cpp).
#include "sync/carddav_client.h"
#include "sync/keychain_credentials.h"
#include "sync/server_connection.h"

#include <QNetworkAccessManager>
#include <memory>

namespace {

using namespace cardsync;

class CardDavConnection : public ServerConnection {
public:
    CardDavConnection()
        : network(std::make_unique<QNetworkAccessManager>()),
          client(std::make_unique<CardDavClient>(*network)) {}

    QUrl serverUrlFromText(const QString& text) const override { return ServerUrlFromText(text); }
    book::Result checkTransport(const QUrl& url) const override { return CheckTransport(url); }
    void setAccount(const Account& account) override { client->setAccount(account); }
    void setConfirmRedirect(DavTransport::ConfirmRedirect confirm) override {
        client->transport().setConfirmRedirect(std::move(confirm));
    }
    void allowOrigin(const QUrl& url) override { client->transport().allowOrigin(url); }
    void discoverAddressBooks(Callback<QList<AddressBookInfo>> done) override {
        client->discoverAddressBooks(std::move(done));
    }
    void pullChanges(const QUrl& addressBook, const QString& syncToken,
                     Callback<CollectionChanges> done) override {
        client->pullChanges(addressBook, syncToken, std::move(done));
    }
    void fetchCards(const QUrl& addressBook, const QStringList& paths,
                    Callback<FetchedCards> done) override {
        client->fetchCards(addressBook, paths, std::move(done));
    }
    void putCard(const QUrl& addressBook, const QString& path, const QByteArray& vcard,
                 const QString& etag, Callback<CardWrite> done) override {
        client->putCard(addressBook, path, vcard, etag, std::move(done));
    }
    void deleteCard(const QUrl& addressBook, const QString& path, const QString& etag,
                    Callback<CardWrite> done) override {
        client->deleteCard(addressBook, path, etag, std::move(done));
    }
    QString pathForNewCard(const QUrl& addressBook, const QString& uid) const override {
        return client->pathForNewCard(addressBook, uid);
    }
    void cancel() override { client->cancel(); }

private:
    std::unique_ptr<QNetworkAccessManager> network;
    std::unique_ptr<CardDavClient> client;
};

} // namespace

extern "C" Q_DECL_EXPORT cardsync::ServerConnection* dexmoor_connect_to_carddav() {
    return new CardDavConnection;
}

extern "C" Q_DECL_EXPORT cardsync::Credentials* dexmoor_open_secret_store() {
    return new cardsync::KeychainCredentials;
}
