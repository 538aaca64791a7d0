// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/dav_transport.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace cardsync {

namespace {

constexpr int MaxRedirects = 5;

bool isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool sameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(a.scheme() == QLatin1String("https") ? 443 : 80) ==
               b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

book::Result failure(const QString& reason, const QUrl& url) {
    return book::Result::failure(reason, 0, url.toDisplayString(QUrl::RemoveUserInfo));
}

// Moves what the reply holds into the body, up to `most` bytes in all, 64 KiB at a time. The
// body never grows past `most`, and no copy of a large part of the answer is made on the way,
// so an answer refused at the limit costs about the limit in memory (it cost about twice that
// when each read made its own copy and the body grew in doublings past the limit).
void appendUpTo(QNetworkReply& reply, QByteArray& body, qint64 most) {
    constexpr qint64 Step = 64 * 1024;
    while (body.size() < most && reply.bytesAvailable() > 0) {
        const qint64 wanted = std::min({Step, reply.bytesAvailable(), most - body.size()});
        if (body.capacity() < body.size() + wanted && body.size() + wanted > Step * 16) {
            // Grown in doublings as usual, but never past the limit.
            body.reserve(std::min<qint64>(
                most, std::max<qint64>(body.capacity() * 2, body.size() + wanted)));
        }
        const qsizetype at = body.size();
        body.resize(at + wanted);
        const qint64 got = reply.read(body.data() + at, wanted);
        body.resize(at + std::max<qint64>(got, 0));
        if (got <= 0) {
            break;
        }
    }
}

// "2 minutes", "1.5 seconds": a duration for the user's sentence.
QString durationText(int milliseconds) {
    if (milliseconds >= 60000 && milliseconds % 60000 == 0) {
        const int minutes = milliseconds / 60000;
        return minutes == 1
                   ? QCoreApplication::translate("DavTransport", "1 minute")
                   : QCoreApplication::translate("DavTransport", "%n minutes", nullptr, minutes);
    }
    if (milliseconds == 1000) {
        return QCoreApplication::translate("DavTransport", "1 second");
    }
    //: %1 is a number of seconds that may have a fraction ("1.5")
    return QCoreApplication::translate("DavTransport", "%1 seconds")
        .arg(QLocale().toString(milliseconds / 1000.0));
}

// What went wrong below HTTP, in words for the user's sentence. `answered`: an HTTP status had
// arrived before the failure.
QString networkReason(QNetworkReply::NetworkError error, const QString& qtText, bool answered,
                      int timeoutMs) {
    switch (error) {
    case QNetworkReply::RemoteHostClosedError:
        if (answered) {
            return QCoreApplication::translate(
                "DavTransport", "the server closed the connection before its answer was "
                                "complete");
        }
        return QCoreApplication::translate("DavTransport",
                                           "the server closed the connection without answering");
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
        return QCoreApplication::translate("DavTransport", "the server could not be reached (%1)")
            .arg(qtText);
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return QCoreApplication::translate("DavTransport", "the server sent nothing for %1")
            .arg(durationText(timeoutMs));
    default:
        return QCoreApplication::translate("DavTransport", "the connection failed (%1)")
            .arg(qtText);
    }
}

// Errors of the connection itself (network, proxy, a broken HTTP stream), as opposed to an
// HTTP status.
bool isTransferError(QNetworkReply::NetworkError error) {
    return (error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) ||
           error == QNetworkReply::ProtocolFailure;
}

} // namespace

QUrl ServerUrlFromText(const QString& text) {
    const QString trimmed = text.trimmed();
    QUrl url = QUrl::fromUserInput(trimmed);
    if (!trimmed.contains(QLatin1String("://"))) {
        url.setScheme(QStringLiteral("https"));
    }
    if (url.path().isEmpty()) {
        url.setPath(QStringLiteral("/"));
    }
    return url;
}

book::Result CheckTransport(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) {
        return failure(QCoreApplication::translate("DavTransport", "this is not a server address"),
                       url);
    }
    if (url.scheme() == QLatin1String("https")) {
        return book::Result::success();
    }
    if (url.scheme() == QLatin1String("http")) {
        if (isLoopbackHost(url.host())) {
            return book::Result::success();
        }
        return failure(QCoreApplication::translate(
                           "DavTransport", "plain http is accepted only for this computer itself; "
                                           "use an https address"),
                       url);
    }
    return failure(QCoreApplication::translate("DavTransport", "only https addresses are accepted"),
                   url);
}

DavTransport::DavTransport(QNetworkAccessManager& network, QObject* parent)
    : QObject(parent), network(network) {}

DavTransport::~DavTransport() {
    for (const QPointer<QNetworkReply>& reply : std::as_const(running)) {
        if (reply) {
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
    }
}

void DavTransport::send(const Request& request, Callback done) {
    start(request, std::move(done), MaxRedirects);
}

void DavTransport::cancel() {
    const auto replies = running;
    for (const QPointer<QNetworkReply>& reply : replies) {
        if (reply) {
            reply->setProperty("dexmoorAbortReason", QCoreApplication::translate(
                                                         "DavTransport", "the sync was cancelled"));
            reply->abort();
        }
    }
}

bool DavTransport::mayContact(const QUrl& url) {
    if (sameOrigin(url, account.server)) {
        return true;
    }
    for (const QUrl& allowed : std::as_const(allowedOrigins)) {
        if (sameOrigin(url, allowed)) {
            return true;
        }
    }
    if (confirmRedirect && confirmRedirect(account.server, url)) {
        allowedOrigins.append(url);
        return true;
    }
    return false;
}

void DavTransport::start(Request request, Callback done, int redirectsLeft) {
    book::Result allowed = CheckTransport(request.url);
    // The user name and password go to the account's server only, whether a redirect or an
    // address in an answer leads elsewhere, unless the user lets them.
    if (allowed && !mayContact(request.url)) {
        allowed = failure(QCoreApplication::translate(
                              "DavTransport", "the server sent Dexmoor on to another host (%1), "
                                              "which was refused")
                              .arg(request.url.toDisplayString(QUrl::RemoveUserInfo)),
                          request.url);
    }
    if (!allowed) {
        HttpAnswer answer;
        answer.url = request.url;
        answer.result = allowed;
        done(answer);
        return;
    }
    QNetworkRequest http(request.url);
    http.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                      QNetworkRequest::ManualRedirectPolicy);
    http.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    http.setTransferTimeout(timeoutMs);
    const QByteArray credentials = (account.user + QLatin1Char(':') + account.password).toUtf8();
    http.setRawHeader("Authorization", "Basic " + credentials.toBase64());
    if (!request.contentType.isEmpty()) {
        http.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
    }
    for (const auto& [name, value] : std::as_const(request.headers)) {
        http.setRawHeader(name, value);
    }

    QNetworkReply* reply = network.sendCustomRequest(http, request.verb, request.body);
    running.append(reply);
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [reply, ms = deadlineMs]() {
        reply->setProperty("dexmoorAbortReason",
                           QCoreApplication::translate(
                               "DavTransport", "the server did not complete its answer within %1")
                               .arg(durationText(ms)));
        reply->abort();
    });
    deadline->start(deadlineMs);
    auto body = std::make_shared<QByteArray>();
    auto sslReasons = std::make_shared<QStringList>();
    const qint64 limit = responseLimit;
    auto overLimit = [reply, limit]() {
        reply->setProperty("dexmoorAbortReason",
                           QCoreApplication::translate(
                               "DavTransport", "the server's answer is larger than %1, more than "
                                               "Dexmoor reads")
                               .arg(QLocale().formattedDataSize(limit)));
        reply->setProperty("dexmoorTooLarge", true);
        reply->abort();
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, limit, overLimit]() {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > limit) {
            overLimit();
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, [reply, body, limit, overLimit]() {
        if (body->size() <= limit) {
            appendUpTo(*reply, *body, limit + 1);
        }
        if (body->size() > limit) {
            overLimit();
        }
    });
    connect(reply, &QNetworkReply::sslErrors, this, [sslReasons](const QList<QSslError>& errors) {
        for (const QSslError& error : errors) {
            sslReasons->append(error.errorString());
        }
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, request, done, redirectsLeft, body, sslReasons, limit]() {
                running.removeAll(reply);
                reply->deleteLater();
                if (body->size() <= limit) {
                    appendUpTo(*reply, *body, limit + 1);
                }
                HttpAnswer answer;
                answer.url = request.url;
                answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                answer.reasonPhrase =
                    reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
                answer.etag = reply->rawHeader("ETag");
                answer.tooLarge = reply->property("dexmoorTooLarge").toBool();
                const QString abortReason = reply->property("dexmoorAbortReason").toString();
                if (!abortReason.isEmpty()) {
                    answer.result = failure(abortReason, request.url);
                    done(answer);
                    return;
                }
                if (body->size() > limit) {
                    answer.tooLarge = true;
                    answer.result = failure(QCoreApplication::translate(
                                                "DavTransport", "the server's answer is too large"),
                                            request.url);
                    done(answer);
                    return;
                }
                if (!sslReasons->isEmpty()) {
                    answer.result =
                        failure(QCoreApplication::translate(
                                    "DavTransport", "the server's certificate was refused (%1)")
                                    .arg(sslReasons->join(QStringLiteral("; "))),
                                request.url);
                    done(answer);
                    return;
                }
                // Also after a status arrived: a 207 whose body was cut off is not an answer.
                if (answer.status == 0 || isTransferError(reply->error())) {
                    answer.result = failure(networkReason(reply->error(), reply->errorString(),
                                                          answer.status != 0, timeoutMs),
                                            request.url);
                    done(answer);
                    return;
                }
                const bool redirect = answer.status == 301 || answer.status == 302 ||
                                      answer.status == 307 || answer.status == 308;
                if (!redirect) {
                    answer.body = std::move(*body);
                    done(answer);
                    return;
                }
                const QUrl target = request.url.resolved(
                    QUrl::fromEncoded(reply->rawHeader("Location"), QUrl::StrictMode));
                if (redirectsLeft <= 0 || !target.isValid()) {
                    answer.result = failure(QCoreApplication::translate(
                                                "DavTransport", "the server redirects too often or "
                                                                "to no valid address"),
                                            request.url);
                    done(answer);
                    return;
                }
                // start() asks before the credentials go to another host.
                Request next = request;
                next.url = target;
                start(next, done, redirectsLeft - 1);
            });
}

} // namespace cardsync
