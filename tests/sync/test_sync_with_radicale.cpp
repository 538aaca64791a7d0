// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/vcard.h"
#include "radicale_server.h"
#include "sync/carddav_client.h"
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
