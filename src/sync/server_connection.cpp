// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/server_connection.h"

#include "book/part_library.h"

#include <QCoreApplication>
#include <QTimer>
#include <dlfcn.h>
#include <type_traits>

// A package build names no build folder.
#ifndef DEXMOOR_NETWORK_BUILD_FOLDER
#define DEXMOOR_NETWORK_BUILD_FOLDER ""
#endif

namespace cardsync {

namespace {

// The library's entry points, loaded once at the first need; it stays loaded for the rest of the
// run.
struct NetworkLibrary {
    DexmoorConnectToCardDav connect = nullptr;
    DexmoorOpenSecretStore openSecretStore = nullptr;
    QString failure;

    NetworkLibrary() {
        const book::PartLibrary loaded =
            book::LoadPartLibrary(DEXMOOR_NETWORK_LIBRARY, DEXMOOR_NETWORK_BUILD_FOLDER,
                                  DEXMOOR_NETWORK_LIBRARY_FROM_PROGRAM);
        void* library = loaded.handle;
        if (!library) {
            failure = QCoreApplication::translate("ServerConnection",
                                                  "the network part of Dexmoor cannot "
                                                  "be loaded (%1)")
                          .arg(loaded.failure);
            return;
        }
        connect = reinterpret_cast<DexmoorConnectToCardDav>(
            ::dlsym(library, "dexmoor_connect_to_carddav"));
        openSecretStore =
            reinterpret_cast<DexmoorOpenSecretStore>(::dlsym(library, "dexmoor_open_secret_store"));
        if (!connect || !openSecretStore)
            failure = QCoreApplication::translate("ServerConnection",
                                                  "the network part of Dexmoor is not "
                                                  "the one this program was built with");
    }
};

const NetworkLibrary& networkLibrary() {
    static const NetworkLibrary loaded;
    return loaded;
}

// Calls `done` with the failure from the event loop, as every answer comes.
template <typename Done> void failLater(Done done, const QString& reason) {
    QTimer::singleShot(0, [done = std::move(done), reason] {
        if constexpr (std::is_invocable_v<Done, const book::Result&>)
            done(book::Result::failure(reason));
        else
            done({{}, book::Result::failure(reason)});
    });
}

// Where the library cannot be loaded: every call answers with why.
class UnloadedConnection : public ServerConnection {
public:
    explicit UnloadedConnection(QString reason) : reason(std::move(reason)) {}

    QUrl serverUrlFromText(const QString& text) const override { return QUrl(text.trimmed()); }
    book::Result checkTransport(const QUrl&) const override {
        return book::Result::failure(reason);
    }
    void setAccount(const Account&) override {}
    void setConfirmRedirect(DavTransport::ConfirmRedirect) override {}
    void allowOrigin(const QUrl&) override {}
    void discoverAddressBooks(Callback<QList<AddressBookInfo>> done) override {
        failLater(std::move(done), reason);
    }
    void pullChanges(const QUrl&, const QString&, Callback<CollectionChanges> done) override {
        failLater(std::move(done), reason);
    }
    void fetchCards(const QUrl&, const QStringList&, Callback<FetchedCards> done) override {
        failLater(std::move(done), reason);
    }
    void putCard(const QUrl&, const QString&, const QByteArray&, const QString&,
                 Callback<CardWrite> done) override {
        failLater(std::move(done), reason);
    }
    void deleteCard(const QUrl&, const QString&, const QString&,
                    Callback<CardWrite> done) override {
        failLater(std::move(done), reason);
    }
    QString pathForNewCard(const QUrl&, const QString&) const override { return {}; }
    void cancel() override {}

private:
    QString reason;
};

class UnloadedSecretStore : public Credentials {
public:
    explicit UnloadedSecretStore(QString reason) : reason(std::move(reason)) {}
    void readPassword(const QString&,
                      std::function<void(const book::Made<QString>&)> done) override {
        failLater(std::move(done), reason);
    }
    void writePassword(const QString&, const QString&,
                       std::function<void(const book::Result&)> done) override {
        failLater(std::move(done), reason);
    }
    void removePassword(const QString&, std::function<void(const book::Result&)> done) override {
        failLater(std::move(done), reason);
    }

private:
    QString reason;
};

} // namespace

std::unique_ptr<ServerConnection> ConnectToCardDav() {
    const NetworkLibrary& library = networkLibrary();
    if (!library.failure.isEmpty())
        return std::make_unique<UnloadedConnection>(library.failure);
    return std::unique_ptr<ServerConnection>(library.connect());
}

DesktopSecretStore::DesktopSecretStore() = default;
DesktopSecretStore::~DesktopSecretStore() = default;

Credentials& DesktopSecretStore::store() {
    if (!loaded) {
        const NetworkLibrary& library = networkLibrary();
        if (library.failure.isEmpty())
            loaded.reset(library.openSecretStore());
        else
            loaded = std::make_unique<UnloadedSecretStore>(library.failure);
    }
    return *loaded;
}

void DesktopSecretStore::readPassword(const QString& key,
                                      std::function<void(const book::Made<QString>&)> done) {
    store().readPassword(key, std::move(done));
}

void DesktopSecretStore::writePassword(const QString& key, const QString& password,
                                       std::function<void(const book::Result&)> done) {
    store().writePassword(key, password, std::move(done));
}

void DesktopSecretStore::removePassword(const QString& key,
                                        std::function<void(const book::Result&)> done) {
    store().removePassword(key, std::move(done));
}

} // namespace cardsync
