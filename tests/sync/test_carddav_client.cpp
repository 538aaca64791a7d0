// SPDX-License-Identifier: GPL-3.0-or-later
#include "canned_http_server.h"
#include "radicale_server.h"
#include "sync/carddav_client.h"
#include "sync_test_support.h"

#include <QNetworkAccessManager>
#include <QSslKey>
#include <QSslServer>
#include <QtTest>

using namespace cardsync;

class TestCardDavClient : public QObject {
    Q_OBJECT

private:
    RadicaleServer* server = nullptr;
    QNetworkAccessManager* network = nullptr;
    CardDavClient* client = nullptr;
    QUrl work;

    Account account(const QString& password) const {
        return {server->url(), server->user(), password};
    }
    CollectionChanges pull(const QString& token) {
        Awaited<CollectionChanges> pulled;
        client->pullChanges(work, token, pulled.callback());
        [&] { QTRY_VERIFY_WITH_TIMEOUT(pulled.done, 20000); }();
        [&] { QVERIFY2(pulled.made.result.ok, qPrintable(pulled.made.result.reason)); }();
        return pulled.made.value;
    }
    static QStringList paths(const QList<CardVersion>& cards) {
        QStringList list;
        for (const CardVersion& card : cards) {
            list.append(QUrl(card.path).fileName());
        }
        list.sort();
        return list;
    }

private slots:
    void init() {
        server = new RadicaleServer;
        QVERIFY2(server->start(), qPrintable(server->error()));
        QVERIFY(server->makeAddressBook(QStringLiteral("work"), QStringLiteral("Work contacts")));
        work = server->addressBookUrl(QStringLiteral("work"));
        network = new QNetworkAccessManager;
        client = new CardDavClient(*network);
        client->setAccount(account(server->password()));
    }
    void cleanup() {
        delete client;
        delete network;
        delete server; // stops Radicale, also after a failed check
    }

    void discoveryListsAddressBooksByDisplayName() {
        QVERIFY(server->makeAddressBook(QStringLiteral("family"), QStringLiteral("Family")));
        Awaited<QList<AddressBookInfo>> found;
        client->discoverAddressBooks(found.callback());
        QTRY_VERIFY_WITH_TIMEOUT(found.done, 20000);
        QVERIFY2(found.made.result.ok, qPrintable(found.made.result.reason));
        QStringList names;
        for (const AddressBookInfo& book : found.made.value) {
            names.append(book.displayName + QLatin1Char('=') + book.url.path());
        }
        names.sort();
        QCOMPARE(names, QStringList({QStringLiteral("Family=/alice/family/"),
                                     QStringLiteral("Work contacts=/alice/work/")}));
    }

    void failuresSayWhatWentWrong_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a wrong password is refused") << "password"
                                                     << "user name or password";
        QTest::newRow("a stopped server cannot be reached") << "stopped"
                                                            << "could not be reached";
        QTest::newRow("an address book that is not there") << "missing"
                                                           << "no such address book";
        QTest::newRow("a redirect to another server is refused") << "redirect"
                                                                 << "another";
        QTest::newRow("a multi-status that is not XML") << "garbage"
                                                        << "malformed";
        QTest::newRow("an answer over the size limit is not read") << "huge"
                                                                   << "larger than";
        QTest::newRow("a server that never answers is given up on") << "silent"
                                                                    << "sent nothing for";
        QTest::newRow("a multi-status cut off by a closed connection is not read as XML")
            << "dropped"
            << "closed the connection before its answer was complete";
        QTest::newRow("a server that trickles its answer meets the deadline")
            << "trickle"
            << "did not complete its answer within 1.5 seconds";
    }
    void failuresSayWhatWentWrong() {
        QFETCH(QString, failure);
        QFETCH(QString, expected);
        QUrl book = work;
        std::unique_ptr<CannedHttpServer> canned;
        // The account and the address book on a canned server instead of Radicale.
        const auto serve = [&](const QByteArray& response, int trickleMs = 0) {
            canned = std::make_unique<CannedHttpServer>(response, trickleMs);
            book = canned->url();
            client->setAccount({book, server->user(), server->password()});
        };
        if (failure == QLatin1String("password")) {
            client->setAccount(account(QStringLiteral("wrong")));
        } else if (failure == QLatin1String("stopped")) {
            server->stop();
        } else if (failure == QLatin1String("missing")) {
            book = server->addressBookUrl(QStringLiteral("nowhere"));
        } else if (failure == QLatin1String("redirect")) {
            serve("HTTP/1.1 301 Moved\r\nLocation: " + server->url().toEncoded() +
                  "alice/work/\r\nContent-Length: 0\r\n\r\n");
        } else if (failure == QLatin1String("garbage")) {
            serve("HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\nContent-Length: "
                  "39\r\n\r\n<d:multistatus xmlns:d=\"DAV:\"><d:respon");
        } else if (failure == QLatin1String("dropped")) {
            serve("HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\nContent-Length: "
                  "400\r\n\r\n<d:multistatus xmlns:d=\"DAV:\"><d:respon");
        } else if (failure == QLatin1String("trickle")) {
            serve("HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\nContent-Length: "
                  "100\r\n\r\n" +
                      QByteArray(100, ' '),
                  50);
            client->transport().setTimeout(10000); // never silent that long
            client->transport().setDeadline(1500);
        } else if (failure == QLatin1String("silent")) {
            serve(QByteArray());
            client->transport().setTimeout(300);
        } else if (failure == QLatin1String("huge")) {
            for (int i = 0; i < 40; ++i) {
                server->putCard(
                    QStringLiteral("work"), QStringLiteral("c%1.vcf").arg(i),
                    SimpleCard(QStringLiteral("c%1").arg(i), QStringLiteral("Name %1").arg(i)));
            }
            client->transport().setResponseLimit(2048);
        }
        Awaited<CollectionChanges> pulled;
        client->pullChanges(book, QString(), pulled.callback());
        QTRY_VERIFY_WITH_TIMEOUT(pulled.done, 20000);
        QVERIFY(!pulled.made.result.ok);
        QVERIFY2(pulled.made.result.reason.contains(expected),
                 qPrintable(pulled.made.result.reason));
        // Every failure says which address it met.
        QVERIFY2(pulled.made.result.subject.startsWith(QLatin1String("http://127.0.0.1:")),
                 qPrintable(pulled.made.result.subject));
    }

    void aCertificateThatFailsIsRefusedWithTheReason() {
        QTemporaryDir keys;
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                       "/CN=127.0.0.1", "-keyout", keys.filePath("key.pem"), "-out",
                       keys.filePath("cert.pem")});
        QVERIFY(openssl.waitForFinished(30000) && openssl.exitCode() == 0);
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        QFile certificate(keys.filePath("cert.pem"));
        QFile key(keys.filePath("key.pem"));
        QVERIFY(certificate.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly));
        tls.setLocalCertificate(QSslCertificate(&certificate));
        tls.setPrivateKey(QSslKey(&key, QSsl::Rsa));
        QSslServer https;
        https.setSslConfiguration(tls);
        QVERIFY(https.listen(QHostAddress::LocalHost, 0));
        const QUrl secured(
            QStringLiteral("https://127.0.0.1:%1/alice/work/").arg(https.serverPort()));
        client->setAccount({secured, server->user(), server->password()});
        Awaited<CollectionChanges> pulled;
        client->pullChanges(secured, QString(), pulled.callback());
        QTRY_VERIFY_WITH_TIMEOUT(pulled.done, 20000);
        QVERIFY(!pulled.made.result.ok);
        // Qt's own words for what is wrong with it.
        QVERIFY2(pulled.made.result.reason.contains(QLatin1String("certificate was refused")) &&
                     pulled.made.result.reason.contains(QLatin1String("self-signed"),
                                                        Qt::CaseInsensitive),
                 qPrintable(pulled.made.result.reason));
    }

    void aConfirmedRedirectIsFollowed() {
        CannedHttpServer canned("HTTP/1.1 308 Moved\r\nLocation: " + work.toEncoded() +
                                "\r\nContent-Length: 0\r\n\r\n");
        server->putCard(QStringLiteral("work"), QStringLiteral("a.vcf"),
                        SimpleCard(QStringLiteral("a"), QStringLiteral("Anna")));
        client->setAccount({canned.url(), server->user(), server->password()});
        QList<QUrl> asked;
        client->transport().setConfirmRedirect([&](const QUrl&, const QUrl& to) {
            asked.append(to);
            return true;
        });
        Awaited<CollectionChanges> pulled;
        client->pullChanges(canned.url(), QString(), pulled.callback());
        QTRY_VERIFY_WITH_TIMEOUT(pulled.done, 20000);
        QVERIFY2(pulled.made.result.ok, qPrintable(pulled.made.result.reason));
        QCOMPARE(asked, QList<QUrl>{work});
        QCOMPARE(paths(pulled.made.value.present), QStringList{QStringLiteral("a.vcf")});
    }

    void anAddressInAnAnswerThatLeadsToAnotherHostIsRefused() {
        // A principal on another server: the password would go there.
        const QByteArray body = "<d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>/</d:href>"
                                "<d:propstat><d:prop><d:current-user-principal><d:href>" +
                                server->url().toEncoded() +
                                "alice/</d:href></d:current-user-principal></d:prop>"
                                "<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>"
                                "</d:multistatus>";
        CannedHttpServer canned("HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\n"
                                "Content-Length: " +
                                QByteArray::number(body.size()) + "\r\n\r\n" + body);
        client->setAccount({canned.url(), server->user(), server->password()});
        Awaited<QList<AddressBookInfo>> found;
        client->discoverAddressBooks(found.callback());
        QTRY_VERIFY_WITH_TIMEOUT(found.done, 20000);
        QVERIFY(!found.made.result.ok);
        QVERIFY2(found.made.result.reason.contains(QLatin1String("another host")),
                 qPrintable(found.made.result.reason));
    }

    void plainHttpOnlyToThisComputer_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https to any host") << "https://dav.example.org/" << true;
        QTest::newRow("a typed name without scheme becomes https") << "dav.example.org" << true;
        QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:5232/" << true;
        QTest::newRow("http to localhost") << "http://localhost:5232/" << true;
        QTest::newRow("http to the IPv6 loopback") << "http://[::1]:5232/" << true;
        QTest::newRow("http to another host is refused") << "http://dav.example.org/" << false;
        QTest::newRow("http to a LAN address is refused") << "http://192.168.1.2/" << false;
        QTest::newRow("ftp is refused") << "ftp://dav.example.org/" << false;
    }
    void plainHttpOnlyToThisComputer() {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        QCOMPARE(CheckTransport(ServerUrlFromText(address)).ok, accepted);
    }

    void pullWithTokenListsOnlyWhatChanged() {
        server->putCard(QStringLiteral("work"), QStringLiteral("a.vcf"),
                        SimpleCard(QStringLiteral("a"), QStringLiteral("Anna")));
        server->putCard(QStringLiteral("work"), QStringLiteral("b.vcf"),
                        SimpleCard(QStringLiteral("b"), QStringLiteral("Bert")));
        const CollectionChanges first = pull(QString());
        QVERIFY(first.complete);
        QVERIFY(!first.syncToken.isEmpty());
        QCOMPARE(paths(first.present),
                 QStringList({QStringLiteral("a.vcf"), QStringLiteral("b.vcf")}));

        server->putCard(
            QStringLiteral("work"), QStringLiteral("b.vcf"),
            SimpleCard(QStringLiteral("b"), QStringLiteral("Bert"), QStringLiteral("555")));
        QCOMPARE(server->raw("DELETE", work.resolved(QUrl(QStringLiteral("a.vcf")))).status, 200);
        const CollectionChanges second = pull(first.syncToken);
        QVERIFY(!second.complete);
        QCOMPARE(paths(second.present), QStringList{QStringLiteral("b.vcf")});
        QCOMPARE(second.removed.size(), 1);
        QVERIFY(second.removed.first().endsWith(QLatin1String("/alice/work/a.vcf")));
    }

    void aForgottenTokenFallsBackToEveryCard() {
        server->putCard(QStringLiteral("work"), QStringLiteral("a.vcf"),
                        SimpleCard(QStringLiteral("a"), QStringLiteral("Anna")));
        const CollectionChanges first = pull(QString());
        server->putCard(QStringLiteral("work"), QStringLiteral("b.vcf"),
                        SimpleCard(QStringLiteral("b"), QStringLiteral("Bert")));
        QVERIFY(server->forgetSyncTokens(QStringLiteral("work")));
        const CollectionChanges again = pull(first.syncToken);
        QVERIFY(again.complete);
        QVERIFY(!again.syncToken.isEmpty());
        QCOMPARE(paths(again.present),
                 QStringList({QStringLiteral("a.vcf"), QStringLiteral("b.vcf")}));
    }

    // After a pull that fell back to every card, the next pull has a token again.
    void aFallbackToEveryCardTakesAFreshToken_data() {
        QTest::addColumn<bool>("hasSyncCollection");
        QTest::newRow("a server that answers a token it does not know with 500") << true;
        QTest::newRow("a server without sync-collection that names its token in a listing")
            << false;
    }
    void aFallbackToEveryCardTakesAFreshToken() {
        QFETCH(bool, hasSyncCollection);
        const QByteArray card = "<d:response><d:href>/alice/work/a.vcf</d:href><d:propstat><d:prop>"
                                "<d:getetag>\"e1\"</d:getetag></d:prop><d:status>HTTP/1.1 200 OK"
                                "</d:status></d:propstat></d:response>";
        const auto multistatus = [](const QByteArray& body) {
            const QByteArray xml = "<d:multistatus xmlns:d=\"DAV:\">" + body + "</d:multistatus>";
            return "HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\n"
                   "Content-Length: " +
                   QByteArray::number(xml.size()) + "\r\n\r\n" + xml;
        };
        CannedHttpServer canned([&](const QByteArray& request) -> QByteArray {
            if (request.startsWith("REPORT") && hasSyncCollection &&
                request.contains("<d:sync-token></d:sync-token>")) {
                return multistatus(card + "<d:sync-token>fresh-1</d:sync-token>");
            }
            if (request.startsWith("REPORT")) {
                return "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n";
            }
            return multistatus(
                "<d:response><d:href>/alice/work/</d:href><d:propstat><d:prop><d:resourcetype>"
                "<d:collection/></d:resourcetype><d:sync-token>listed-1</d:sync-token></d:prop>"
                "<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>" +
                card);
        });
        const QUrl book = canned.url().resolved(QUrl(QStringLiteral("/alice/work/")));
        client->setAccount({canned.url(), server->user(), server->password()});
        Awaited<CollectionChanges> pulled;
        client->pullChanges(book, QStringLiteral("old-token"), pulled.callback());
        QTRY_VERIFY_WITH_TIMEOUT(pulled.done, 20000);
        QVERIFY2(pulled.made.result.ok, qPrintable(pulled.made.result.reason));
        QVERIFY(pulled.made.value.complete);
        QCOMPARE(paths(pulled.made.value.present), QStringList{QStringLiteral("a.vcf")});
        QCOMPARE(pulled.made.value.syncToken,
                 hasSyncCollection ? QStringLiteral("fresh-1") : QStringLiteral("listed-1"));
    }

    void multigetFetchesTheCardsAsStored() {
        QStringList wanted;
        for (int i = 0; i < 230; ++i) { // more than one batch
            server->putCard(
                QStringLiteral("work"), QStringLiteral("c%1.vcf").arg(i),
                SimpleCard(QStringLiteral("c%1").arg(i), QStringLiteral("Name %1").arg(i)));
        }
        const CollectionChanges listed = pull(QString());
        for (const CardVersion& card : listed.present) {
            wanted.append(card.path);
        }
        QCOMPARE(wanted.size(), 230);
        Awaited<FetchedCards> fetched;
        client->fetchCards(work, wanted, fetched.callback());
        QTRY_VERIFY_WITH_TIMEOUT(fetched.done, 30000);
        QVERIFY2(fetched.made.result.ok, qPrintable(fetched.made.result.reason));
        QCOMPARE(fetched.made.value.cards.size(), 230);
        const ServerCard& some = fetched.made.value.cards.first();
        QCOMPARE(some.vcard, server->card(QStringLiteral("work"), QUrl(some.path).fileName()));
        QVERIFY(!some.etag.isEmpty());
    }

    void cardsTooLargeForOneAnswerAreFetchedFewerAtATime() {
        QStringList wanted;
        for (int i = 0; i < 12; ++i) {
            const QString name = QStringLiteral("p%1.vcf").arg(i);
            QByteArray card = SimpleCard(name, QStringLiteral("Photo %1").arg(i));
            // The sixth card alone is larger than one answer may be.
            card.replace("END:VCARD", "PHOTO;ENCODING=b;TYPE=JPEG:" +
                                          QByteArray(i == 5 ? 4000 : 900, 'A') + "\r\nEND:VCARD");
            QVERIFY(!server->putCard(QStringLiteral("work"), name, card).isEmpty());
            wanted.append(work.path() + name);
        }
        client->transport().setResponseLimit(3000); // about two such cards an answer
        Awaited<FetchedCards> fetched;
        client->fetchCards(work, wanted, fetched.callback());
        QTRY_VERIFY_WITH_TIMEOUT(fetched.done, 30000);
        QVERIFY2(fetched.made.result.ok, qPrintable(fetched.made.result.reason));
        QCOMPARE(fetched.made.value.cards.size(), 11);
        QCOMPARE(fetched.made.value.refused.size(), 1);
        QCOMPARE(fetched.made.value.refused.first().first, work.path() + QStringLiteral("p5.vcf"));
        QVERIFY2(fetched.made.value.refused.first().second.contains(QLatin1String("larger than")),
                 qPrintable(fetched.made.value.refused.first().second));
    }

    void writesHappenOnlyOverTheVersionLastSeen() {
        const QString path = work.path() + QStringLiteral("new.vcf");
        auto put = [&](const QByteArray& card, const QString& etag) {
            Awaited<CardWrite> written;
            client->putCard(work, path, card, etag, written.callback());
            [&] { QTRY_VERIFY_WITH_TIMEOUT(written.done, 20000); }();
            [&] { QVERIFY2(written.made.result.ok, qPrintable(written.made.result.reason)); }();
            return written.made.value;
        };
        const CardWrite created = put(SimpleCard(QStringLiteral("n"), QStringLiteral("Nina")), {});
        QCOMPARE(created.outcome, WriteOutcome::Written);
        QVERIFY(!created.etag.isEmpty());
        // A second new card at the same place meets the first.
        QCOMPARE(put(SimpleCard(QStringLiteral("n"), QStringLiteral("Nora")), {}).outcome,
                 WriteOutcome::Changed);
        // Another client changes it: the old ETag no longer fits.
        const QByteArray theirs =
            server->putCard(QStringLiteral("work"), QStringLiteral("new.vcf"),
                            SimpleCard(QStringLiteral("n"), QStringLiteral("Nina B")));
        QCOMPARE(
            put(SimpleCard(QStringLiteral("n"), QStringLiteral("Nina C")), created.etag).outcome,
            WriteOutcome::Changed);
        QVERIFY(server->card(QStringLiteral("work"), QStringLiteral("new.vcf")).contains("Nina B"));
        const CardWrite updated = put(SimpleCard(QStringLiteral("n"), QStringLiteral("Nina C")),
                                      QString::fromUtf8(theirs));
        QCOMPARE(updated.outcome, WriteOutcome::Written);

        Awaited<CardWrite> stale;
        client->deleteCard(work, path, QString::fromUtf8(theirs), stale.callback());
        QTRY_VERIFY_WITH_TIMEOUT(stale.done, 20000);
        QCOMPARE(stale.made.value.outcome, WriteOutcome::Changed);
        Awaited<CardWrite> removed;
        client->deleteCard(work, path, updated.etag, removed.callback());
        QTRY_VERIFY_WITH_TIMEOUT(removed.done, 20000);
        QVERIFY(removed.made.result.ok);
        QCOMPARE(removed.made.value.outcome, WriteOutcome::Written);
        QVERIFY(server->cardNames(QStringLiteral("work")).isEmpty());
    }

    void aCardTheServerRefusesGivesItsReason() {
        Awaited<CardWrite> written;
        client->putCard(work, work.path() + QStringLiteral("bad.vcf"), "this is no vCard", {},
                        written.callback());
        QTRY_VERIFY_WITH_TIMEOUT(written.done, 20000);
        QVERIFY(!written.made.result.ok);
        QVERIFY2(written.made.result.reason.contains(QLatin1String("would not take the card")),
                 qPrintable(written.made.result.reason));
    }
};

QTEST_GUILESS_MAIN(TestCardDavClient)
#include "test_carddav_client.moc"
