// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <utility>

// A real Radicale for one test: its own config, storage folder and htpasswd user, on a free
// port of 127.0.0.1. It is stopped by stop() or, at the latest, by the destructor, so a failing
// test leaves no server behind. raw() talks to it as a second client would.

class RadicaleServer {
public:
    RadicaleServer();
    ~RadicaleServer();
    RadicaleServer(const RadicaleServer&) = delete;
    RadicaleServer& operator=(const RadicaleServer&) = delete;

    // Starts the server (again, on the same port and storage after a stop) and waits until it
    // answers; false with error() when it did not come up.
    bool start();
    void stop();
    QString error() const { return problem; }

    QUrl url() const;
    QString user() const { return QStringLiteral("alice"); }
    QString password() const { return QStringLiteral("looking-glass-7"); }
    // http://127.0.0.1:port/alice/<name>/
    QUrl addressBookUrl(const QString& name) const;

    struct Answer {
        int status = 0;
        QByteArray body;
        QByteArray etag;
    };
    // One blocking request as the test user, waiting in an event loop.
    Answer raw(const QByteArray& verb, const QUrl& url, const QByteArray& body = {},
               const QList<std::pair<QByteArray, QByteArray>>& headers = {}) const;
    // An address book made by an extended MKCOL.
    bool makeAddressBook(const QString& name, const QString& displayName);
    // A card stored by a second client; its ETag, empty on failure.
    QByteArray putCard(const QString& book, const QString& fileName, const QByteArray& vcard);
    // The card as the server keeps it now.
    QByteArray card(const QString& book, const QString& fileName) const;
    // Every card's file name in the address book, as the server lists them.
    QStringList cardNames(const QString& book) const;
    // Makes the server forget every sync token it handed out for the address book.
    bool forgetSyncTokens(const QString& book);

private:
    QTemporaryDir folder;
    QProcess process;
    quint16 port = 0;
    QString problem;
};
