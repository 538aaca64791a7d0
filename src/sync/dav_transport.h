// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/result.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// HTTP for the CardDAV client: the account's credentials on every request, redirects followed
// by hand (another host only when the user confirms), no answer body read past a limit,
// certificates verified as Qt verifies them, plain http only to this machine, and every request
// ended after 30 seconds of silence or 2 minutes in all.

namespace cardsync {

struct Account {
    QUrl server; // what the user typed, made absolute (https:// when no scheme was given)
    QString user;
    QString password; // held in memory only while the link or a sync runs
};

struct HttpAnswer {
    book::Result result; // a failure when no HTTP answer came (network, limit, redirect, TLS)
    int status = 0;
    QString reasonPhrase;
    QByteArray body;
    QByteArray etag;       // the ETag header, quotes kept
    QUrl url;              // where the answer finally came from, after redirects
    bool tooLarge = false; // the answer was cut off at the response limit
};

// The server address as typed, made a URL: "dav.example.org" -> https://dav.example.org/.
QUrl ServerUrlFromText(const QString& text);
// Plain http is accepted only to a loopback address; https always; nothing else.
book::Result CheckTransport(const QUrl& url);

class DavTransport : public QObject {
    Q_OBJECT

public:
    using Callback = std::function<void(const HttpAnswer&)>;
    // Asked when a redirect leads to another host; true lets it through.
    using ConfirmRedirect = std::function<bool(const QUrl& from, const QUrl& to)>;

    explicit DavTransport(QNetworkAccessManager& network, QObject* parent = nullptr);
    ~DavTransport() override;

    void setAccount(const Account& account) {
        this->account = account;
        allowedOrigins.clear();
    }
    // Requests may go to this URL's host as well as to the account's server.
    void allowOrigin(const QUrl& url) { allowedOrigins.append(url); }
    const Account& currentAccount() const { return account; }
    void setConfirmRedirect(ConfirmRedirect confirm) { confirmRedirect = std::move(confirm); }
    // No answer body larger than this is read; such an answer is a failure.
    void setResponseLimit(qint64 bytes) { responseLimit = bytes; }
    // A request whose server sends nothing for this long fails.
    void setTimeout(int milliseconds) { timeoutMs = milliseconds; }
    // A request whose answer is not complete this long after it was sent fails, however the
    // server trickles it.
    void setDeadline(int milliseconds) { deadlineMs = milliseconds; }

    struct Request {
        QByteArray verb;
        QUrl url;
        QByteArray body;
        QByteArray contentType;
        QList<std::pair<QByteArray, QByteArray>> headers;
    };
    void send(const Request& request, Callback done);
    // Ends every running request; each callback hears that the sync was cancelled.
    void cancel();
    bool busy() const { return !running.isEmpty(); }

private:
    void start(Request request, Callback done, int redirectsLeft);
    bool mayContact(const QUrl& url);
    void finish(QNetworkReply* reply, const Request& request, const Callback& done,
                int redirectsLeft);

    QNetworkAccessManager& network;
    Account account;
    ConfirmRedirect confirmRedirect;
    QList<QUrl> allowedOrigins; // other hosts the user let the credentials go to
    qint64 responseLimit = 32 * 1024 * 1024;
    int timeoutMs = 30000;
    int deadlineMs = 2 * 60 * 1000;
    QList<QPointer<QNetworkReply>> running;
};

} // namespace cardsync
