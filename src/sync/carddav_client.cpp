// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/carddav_client.h"

#include "sync/failed.h"

#include <QCoreApplication>

namespace cardsync {

namespace {

constexpr int MultigetBatch = 100;
constexpr int MaxSyncRounds = 50; // a server that truncates its answer is asked again this often

template <typename Value> book::Made<Value> made(Value value) {
    book::Made<Value> result;
    result.value = std::move(value);
    return result;
}

QByteArray quotedEtagHeader(const QString& etag) {
    return etag.toUtf8();
}

bool isMultistatus(const HttpAnswer& answer) {
    return answer.result && answer.status == 207;
}

// A short reason from an error answer's body, when it reads as text.
QString bodyReason(const QByteArray& body) {
    QString text = QString::fromUtf8(body.left(2000)).simplified();
    if (text.startsWith(QLatin1Char('<'))) {
        return {};
    }
    if (text.size() > 200) {
        text = text.left(200) + QStringLiteral("...");
    }
    return text;
}

// The answer's multi-status; a failure names the address it came from.
// A reason that names the answer's status and phrase ("404 Not Found"), with what the server
// said besides when it said anything: `plain` has %1 and %2, `withWords` %3 as well.
QString statusReason(const HttpAnswer& answer, const char* plain, const char* withWords) {
    const QString status = QString::number(answer.status);
    const QString words = bodyReason(answer.body);
    return words.isEmpty() ? QCoreApplication::translate("CardDavClient", plain)
                                 .arg(status, answer.reasonPhrase)
                           : QCoreApplication::translate("CardDavClient", withWords)
                                 .arg(status, answer.reasonPhrase, words);
}

book::Made<Multistatus> parseAnswer(const HttpAnswer& answer) {
    book::Made<Multistatus> parsed = ParseMultistatus(answer.body);
    if (!parsed) {
        parsed.result.subject = answer.url.toDisplayString(QUrl::RemoveUserInfo);
    }
    return parsed;
}

QString displayNameOr(const DavResponse& response, const QUrl& url) {
    if (!response.displayName.isEmpty()) {
        return response.displayName;
    }
    const QStringList segments = url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return segments.isEmpty() ? url.toDisplayString() : segments.last();
}

} // namespace

book::Result StatusFailure(const HttpAnswer& answer) {
    if (!answer.result) {
        return answer.result;
    }
    const QString subject = answer.url.toDisplayString(QUrl::RemoveUserInfo);
    QString reason;
    switch (answer.status) {
    case 401:
        reason = QCoreApplication::translate("CardDavClient",
                                             "the server did not accept the user name or password");
        break;
    case 403:
        reason = QCoreApplication::translate("CardDavClient",
                                             "the server does not allow this for this user");
        break;
    case 404:
    case 410:
        reason = QCoreApplication::translate("CardDavClient",
                                             "there is no such address book on the server");
        break;
    default:
        reason =
            statusReason(answer, QT_TRANSLATE_NOOP("CardDavClient", "the server answered %1 %2"),
                         //: %1 and %2 are the status and its phrase ("404 Not Found"), %3 what the
                         //: server said besides
                         QT_TRANSLATE_NOOP("CardDavClient", "the server answered %1 %2: %3"));
    }
    return book::Result::failure(reason, 0, subject);
}

QString CardPath(const QUrl& base, const QString& href) {
    return base.resolved(QUrl(href)).path(QUrl::FullyEncoded);
}

CardDavClient::CardDavClient(QNetworkAccessManager& network, QObject* parent)
    : QObject(parent), http(network, this) {}

void CardDavClient::propfind(
    const QUrl& url, int depth, const QByteArray& body,
    std::function<void(const book::Made<Multistatus>&, const QUrl&)> done) {
    DavTransport::Request request{"PROPFIND",
                                  url,
                                  body,
                                  "application/xml; charset=utf-8",
                                  {{"Depth", QByteArray::number(depth)}}};
    http.send(request, [done](const HttpAnswer& answer) {
        if (!isMultistatus(answer)) {
            done(Failed<Multistatus>(StatusFailure(answer)), answer.url);
            return;
        }
        done(parseAnswer(answer), answer.url);
    });
}

void CardDavClient::discoverAddressBooks(Callback<QList<AddressBookInfo>> done) {
    const QUrl server = http.currentAccount().server;
    const QUrl wellKnown = server.resolved(QUrl(QStringLiteral("/.well-known/carddav")));
    // The principal is asked at the well-known address first; a server without that entry is
    // asked at the address itself. A connection failure or a wrong password is told at once.
    auto principalFrom = [this, done](const QUrl& url, std::function<void()> otherwise) {
        DavTransport::Request request{
            "PROPFIND", url, PrincipalQuery(), "application/xml; charset=utf-8", {{"Depth", "0"}}};
        http.send(request, [this, done, otherwise](const HttpAnswer& answer) {
            if (!answer.result || answer.status == 401) {
                done(Failed<QList<AddressBookInfo>>(StatusFailure(answer)));
                return;
            }
            if (isMultistatus(answer)) {
                const book::Made<Multistatus> parsed = parseAnswer(answer);
                for (const DavResponse& response : parsed.value.responses) {
                    if (!response.principalHref.isEmpty()) {
                        findHomeSet(answer.url.resolved(QUrl(response.principalHref)), done);
                        return;
                    }
                }
            }
            otherwise();
        });
    };
    principalFrom(wellKnown, [principalFrom, server, done]() {
        principalFrom(server, [server, done]() {
            done(Failed<QList<AddressBookInfo>>(book::Result::failure(
                QCoreApplication::translate("CardDavClient",
                                            "the server does not offer CardDAV at this address"),
                0, server.toDisplayString(QUrl::RemoveUserInfo))));
        });
    });
}

void CardDavClient::findHomeSet(const QUrl& principal, Callback<QList<AddressBookInfo>> done) {
    propfind(principal, 0, HomeSetQuery(),
             [this, done](const book::Made<Multistatus>& answer, const QUrl& from) {
                 if (!answer) {
                     done(Failed<QList<AddressBookInfo>>(answer.result));
                     return;
                 }
                 for (const DavResponse& response : answer.value.responses) {
                     if (!response.homeSetHref.isEmpty()) {
                         listAddressBooks(from.resolved(QUrl(response.homeSetHref)), done);
                         return;
                     }
                 }
                 done(Failed<QList<AddressBookInfo>>(book::Result::failure(
                     QCoreApplication::translate("CardDavClient",
                                                 "the server names no address books for this user"),
                     0, from.toDisplayString(QUrl::RemoveUserInfo))));
             });
}

void CardDavClient::listAddressBooks(const QUrl& homeSet, Callback<QList<AddressBookInfo>> done) {
    propfind(homeSet, 1, CollectionListingQuery(),
             [done](const book::Made<Multistatus>& answer, const QUrl& from) {
                 if (!answer) {
                     done(Failed<QList<AddressBookInfo>>(answer.result));
                     return;
                 }
                 QList<AddressBookInfo> books;
                 for (const DavResponse& response : answer.value.responses) {
                     if (response.isAddressBook) {
                         QUrl url = from.resolved(QUrl(response.href));
                         books.append({url, displayNameOr(response, url)});
                     }
                 }
                 done(made(books));
             });
}

void CardDavClient::pullChanges(const QUrl& addressBook, const QString& syncToken,
                                Callback<CollectionChanges> done) {
    CollectionChanges changes;
    changes.complete = syncToken.isEmpty();
    syncCollection(addressBook, syncToken, changes, MaxSyncRounds, std::move(done));
}

void CardDavClient::syncCollection(const QUrl& addressBook, const QString& syncToken,
                                   CollectionChanges sofar, int roundsLeft,
                                   Callback<CollectionChanges> done) {
    DavTransport::Request request{"REPORT",
                                  addressBook,
                                  SyncCollectionQuery(syncToken),
                                  "application/xml; charset=utf-8",
                                  {{"Depth", "0"}}};
    http.send(request, [this, addressBook, syncToken, sofar, roundsLeft,
                        done](const HttpAnswer& answer) mutable {
        if (!answer.result) {
            done(Failed<CollectionChanges>(answer.result));
            return;
        }
        if (answer.status == 401 || answer.status == 404) {
            done(Failed<CollectionChanges>(StatusFailure(answer)));
            return;
        }
        const bool tokenRefused =
            (answer.status == 403 || answer.status == 409) &&
            NamesPrecondition(answer.body, QStringLiteral("valid-sync-token"));
        if (tokenRefused && !syncToken.isEmpty()) {
            // The server forgot the token: start over with every card and compare ETags.
            CollectionChanges fresh;
            fresh.complete = true;
            syncCollection(addressBook, QString(), fresh, roundsLeft - 1, done);
            return;
        }
        if (answer.status != 207 && !syncToken.isEmpty()) {
            // Some servers answer a token they no longer know with another error (500, say):
            // start over without one, which also brings a fresh token.
            CollectionChanges fresh;
            fresh.complete = true;
            syncCollection(addressBook, QString(), fresh, roundsLeft - 1, done);
            return;
        }
        if (answer.status != 207) {
            // No sync-collection here: list the collection and compare ETags.
            listCollection(addressBook, done);
            return;
        }
        const book::Made<Multistatus> parsed = parseAnswer(answer);
        if (!parsed) {
            done(Failed<CollectionChanges>(parsed.result));
            return;
        }
        if (parsed.value.syncToken.isEmpty()) {
            listCollection(addressBook, done);
            return;
        }
        const QString collectionPath = addressBook.path(QUrl::FullyEncoded);
        bool truncated = false;
        for (const DavResponse& response : parsed.value.responses) {
            const QString path = CardPath(answer.url, response.href);
            if (path == collectionPath || path.endsWith(QLatin1Char('/'))) {
                truncated |= response.status == 507;
                continue;
            }
            if (response.status == 404) {
                sofar.present.removeIf([&](const CardVersion& card) { return card.path == path; });
                sofar.removed.append(path);
            } else if (!response.etag.isEmpty()) {
                sofar.removed.removeAll(path);
                sofar.present.removeIf([&](const CardVersion& card) { return card.path == path; });
                sofar.present.append({path, response.etag});
            }
        }
        sofar.syncToken = parsed.value.syncToken;
        if (truncated && roundsLeft > 0) {
            const QString next = sofar.syncToken;
            syncCollection(addressBook, next, sofar, roundsLeft - 1, done);
            return;
        }
        done(made(sofar));
    });
}

void CardDavClient::listCollection(const QUrl& addressBook, Callback<CollectionChanges> done) {
    propfind(addressBook, 1, CollectionListingQuery(),
             [addressBook, done](const book::Made<Multistatus>& answer, const QUrl& from) {
                 if (!answer) {
                     done(Failed<CollectionChanges>(answer.result));
                     return;
                 }
                 CollectionChanges changes;
                 changes.complete = true;
                 const QString collectionPath = addressBook.path(QUrl::FullyEncoded);
                 for (const DavResponse& response : answer.value.responses) {
                     const QString path = CardPath(from, response.href);
                     if (path == collectionPath) {
                         changes.syncToken = response.syncToken;
                     } else if (path != collectionPath && !response.isCollection &&
                                !response.etag.isEmpty()) {
                         changes.present.append({path, response.etag});
                     }
                 }
                 done(made(changes));
             });
}

void CardDavClient::fetchCards(const QUrl& addressBook, const QStringList& paths,
                               Callback<FetchedCards> done) {
    fetchBatch(addressBook, paths, MultigetBatch, {}, std::move(done));
}

void CardDavClient::fetchBatch(const QUrl& addressBook, QStringList paths, int batchSize,
                               FetchedCards sofar, Callback<FetchedCards> done) {
    if (paths.isEmpty()) {
        done(made(sofar));
        return;
    }
    const QStringList batch = paths.mid(0, batchSize);
    DavTransport::Request request{"REPORT",
                                  addressBook,
                                  MultigetQuery(batch),
                                  "application/xml; charset=utf-8",
                                  {{"Depth", "1"}}};
    http.send(request,
              [this, addressBook, paths, batchSize, sofar, done](const HttpAnswer& answer) mutable {
                  if (answer.tooLarge && batchSize > 1) {
                      // Cards with large photos: ask for fewer at a time, down to one.
                      fetchBatch(addressBook, paths, batchSize / 2, sofar, done);
                      return;
                  }
                  if (answer.tooLarge) {
                      // One card alone is too large: it is left out, the others are fetched.
                      sofar.refused.append({paths.first(), answer.result.reason});
                      fetchBatch(addressBook, paths.mid(1), 1, sofar, done);
                      return;
                  }
                  if (!isMultistatus(answer)) {
                      done(Failed<FetchedCards>(StatusFailure(answer)));
                      return;
                  }
                  const book::Made<Multistatus> parsed = parseAnswer(answer);
                  if (!parsed) {
                      done(Failed<FetchedCards>(parsed.result));
                      return;
                  }
                  for (const DavResponse& response : parsed.value.responses) {
                      if (response.hasAddressData && response.status / 100 != 4) {
                          sofar.cards.append({CardPath(answer.url, response.href), response.etag,
                                              response.addressData});
                      }
                  }
                  fetchBatch(addressBook, paths.mid(batchSize), batchSize, sofar, done);
              });
}

QString CardDavClient::pathForNewCard(const QUrl& addressBook, const QString& uid) const {
    return addressBook.path(QUrl::FullyEncoded) +
           QString::fromLatin1(QUrl::toPercentEncoding(uid)) + QStringLiteral(".vcf");
}

void CardDavClient::putCard(const QUrl& addressBook, const QString& path, const QByteArray& vcard,
                            const QString& etag, Callback<CardWrite> done) {
    DavTransport::Request request{"PUT",
                                  addressBook.resolved(QUrl::fromEncoded(path.toUtf8())),
                                  vcard,
                                  "text/vcard; charset=utf-8",
                                  {}};
    if (etag.isEmpty()) {
        request.headers.append({QByteArray("If-None-Match"), QByteArray("*")});
    } else {
        request.headers.append({QByteArray("If-Match"), quotedEtagHeader(etag)});
    }
    http.send(request, [done](const HttpAnswer& answer) {
        if (answer.result && answer.status == 412) {
            done(made(CardWrite{WriteOutcome::Changed, {}}));
        } else if (answer.result && answer.status / 100 == 2) {
            done(made(CardWrite{WriteOutcome::Written, QString::fromUtf8(answer.etag)}));
        } else if (answer.result &&
                   (answer.status == 400 || answer.status == 403 || answer.status == 409 ||
                    answer.status == 413 || answer.status == 415)) {
            const QString reason = statusReason(
                answer,
                QT_TRANSLATE_NOOP("CardDavClient", "the server would not take the card (%1 %2)"),
                QT_TRANSLATE_NOOP("CardDavClient",
                                  "the server would not take the card (%1 %2): %3"));
            done(Failed<CardWrite>(book::Result::failure(
                reason, 0, answer.url.toDisplayString(QUrl::RemoveUserInfo))));
        } else {
            done(Failed<CardWrite>(StatusFailure(answer)));
        }
    });
}

void CardDavClient::deleteCard(const QUrl& addressBook, const QString& path, const QString& etag,
                               Callback<CardWrite> done) {
    DavTransport::Request request{"DELETE",
                                  addressBook.resolved(QUrl::fromEncoded(path.toUtf8())),
                                  {},
                                  {},
                                  {{"If-Match", quotedEtagHeader(etag)}}};
    http.send(request, [done](const HttpAnswer& answer) {
        if (answer.result && answer.status == 412) {
            done(made(CardWrite{WriteOutcome::Changed, {}}));
        } else if (answer.result &&
                   (answer.status / 100 == 2 || answer.status == 404 || answer.status == 410)) {
            done(made(CardWrite{}));
        } else {
            done(Failed<CardWrite>(StatusFailure(answer)));
        }
    });
}

} // namespace cardsync
