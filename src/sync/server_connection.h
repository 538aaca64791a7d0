// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sync/address_book_client.h"
#include "sync/carddav_client.h"
#include "sync/credentials.h"

#include <QList>
#include <QUrl>
#include <memory>

// What linking and syncing ask of a CardDAV server and of the desktop's secret store. Both are
// reached through a library of their own (libdexmoor-network: Qt Network, QtKeychain and what
// they pull in), loaded at the first link, sync or password to store: a start that syncs nothing
// loads none of it. Where the library cannot be loaded, every call answers with that failure.

namespace cardsync {

class ServerConnection : public AddressBookClient {
public:
    // The server's address as typed (dav_transport.h), and whether it may be used.
    virtual QUrl serverUrlFromText(const QString& text) const = 0;
    virtual book::Result checkTransport(const QUrl& url) const = 0;
    virtual void setAccount(const Account& account) = 0;
    // Asked before a redirect to another server is followed.
    virtual void setConfirmRedirect(DavTransport::ConfirmRedirect confirm) = 0;
    // A server the sync may be sent to without asking (the linked address book's).
    virtual void allowOrigin(const QUrl& url) = 0;
    virtual void discoverAddressBooks(Callback<QList<AddressBookInfo>> done) = 0;
};

// A connection of its own; deleting it ends its calls, which then answer nothing.
std::unique_ptr<ServerConnection> ConnectToCardDav();

// The desktop's secret store, loaded at its first use.
class DesktopSecretStore : public Credentials {
public:
    DesktopSecretStore();
    ~DesktopSecretStore() override;
    void readPassword(const QString& key,
                      std::function<void(const book::Made<QString>&)> done) override;
    void writePassword(const QString& key, const QString& password,
                       std::function<void(const book::Result&)> done) override;
    void removePassword(const QString& key, std::function<void(const book::Result&)> done) override;

private:
    Credentials& store();
    std::unique_ptr<Credentials> loaded;
};

} // namespace cardsync

// What the library gives: made with new, owned by the caller.
extern "C" {
using DexmoorConnectToCardDav = cardsync::ServerConnection* (*)();
using DexmoorOpenSecretStore = cardsync::Credentials* (*)();
}
