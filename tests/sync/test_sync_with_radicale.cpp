// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/slot_companion.h"
#include "interchange/vcard.h"
#include "radicale_server.h"
#include "sync/carddav_client.h"
#include "sync/details_migration.h"
#include "sync/sync_session.h"
#include "sync_test_support.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QtTest>

using namespace cardsync;

namespace {

const QString Book = QStringLiteral("work");

int usedRecords(const book::ContactTable& table) {
    int used = 0;
    for (int record = 1; record <= book::RecordCount; ++record) {
        used += table.record(record).inUse() ? 1 : 0;
    }
    return used;
}

void putRecord(book::ContactTable& table, int record, const QString& name,
               const QString& voice = {}) {
    table.clearRecord(record);
    table.setField(record, book::Name, name);
    table.setField(record, book::Voice, voice);
}

// The sidecar as the next sync reads it from the file.
Sidecar throughFile(const Sidecar& sidecar) {
    QByteArray bytes = WriteSidecar(sidecar);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadSidecar(buffer).value;
}

// The value of a card's first property of that name; empty when it has none.
QString firstValue(const QByteArray& card, const QString& name) {
    const interchange::VCard read = interchange::ReadVCards(card).value.value(0);
    const interchange::VCardProperty* found = read.first(name);
    return found ? found->value : QString();
}

// A contact's details as import or the main window give them: more numbers and addresses, a
// birthday, a nickname and a photo.
book::ContactDetails someDetails(const QString& nickname = QStringLiteral("Kiki")) {
    book::ContactDetails details;
    details.phones = {{QStringLiteral("cell"), QStringLiteral("+81 90 1234 5678")},
                      {QStringLiteral("work"), QStringLiteral("03 1111 2222")}};
    details.emails = {{QStringLiteral("home"), QStringLiteral("kiki@example.org")}};
    details.birthday = QDate(1984, 2, 29);
    details.nickname = nickname;
    details.jobTitle = QStringLiteral("Übersetzerin");
    details.photo = QByteArray(2000, '\x7f');
    details.photoType = QStringLiteral("image/jpeg");
    return details;
}

// The details without the UID, which the first sync gives a contact that has none.
book::ContactDetails withoutUid(book::ContactDetails details) {
    details.uid.clear();
    return details;
}

// A card's file name on the server, from its path.
QString fileOf(const QString& path) {
    return path.section(QLatin1Char('/'), -1);
}

} // namespace

class TestSyncWithRadicale : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<RadicaleServer> server;
    std::unique_ptr<QNetworkAccessManager> network;
    std::unique_ptr<CardDavClient> client;
    book::ContactTable table;
    Sidecar sidecar;
    SyncSession* running = nullptr; // the sync under way, for a test that cancels it

    // One whole sync of `table`; on success the table and sidecar become the outcome.
    // `settle` may change the plan before anything is written, as the preview does.
    book::Made<SyncOutcome> sync(std::function<void(SyncPlan&)> settle = {},
                                 std::function<void()> betweenPullAndWrite = {},
                                 std::function<void()> afterFirstWrite = {}) {
        SyncSession session(*client, table, throughFile(sidecar));
        running = &session;
        session.afterFirstWrite = afterFirstWrite;
        Awaited<SyncPlan> planned;
        session.prepare(planned.callback());
        [&] { QTRY_VERIFY_WITH_TIMEOUT(planned.done, 60000); }();
        if (!planned.made) {
            return {{}, planned.made.result};
        }
        if (settle) {
            settle(planned.made.value);
        }
        if (betweenPullAndWrite) {
            betweenPullAndWrite();
        }
        Awaited<SyncOutcome> carried;
        session.carryOut(planned.made.value, carried.callback());
        [&] { QTRY_VERIFY_WITH_TIMEOUT(carried.done, 120000); }();
        if (carried.made) {
            table = carried.made.value.table;
            sidecar = carried.made.value.sidecar;
        }
        return carried.made;
    }
    SyncSummary syncOk(std::function<void(SyncPlan&)> settle = {},
                       std::function<void()> betweenPullAndWrite = {}) {
        const book::Made<SyncOutcome> outcome = sync(settle, betweenPullAndWrite);
        [&] { QVERIFY2(outcome.result.ok, qPrintable(outcome.result.reason)); }();
        return outcome.value.summary;
    }
    void putServerCard(const QString& file, const QString& name, const QString& phone = {}) {
        QVERIFY(!server->putCard(Book, file, SimpleCard(file, name, phone)).isEmpty());
    }
    // A card with more than the eleven fields hold, stored by a second client.
    void putRichCard(const QString& file, const QString& cell, const QString& birthday,
                     const QByteArray& photo) {
        const QByteArray card =
            "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + file.toUtf8() +
            "\r\nFN:Rita Rich\r\nN:Rich;Rita;;;\r\nTEL;TYPE=VOICE:111\r\n"
            "TEL;TYPE=CELL:" +
            cell.toUtf8() + "\r\nBDAY:" + birthday.toUtf8() +
            "\r\nNICKNAME:Ri\r\nPHOTO;ENCODING=b;TYPE=JPEG:" + photo.toBase64() +
            "\r\nX-ABC-Custom:keep me\r\nEND:VCARD\r\n";
        QVERIFY(!server->putCard(Book, file, card).isEmpty());
    }
    QString serverVoice(const QString& file) const {
        return firstValue(server->card(Book, file), QStringLiteral("TEL"));
    }

private slots:
    void init() {
        server = std::make_unique<RadicaleServer>();
        QVERIFY2(server->start(), qPrintable(server->error()));
        QVERIFY(server->makeAddressBook(Book, QStringLiteral("Work contacts")));
        network = std::make_unique<QNetworkAccessManager>();
        client = std::make_unique<CardDavClient>(*network);
        client->setAccount({server->url(), server->user(), server->password()});
        table.ClearAll();
        sidecar = Sidecar{};
        sidecar.link = {server->url(), server->user(), server->addressBookUrl(Book),
                        QStringLiteral("Work contacts")};
    }
    void cleanup() {
        client.reset();
        network.reset();
        server.reset(); // stops Radicale, also when a check failed
    }

    void theFirstSyncOfAnEmptySlotTakesWhatFits_data() {
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("received");
        QTest::newRow("a book of a few cards") << 3 << 3;
        QTest::newRow("a book of more cards than records") << 510 << 500;
    }
    void theFirstSyncOfAnEmptySlotTakesWhatFits() {
        QFETCH(int, cards);
        QFETCH(int, received);
        for (int i = 0; i < cards; ++i) {
            putServerCard(QStringLiteral("c%1.vcf").arg(i),
                          QStringLiteral("Name %1").arg(i, 3, 10, QLatin1Char('0')));
        }
        const SyncSummary summary = syncOk();
        QCOMPARE(summary.received, received);
        QCOMPARE(summary.sent, 0);
        QCOMPARE(summary.leftThere.size(), cards - received);
        QCOMPARE(usedRecords(table), received);
        QCOMPARE(sidecar.cards.size(), received);
        QCOMPARE(server->cardNames(Book).size(), cards); // nothing deleted there
        // A second sync finds nothing to do and still leaves the rest there.
        const SyncSummary again = syncOk();
        QCOMPARE(again.received + again.sent + again.deletedHere + again.deletedThere, 0);
        QCOMPARE(again.leftThere.size(), cards - received);
        QCOMPARE(server->cardNames(Book).size(), cards);
    }

    // The cards that found no room stay known; a record freed here takes the next of them.
    void aRecordFreedHereTakesTheNextCardLeftThere() {
        for (int i = 0; i < 600; ++i) {
            putServerCard(QStringLiteral("c%1.vcf").arg(i),
                          QStringLiteral("Name %1").arg(i, 3, 10, QLatin1Char('0')));
        }
        QCOMPARE(syncOk().leftThere.size(), 100);
        QCOMPARE(sidecar.leftThere.size(), 100);
        QVERIFY(!sidecar.syncToken.isEmpty()); // the next sync is incremental
        const QString leaving = table.field(17, book::Name);
        table.clearRecord(17);
        const SyncSummary summary = syncOk([](SyncPlan& plan) {
            QCOMPARE(plan.count(Step::DeleteThere), 1);
            QCOMPARE(plan.count(Step::Receive), 1); // the preview shows it coming in
        });
        QCOMPARE(summary.deletedThere, 1);
        QCOMPARE(summary.received, 1);
        QCOMPARE(summary.leftThere.size(), 99);
        QCOMPARE(usedRecords(table), 500);
        QVERIFY(table.field(17, book::Name) != leaving && !table.field(17, book::Name).isEmpty());
        QCOMPARE(server->cardNames(Book).size(), 599);
        // Every card on the server is linked or known as left there.
        QCOMPARE(sidecar.cards.size() + sidecar.leftThere.size(), 599);
        QCOMPARE(syncOk().leftThere.size(), 99);
    }

    void theFirstSyncOfAFullSlotFillsAnEmptyBook() {
        for (int record = 1; record <= book::RecordCount; ++record) {
            putRecord(table, record, QStringLiteral("Person %1").arg(record),
                      QStringLiteral("+49 %1").arg(record));
        }
        const SyncSummary summary = syncOk();
        QCOMPARE(summary.sent, 500);
        QCOMPARE(summary.received, 0);
        QCOMPARE(server->cardNames(Book).size(), 500);
        QCOMPARE(usedRecords(table), 500);
        const SyncSummary again = syncOk();
        QCOMPARE(again.sent + again.received, 0);
    }

    void changesOnEachSideMeet_data() {
        QTest::addColumn<QString>("here");  // Anna's number here after the first sync
        QTest::addColumn<QString>("there"); // and on the server
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("expected");  // on both sides afterwards
        QTest::addColumn<int>("openConflicts"); // kept in the sidecar for next time
        QTest::newRow("changed here only") << "222"
                                           << "111"
                                           << ""
                                           << "222" << 0;
        QTest::newRow("changed there only") << "111"
                                            << "333"
                                            << ""
                                            << "333" << 0;
        QTest::newRow("the same field on both, left undecided, keeps mine and the server's card")
            << "222"
            << "333"
            << ""
            << "222" << 1;
        QTest::newRow("the same field on both, keep mine") << "222"
                                                           << "333"
                                                           << "mine"
                                                           << "222" << 0;
        QTest::newRow("the same field on both, take the server's") << "222"
                                                                   << "333"
                                                                   << "server"
                                                                   << "333" << 0;
    }
    void changesOnEachSideMeet() {
        QFETCH(QString, here);
        QFETCH(QString, there);
        QFETCH(QString, side);
        QFETCH(QString, expected);
        QFETCH(int, openConflicts);
        putServerCard(QStringLiteral("anna.vcf"), QStringLiteral("Anna"), QStringLiteral("111"));
        syncOk();
        const int record = *table.FindFirstByName(QStringLiteral("Anna"));
        table.setField(record, book::Voice, here);
        if (there != QLatin1String("111")) {
            // Another client edits the card as Radicale stores it.
            QByteArray card = server->card(Book, QStringLiteral("anna.vcf"));
            card.replace("111", there.toUtf8());
            QVERIFY(!server->putCard(Book, QStringLiteral("anna.vcf"), card).isEmpty());
        }
        syncOk([&](SyncPlan& plan) {
            for (PlannedContact& contact : plan.contacts) {
                if (contact.step == Step::Conflict) {
                    contact.side = side == QLatin1String("mine")     ? Side::KeepMine
                                   : side == QLatin1String("server") ? Side::TakeServers
                                                                     : Side::Undecided;
                }
            }
        });
        QCOMPARE(table.field(record, book::Voice), expected);
        QCOMPARE(serverVoice(QStringLiteral("anna.vcf")), expected);
        int open = 0;
        for (const SyncedCard& card : sidecar.cards) {
            open += card.overriddenFields ? 1 : 0;
            if (card.overriddenFields) {
                QCOMPARE(card.overriddenFields->at(book::Voice - 1), there);
                QVERIFY(card.overriddenCard.contains(there.toUtf8()));
            }
        }
        QCOMPARE(open, openConflicts);
        // An undecided conflict is listed again at the next sync; a settled one is not.
        SyncPlan next;
        syncOk([&](SyncPlan& plan) { next = plan; });
        QCOMPARE(next.count(Step::Conflict), openConflicts);
    }

    void aDeletionMeetsAChangeAndTheChangeWins_data() {
        QTest::addColumn<bool>("deletedHere");
        QTest::newRow("deleted here, changed there: back here") << true;
        QTest::newRow("deleted there, changed here: made again there") << false;
    }
    void aDeletionMeetsAChangeAndTheChangeWins() {
        QFETCH(bool, deletedHere);
        putServerCard(QStringLiteral("anna.vcf"), QStringLiteral("Anna"), QStringLiteral("111"));
        syncOk();
        const int record = *table.FindFirstByName(QStringLiteral("Anna"));
        if (deletedHere) {
            table.clearRecord(record);
            putServerCard(QStringLiteral("anna.vcf"), QStringLiteral("Anna"),
                          QStringLiteral("333"));
        } else {
            table.setField(record, book::Voice, QStringLiteral("222"));
            QCOMPARE(server->raw("DELETE", server->addressBookUrl(Book).resolved(QUrl("anna.vcf")))
                         .status,
                     200);
        }
        syncOk();
        const QString expected = deletedHere ? QStringLiteral("333") : QStringLiteral("222");
        QCOMPARE(table.field(*table.FindFirstByName(QStringLiteral("Anna")), book::Voice),
                 expected);
        QCOMPARE(server->cardNames(Book), QStringList{QStringLiteral("anna.vcf")});
        QCOMPARE(serverVoice(QStringLiteral("anna.vcf")), expected);
    }

    void anUnchangedContactDeletedOnOneSideIsDeletedOnTheOther_data() {
        QTest::addColumn<bool>("deletedHere");
        QTest::newRow("deleted here") << true;
        QTest::newRow("deleted there") << false;
    }
    void anUnchangedContactDeletedOnOneSideIsDeletedOnTheOther() {
        QFETCH(bool, deletedHere);
        putServerCard(QStringLiteral("anna.vcf"), QStringLiteral("Anna"));
        putServerCard(QStringLiteral("bert.vcf"), QStringLiteral("Bert"));
        syncOk();
        if (deletedHere) {
            table.clearRecord(*table.FindFirstByName(QStringLiteral("Anna")));
        } else {
            QCOMPARE(server->raw("DELETE", server->addressBookUrl(Book).resolved(QUrl("anna.vcf")))
                         .status,
                     200);
        }
        const SyncSummary summary = syncOk();
        QCOMPARE(summary.deletedHere, deletedHere ? 0 : 1);
        QCOMPARE(summary.deletedThere, deletedHere ? 1 : 0);
        QVERIFY(!table.FindFirstByName(QStringLiteral("Anna")));
        QCOMPARE(server->cardNames(Book), QStringList{QStringLiteral("bert.vcf")});
        QCOMPARE(sidecar.cards.size(), 1);
    }

    void whatTheFieldsDoNotHoldStaysOnTheServerByteForByte() {
        const QByteArray photo = QByteArray(300, '\x5a').toBase64();
        const QByteArray rich =
            "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:rich-1\r\nFN:Rita Rich\r\n"
            "N:Rich;Rita;;;\r\nBDAY:1980-04-01\r\nPHOTO;ENCODING=b;TYPE=JPEG:" +
            photo +
            "\r\nTEL;TYPE=VOICE:111\r\nTEL;TYPE=FAX:222\r\nTEL;TYPE=CELL:333\r\n"
            "TEL;TYPE=HOME:444\r\nCATEGORIES:friends,golf\r\n"
            "X-ABC-Custom:keep me\r\nEND:VCARD\r\n";
        QVERIFY(!server->putCard(Book, QStringLiteral("rich.vcf"), rich).isEmpty());
        syncOk();
        const QByteArray before =
            server->card(Book, QStringLiteral("rich.vcf")); // Radicale's own form
        const int record = *table.FindFirstByName(QStringLiteral("Rita Rich"));
        QCOMPARE(table.field(record, book::Voice), QStringLiteral("111"));
        table.setField(record, book::Voice, QStringLiteral("999"));
        QCOMPARE(syncOk().sent, 1);
        const QByteArray after = server->card(Book, QStringLiteral("rich.vcf"));
        const QList<interchange::VCardProperty> was =
            interchange::ReadVCards(before).value.value(0).properties;
        const QList<interchange::VCardProperty> now =
            interchange::ReadVCards(after).value.value(0).properties;
        int kept = 0;
        for (const interchange::VCardProperty& property : was) {
            if (property.name == QLatin1String("TEL") && property.value == QLatin1String("111")) {
                continue; // the number that was edited
            }
            const bool stillThere = std::any_of(now.begin(), now.end(), [&](const auto& p) {
                return p.rawLines == property.rawLines;
            });
            QVERIFY2(stillThere, property.rawLines.constData());
            ++kept;
        }
        QVERIFY(kept >= 10);
        QVERIFY(after.contains("TEL;TYPE=VOICE:999"));
    }

    void aCardChangedBetweenPullAndWriteIsMergedNotOverwritten() {
        putServerCard(QStringLiteral("anna.vcf"), QStringLiteral("Anna"), QStringLiteral("111"));
        syncOk();
        const int record = *table.FindFirstByName(QStringLiteral("Anna"));
        table.setField(record, book::Voice, QStringLiteral("222"));
        const SyncSummary summary = syncOk({}, [&] {
            // A second client adds an e-mail address after the pull, before the write.
            QByteArray card = server->card(Book, QStringLiteral("anna.vcf"));
            card.replace("END:VCARD", "EMAIL:anna@example.org\r\nEND:VCARD");
            QVERIFY(!server->putCard(Book, QStringLiteral("anna.vcf"), card).isEmpty());
        });
        QCOMPARE(summary.sent, 1);
        QCOMPARE(table.field(record, book::Internet), QStringLiteral("anna@example.org"));
        QCOMPARE(serverVoice(QStringLiteral("anna.vcf")), QStringLiteral("222"));
        QVERIFY(server->card(Book, QStringLiteral("anna.vcf")).contains("anna@example.org"));
    }

    void aWrongPasswordChangesNothing() {
        putServerCard(QStringLiteral("anna.vcf"), QStringLiteral("Anna"));
        client->setAccount({server->url(), server->user(), QStringLiteral("wrong")});
        const book::Made<SyncOutcome> outcome = sync();
        QVERIFY(!outcome.result.ok);
        QVERIFY2(outcome.result.reason.contains(QLatin1String("user name or password")),
                 qPrintable(outcome.result.reason));
        QCOMPARE(usedRecords(table), 0);
        QVERIFY(sidecar.cards.isEmpty());
    }

    void anInterruptedSyncIsCaughtUpNextTimeWithoutDoubles_data() {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("the server stopped mid-sync") << false;
        QTest::newRow("the user cancelled mid-sync") << true;
    }
    void anInterruptedSyncIsCaughtUpNextTimeWithoutDoubles() {
        QFETCH(bool, cancelled);
        for (int record = 1; record <= 40; ++record) {
            putRecord(table, record, QStringLiteral("Person %1").arg(record));
        }
        putServerCard(QStringLiteral("there.vcf"), QStringLiteral("From there"));
        const book::ContactTable before = table;
        const book::Made<SyncOutcome> broken = sync({}, {}, [&] {
            if (cancelled) {
                running->cancel();
            } else {
                server->stop();
            }
        });
        QVERIFY(!broken.result.ok);
        const QString expected =
            cancelled ? QStringLiteral("cancelled") : QStringLiteral("could not be reached");
        QVERIFY2(broken.result.reason.contains(expected), qPrintable(broken.result.reason));
        QVERIFY(table == before);
        QVERIFY(sidecar.cards.isEmpty());

        if (!cancelled) {
            QVERIFY2(server->start(), qPrintable(server->error()));
        }
        syncOk();
        QCOMPARE(server->cardNames(Book).size(), 41);
        QCOMPARE(usedRecords(table), 41);
        QCOMPARE(sidecar.cards.size(), 41);
    }

    // A card too large to fetch even alone is named and left out; the rest is synced, and the
    // card comes at a sync that can read it.
    void aCardTooLargeToFetchIsLeftOutWhileTheSyncGoesOn() {
        putServerCard(QStringLiteral("anna.vcf"), QStringLiteral("Anna"));
        putServerCard(QStringLiteral("bert.vcf"), QStringLiteral("Bert"));
        QByteArray large = SimpleCard(QStringLiteral("huge"), QStringLiteral("Huge"));
        large.replace("END:VCARD",
                      "PHOTO;ENCODING=b;TYPE=JPEG:" + QByteArray(6000, 'A') + "\r\nEND:VCARD");
        QVERIFY(!server->putCard(Book, QStringLiteral("huge.vcf"), large).isEmpty());
        client->transport().setResponseLimit(4000);
        const SyncSummary summary = syncOk();
        QCOMPARE(summary.received, 2);
        QCOMPARE(summary.notFetched.size(), 1);
        QVERIFY2(summary.notFetched.first().contains(QLatin1String("huge.vcf")) &&
                     summary.notFetched.first().contains(QLatin1String("larger than")),
                 qPrintable(summary.notFetched.first()));
        QCOMPARE(usedRecords(table), 2);

        client->transport().setResponseLimit(1024 * 1024);
        const SyncSummary later = syncOk();
        QCOMPARE(later.received, 1);
        QVERIFY(later.notFetched.isEmpty());
        QVERIFY(table.FindFirstByName(QStringLiteral("Huge")));

        // A linked card that grows too large is not taken for deleted: it stays as it was.
        QByteArray grown =
            SimpleCard(QStringLiteral("anna.vcf"), QStringLiteral("Anna"), QStringLiteral("777"));
        grown.replace("END:VCARD",
                      "PHOTO;ENCODING=b;TYPE=JPEG:" + QByteArray(6000, 'A') + "\r\nEND:VCARD");
        QVERIFY(!server->putCard(Book, QStringLiteral("anna.vcf"), grown).isEmpty());
        client->transport().setResponseLimit(4000);
        const SyncSummary held = syncOk();
        QCOMPARE(held.deletedHere + held.sent + held.received, 0);
        QCOMPARE(held.notFetched.size(), 1);
        QVERIFY2(held.notFetched.first().startsWith(QLatin1String("Anna: ")),
                 qPrintable(held.notFetched.first()));
        QCOMPARE(usedRecords(table), 3);
        client->transport().setResponseLimit(1024 * 1024);
        QCOMPARE(syncOk().received, 1);
        QCOMPARE(table.field(*table.FindFirstByName(QStringLiteral("Anna")), book::Voice),
                 QStringLiteral("777"));
    }

    void aSyncTokenTheServerForgotFallsBackToAFullCompare() {
        putServerCard(QStringLiteral("anna.vcf"), QStringLiteral("Anna"), QStringLiteral("111"));
        syncOk();
        QVERIFY(!sidecar.syncToken.isEmpty());
        putServerCard(QStringLiteral("anna.vcf"), QStringLiteral("Anna"), QStringLiteral("333"));
        putServerCard(QStringLiteral("bert.vcf"), QStringLiteral("Bert"));
        QVERIFY(server->forgetSyncTokens(Book));
        const SyncSummary summary = syncOk();
        QCOMPARE(summary.received, 2);
        QCOMPARE(table.field(*table.FindFirstByName(QStringLiteral("Anna")), book::Voice),
                 QStringLiteral("333"));
        QCOMPARE(usedRecords(table), 2);
    }

    void aNewContactGoesWholeAndComesBackWhole_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("a name in Japanese") << QStringLiteral("佐藤 花子");
        QTest::newRow("a name in Cyrillic") << QStringLiteral("Анна Каренина");
        QTest::newRow("a name in Greek") << QStringLiteral("Γιώργος Σεφέρης");
    }
    void aNewContactGoesWholeAndComesBackWhole() {
        QFETCH(QString, name);
        putRecord(table, 1, name, QStringLiteral("111"));
        table.setField(1, book::Internet, QStringLiteral("work@example.org"));
        table.record(1).setDetails(someDetails());
        QCOMPARE(syncOk().sent, 1);
        const book::ContactDetails sent = table.record(1).details();
        QVERIFY(!sent.uid.isEmpty());
        QCOMPARE(withoutUid(sent), someDetails());
        QCOMPARE(sidecar.cards.size(), 1);
        const QByteArray card = server->card(Book, fileOf(sidecar.cards.first().path));
        QCOMPARE(firstValue(card, QStringLiteral("FN")), name);
        QCOMPARE(firstValue(card, QStringLiteral("UID")), sent.uid);
        QCOMPARE(firstValue(card, QStringLiteral("NICKNAME")), QStringLiteral("Kiki"));

        // Nothing travels when nothing changed, either way.
        const SyncSummary again = syncOk();
        QCOMPARE(again.sent + again.received, 0);

        // An empty slot linked to the same book receives the contact as it was sent.
        table.ClearAll();
        sidecar.cards.clear();
        sidecar.syncToken.clear();
        QCOMPARE(syncOk().received, 1);
        QCOMPARE(table.field(1, book::Name), name);
        QCOMPARE(table.field(1, book::Voice), QStringLiteral("111"));
        QCOMPARE(table.record(1).details(), sent);
    }

    void aCardChangedOnTheServerReachesTheDetailsHere() {
        const QByteArray photo(500, '\x11');
        putRichCard(QStringLiteral("rich.vcf"), QStringLiteral("333"), QStringLiteral("1980-04-01"),
                    photo);
        syncOk();
        QCOMPARE(table.record(1).details().birthday, QDate(1980, 4, 1));
        const QByteArray newPhoto(700, '\x22');
        putRichCard(QStringLiteral("rich.vcf"), QStringLiteral("444"), QStringLiteral("1981-05-02"),
                    newPhoto);
        QCOMPARE(syncOk().received, 1);
        const book::ContactDetails details = table.record(1).details();
        QCOMPARE(table.field(1, book::Voice), QStringLiteral("111"));
        QCOMPARE(details.phones,
                 (QList<book::LabelledValue>{{QStringLiteral("cell"), QStringLiteral("444")}}));
        QCOMPARE(details.birthday, QDate(1981, 5, 2));
        QCOMPARE(details.photo, newPhoto);
        QCOMPARE(details.uid, QStringLiteral("rich.vcf"));
        QCOMPARE(details.kept.size(), 1); // X-ABC-Custom, as it came
    }

    void detailsChangedOnBothSidesMeet_data() {
        QTest::addColumn<QString>("nicknameThere");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("nicknameAfter");
        QTest::addColumn<QDate>("birthdayAfter");
        // Here the birthday always changes to 1990-01-01; there the nickname, and in the
        // conflicting rows the birthday to 1991-01-01.
        QTest::newRow("different kinds are merged without asking")
            << QStringLiteral("Rix") << -1 << QStringLiteral("Rix") << QDate(1990, 1, 1);
        QTest::newRow("the same kind is a conflict, kept as this side's")
            << QString() << int(Side::KeepMine) << QStringLiteral("Ri") << QDate(1990, 1, 1);
        QTest::newRow("the same kind is a conflict, settled for the server")
            << QString() << int(Side::TakeServers) << QStringLiteral("Ri") << QDate(1991, 1, 1);
    }
    void detailsChangedOnBothSidesMeet() {
        QFETCH(QString, nicknameThere);
        QFETCH(int, side);
        QFETCH(QString, nicknameAfter);
        QFETCH(QDate, birthdayAfter);
        const QByteArray photo(300, '\x33');
        putRichCard(QStringLiteral("rich.vcf"), QStringLiteral("333"), QStringLiteral("1980-04-01"),
                    photo);
        syncOk();
        book::ContactDetails here = table.record(1).details();
        here.birthday = QDate(1990, 1, 1);
        table.record(1).setDetails(here);
        QByteArray there = server->card(Book, QStringLiteral("rich.vcf"));
        if (nicknameThere.isEmpty())
            there.replace("BDAY:1980-04-01", "BDAY:1991-01-01");
        else
            there.replace("NICKNAME:Ri", "NICKNAME:" + nicknameThere.toUtf8());
        QVERIFY(!server->putCard(Book, QStringLiteral("rich.vcf"), there).isEmpty());
        bool asked = false;
        syncOk([&](SyncPlan& plan) {
            PlannedContact& contact = plan.contacts.first();
            asked = contact.step == Step::Conflict;
            if (asked) {
                QCOMPARE(contact.detailsMerge.conflicts,
                         QList<book::DetailKind>{book::DetailKind::Birthday});
                contact.side = static_cast<Side>(side);
            }
        });
        QCOMPARE(asked, side >= 0);
        QCOMPARE(table.record(1).details().nickname, nicknameAfter);
        QCOMPARE(table.record(1).details().birthday, birthdayAfter);
        const QByteArray after = server->card(Book, QStringLiteral("rich.vcf"));
        QCOMPARE(firstValue(after, QStringLiteral("NICKNAME")), nicknameAfter);
        QCOMPARE(firstValue(after, QStringLiteral("BDAY")), birthdayAfter.toString(Qt::ISODate));
        QVERIFY(QString::fromUtf8(after).contains(QStringLiteral("X-ABC-Custom:keep me"),
                                                  Qt::CaseInsensitive));
    }

    void aSlotSyncedByTheVersionBeforeKeepsItsExtras() {
        putRichCard(QStringLiteral("rich.vcf"), QStringLiteral("333"), QStringLiteral("1980-04-01"),
                    QByteArray(400, '\x44'));
        syncOk();
        const book::ContactDetails details = table.record(1).details();
        QCOMPARE(details.nickname, QStringLiteral("Ri"));
        const QByteArray card = server->card(Book, QStringLiteral("rich.vcf"));
        // The slot as that version kept it: nothing beyond the eleven fields, the card's
        // extras only in the sync file's copy of it.
        table.record(1).setDetails({});

        book::ContactTable opened = table;
        QCOMPARE(TakeDetailsFromSidecar(opened, throughFile(sidecar)), 1);
        QCOMPARE(opened.record(1).details(), details);
        QCOMPARE(TakeDetailsFromSidecar(opened, throughFile(sidecar)), 0);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("Contact1.CON"));
        QVERIFY(interchange::WriteSlotFiles(file, {}, opened).ok);
        book::ContactTable reread;
        QVERIFY(interchange::ReadSlotFiles(file, reread, [](const QString&) {}).ok);
        QCOMPARE(reread.record(1).details(), details);

        // Synced before it was ever opened: nothing travels, nothing is lost.
        const SyncSummary summary = syncOk();
        QCOMPARE(summary.sent + summary.received, 0);
        QCOMPARE(server->card(Book, QStringLiteral("rich.vcf")), card);
        QCOMPARE(table.record(1).details(), details);
    }

    void twoContactsOfTheSameNameOnEachSidePairUp() {
        putRecord(table, 1, QStringLiteral("Bert"), QStringLiteral("111"));
        putRecord(table, 2, QStringLiteral("Bert"), QStringLiteral("222"));
        putServerCard(QStringLiteral("bert-a.vcf"), QStringLiteral("Bert"), QStringLiteral("111"));
        putServerCard(QStringLiteral("bert-b.vcf"), QStringLiteral("Bert"), QStringLiteral("222"));
        syncOk();
        QCOMPARE(usedRecords(table), 2);
        QCOMPARE(server->cardNames(Book).size(), 2);
        QStringList voices{table.field(1, book::Voice), table.field(2, book::Voice)};
        QCOMPARE(voices, QStringList({QStringLiteral("111"), QStringLiteral("222")}));
    }
};

QTEST_GUILESS_MAIN(TestSyncWithRadicale)
#include "test_sync_with_radicale.moc"
