// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/merge.h"
#include "sync/sync_plan.h"

#include <QtTest>

using namespace cardsync;

Q_DECLARE_METATYPE(cardsync::Step)

namespace {

// A contact's fields given as Name and Voice #; the rest stay empty.
FieldValues contact(const QString& name, const QString& voice = {}) {
    FieldValues values;
    values[book::Name - 1] = name;
    values[book::Voice - 1] = voice;
    return values;
}

ServerCardState card(const QString& path, const QString& etag, const FieldValues& fields) {
    return {path, etag, path + QStringLiteral("-uid"), "BEGIN:VCARD\r\nEND:VCARD\r\n", fields, {}};
}

SyncedCard synced(int record, const QString& path, const QString& etag, const FieldValues& fields) {
    SyncedCard entry;
    entry.record = record;
    entry.path = path;
    entry.etag = etag;
    entry.fields = fields;
    return entry;
}

void put(book::ContactTable& table, int record, const FieldValues& fields) {
    table.record(record).fields = fields;
}

} // namespace

class TestSyncMerge : public QObject {
    Q_OBJECT

private slots:
    void fieldsMergeThreeWays_data() {
        QTest::addColumn<FieldValues>("base");
        QTest::addColumn<FieldValues>("mine");
        QTest::addColumn<FieldValues>("theirs");
        QTest::addColumn<FieldValues>("merged");
        QTest::addColumn<QList<int>>("conflicts");
        const FieldValues base = contact("Anna", "111");
        QTest::newRow("nothing changed") << base << base << base << base << QList<int>{};
        QTest::newRow("changed here only, this side wins")
            << base << contact("Anna", "222") << base << contact("Anna", "222") << QList<int>{};
        QTest::newRow("changed on the server only, the server wins")
            << base << base << contact("Anna B", "111") << contact("Anna B", "111") << QList<int>{};
        QTest::newRow("different fields changed on each side, both kept")
            << base << contact("Anna", "222") << contact("Anna B", "111")
            << contact("Anna B", "222") << QList<int>{};
        QTest::newRow("the same field changed alike on both sides")
            << base << contact("Anna", "333") << contact("Anna", "333") << contact("Anna", "333")
            << QList<int>{};
        QTest::newRow("the same field changed differently is a conflict holding this side")
            << base << contact("Anna", "222") << contact("Anna", "333") << contact("Anna", "222")
            << QList<int>{book::Voice};
        QTest::newRow("a field emptied here against one changed there conflicts")
            << base << contact("Anna") << contact("Anna", "333") << contact("Anna")
            << QList<int>{book::Voice};
    }
    void fieldsMergeThreeWays() {
        QFETCH(FieldValues, base);
        QFETCH(FieldValues, mine);
        QFETCH(FieldValues, theirs);
        QFETCH(FieldValues, merged);
        QFETCH(QList<int>, conflicts);
        const FieldMerge merge = MergeFields(base, mine, theirs);
        QCOMPARE(merge.merged, merged);
        QCOMPARE(merge.conflicts, conflicts);
    }

    void aConflictIsSettledForTheSideChosen_data() {
        QTest::addColumn<Side>("side");
        QTest::addColumn<QString>("voice");
        QTest::newRow("undecided keeps mine") << Side::Undecided << "222";
        QTest::newRow("keep mine") << Side::KeepMine << "222";
        QTest::newRow("take the server's") << Side::TakeServers << "333";
    }
    void aConflictIsSettledForTheSideChosen() {
        QFETCH(Side, side);
        QFETCH(QString, voice);
        const FieldValues theirs = contact("Anna B", "333");
        const FieldMerge merge =
            MergeFields(contact("Anna", "111"), contact("Anna", "222"), theirs);
        // The server's other change (the name) is taken whichever side wins the conflict.
        QCOMPARE(SettleConflicts(merge, theirs, side), contact("Anna B", voice));
    }

    // One linked contact, in every state each side can be in since the last sync.
    void aLinkedContactTakesTheStepItsTwoSidesCallFor_data() {
        QTest::addColumn<QString>("here");  // "gone", "same", "changed"
        QTest::addColumn<QString>("there"); // "gone", "same", "changed", "touched" (new ETag only)
        QTest::addColumn<Step>("step");
        QTest::addColumn<bool>("changesHere");
        QTest::addColumn<bool>("changesThere");
        QTest::newRow("unchanged on both sides") << "same"
                                                 << "same" << Step::Unchanged << false << false;
        QTest::newRow("a new ETag with the same fields changes nothing")
            << "same"
            << "touched" << Step::Unchanged << false << false;
        QTest::newRow("changed here is sent") << "changed"
                                              << "same" << Step::SendChange << false << true;
        QTest::newRow("changed there is received")
            << "same"
            << "changed" << Step::UpdateHere << true << false;
        QTest::newRow("deleted here, unchanged there, is deleted there")
            << "gone"
            << "same" << Step::DeleteThere << false << true;
        QTest::newRow("deleted there, unchanged here, is deleted here")
            << "same"
            << "gone" << Step::DeleteHere << true << false;
        QTest::newRow("deleted here but changed there comes back here")
            << "gone"
            << "changed" << Step::RestoreHere << true << false;
        QTest::newRow("deleted there but changed here is made again there")
            << "changed"
            << "gone" << Step::SendAgain << false << true;
        QTest::newRow("deleted on both sides is forgotten")
            << "gone"
            << "gone" << Step::Forget << false << false;
    }
    void aLinkedContactTakesTheStepItsTwoSidesCallFor() {
        QFETCH(QString, here);
        QFETCH(QString, there);
        QFETCH(Step, step);
        QFETCH(bool, changesHere);
        QFETCH(bool, changesThere);
        const FieldValues base = contact("Anna", "111");
        book::ContactTable table;
        if (here != QLatin1String("gone")) {
            put(table, 7, here == QLatin1String("same") ? base : contact("Anna", "222"));
        }
        Sidecar sidecar;
        sidecar.syncToken = QStringLiteral("t1");
        sidecar.cards.append(synced(7, QStringLiteral("/a.vcf"), QStringLiteral("\"1\""), base));
        QList<ServerCardState> server;
        if (there == QLatin1String("same")) {
            server.append(card(QStringLiteral("/a.vcf"), QStringLiteral("\"1\""), base));
        } else if (there == QLatin1String("touched")) {
            server.append(card(QStringLiteral("/a.vcf"), QStringLiteral("\"2\""), base));
        } else if (there == QLatin1String("changed")) {
            server.append(
                card(QStringLiteral("/a.vcf"), QStringLiteral("\"2\""), contact("Anna", "333")));
        }
        const SyncPlan plan = PlanSync(table, sidecar, server);
        QCOMPARE(plan.contacts.size(), 1);
        const PlannedContact& planned = plan.contacts.first();
        QCOMPARE(planned.step, step);
        QCOMPARE(planned.record, 7);
        QCOMPARE(planned.changesHere(), changesHere);
        QCOMPARE(planned.changesThere(), changesThere);

        ApplyHere(plan, table);
        if (step == Step::RestoreHere || step == Step::UpdateHere) {
            QCOMPARE(table.record(7).fields, contact("Anna", "333"));
        } else if (step == Step::DeleteHere) {
            QVERIFY(!table.record(7).inUse());
        }
    }

    void theFirstSyncPairsContactsByName() {
        book::ContactTable table;
        put(table, 1, contact("Anna", "111"));
        put(table, 2, contact("Bert", "222"));
        put(table, 3, contact("Bert", "333"));
        put(table, 5, contact("Cleo"));
        const QList<ServerCardState> server{card("/bert-1.vcf", "\"1\"", contact("Bert", "222")),
                                            card("/bert-2.vcf", "\"1\"", contact("Bert", "999")),
                                            card("/dora.vcf", "\"1\"", contact("Dora")),
                                            card("/anna.vcf", "\"1\"", contact("Anna"))};
        const SyncPlan plan = PlanSync(table, Sidecar{}, server);
        QVERIFY(plan.firstSync);
        QVERIFY(plan.needsPreview(table));
        QMap<int, std::pair<Step, QString>> byRecord;
        for (const PlannedContact& planned : plan.contacts) {
            byRecord.insert(planned.record, {planned.step, planned.path});
        }
        // Anna's number was only here: sent, no conflict. Both Berts pair up in order; the
        // second differs in the same field, so with nothing synced before it is a conflict.
        QCOMPARE(byRecord.value(1), std::make_pair(Step::SendChange, QStringLiteral("/anna.vcf")));
        QCOMPARE(byRecord.value(2), std::make_pair(Step::Unchanged, QStringLiteral("/bert-1.vcf")));
        QCOMPARE(byRecord.value(3), std::make_pair(Step::Conflict, QStringLiteral("/bert-2.vcf")));
        QCOMPARE(byRecord.value(5), std::make_pair(Step::Send, QString()));
        // Dora comes into the first record free.
        QCOMPARE(byRecord.value(4), std::make_pair(Step::Receive, QStringLiteral("/dora.vcf")));
        QCOMPARE(plan.contacts.size(), 5);
    }

    void cardsBeyondTheFreeRecordsStayOnTheServer() {
        book::ContactTable table;
        for (int record = 1; record <= book::RecordCount - 1; ++record) {
            put(table, record, contact(QStringLiteral("Here %1").arg(record)));
        }
        Sidecar sidecar;
        for (int record = 1; record <= book::RecordCount - 1; ++record) {
            sidecar.cards.append(synced(record, QStringLiteral("/h%1.vcf").arg(record), "\"1\"",
                                        contact(QStringLiteral("Here %1").arg(record))));
        }
        QList<ServerCardState> server;
        for (const SyncedCard& entry : sidecar.cards) {
            server.append(card(entry.path, entry.etag, entry.fields));
        }
        server.append(card("/new-1.vcf", "\"1\"", contact("New 1")));
        server.append(card("/new-2.vcf", "\"1\"", contact("New 2")));
        server.append(card("/nameless.vcf", "\"1\"", contact(QString(), "555")));
        const SyncPlan plan = PlanSync(table, sidecar, server);
        QCOMPARE(plan.count(Step::Receive), 1);
        QCOMPARE(plan.count(Step::LeftThere), 2);
        for (const PlannedContact& planned : plan.contacts) {
            if (planned.step == Step::LeftThere) {
                QVERIFY(!planned.changesThere());
                QCOMPARE(planned.record, 0);
            }
        }
    }

    // A full slot whose record 7 was deleted here: the card is deleted there and a card left
    // there takes the record in the same sync. Should the deleted card turn out changed there
    // meanwhile, it cannot come back into record 7: it stays there, known.
    void aRecordFreedByADeletionHereTakesACardLeftThere() {
        book::ContactTable table;
        Sidecar sidecar;
        QList<ServerCardState> server;
        for (int record = 1; record <= book::RecordCount; ++record) {
            const FieldValues fields = contact(QStringLiteral("Here %1").arg(record));
            sidecar.cards.append(
                synced(record, QStringLiteral("/h%1.vcf").arg(record), "\"1\"", fields));
            server.append(card(sidecar.cards.last().path, "\"1\"", fields));
            if (record != 7) {
                put(table, record, fields);
            }
        }
        server.append(card("/left.vcf", "\"1\"", contact("Left")));
        SyncPlan plan = PlanSync(table, sidecar, server);
        QCOMPARE(plan.count(Step::DeleteThere), 1);
        QCOMPARE(plan.count(Step::Receive), 1);
        PlannedContact& deleted = plan.contacts[6];
        QCOMPARE(deleted.step, Step::DeleteThere);
        QVERIFY(deleted.recordTaken);
        QCOMPARE(plan.contacts.last().record, 7);

        const ServerCardState changed = card("/h7.vcf", "\"2\"", contact("Here 7", "555"));
        Remerge(deleted, &changed);
        QCOMPARE(deleted.step, Step::LeftThere);
        QCOMPARE(deleted.record, 0);
        ApplyHere(plan, table);
        QCOMPARE(table.field(7, book::Name), QStringLiteral("Left"));
    }

    // 499 linked contacts and one card there that is not linked; record 500 free or not.
    void cardsLeftBeforeAreShownAgainOnlyWhenOneComesIn_data() {
        QTest::addColumn<bool>("leftBefore");
        QTest::addColumn<bool>("recordFree");
        QTest::addColumn<Step>("step");
        QTest::addColumn<bool>("preview");
        QTest::newRow("a card newly left there is shown")
            << false << false << Step::LeftThere << true;
        QTest::newRow("a card left there before is not shown again")
            << true << false << Step::LeftThere << false;
        QTest::newRow("a card left there before that comes in now is shown")
            << true << true << Step::Receive << true;
    }
    void cardsLeftBeforeAreShownAgainOnlyWhenOneComesIn() {
        QFETCH(bool, leftBefore);
        QFETCH(bool, recordFree);
        QFETCH(Step, step);
        QFETCH(bool, preview);
        book::ContactTable table;
        Sidecar sidecar;
        QList<ServerCardState> server;
        for (int record = 1; record < book::RecordCount; ++record) {
            const FieldValues fields = contact(QStringLiteral("Here %1").arg(record));
            put(table, record, fields);
            sidecar.cards.append(
                synced(record, QStringLiteral("/h%1.vcf").arg(record), "\"1\"", fields));
            server.append(card(sidecar.cards.last().path, "\"1\"", fields));
        }
        sidecar.syncToken = QStringLiteral("t1");
        // Synced at the last sync already, unchanged since: only the left card can show.
        sidecar.cards.append(synced(book::RecordCount, "/other.vcf", "\"1\"", contact("Other")));
        if (recordFree) {
            sidecar.cards.removeLast();
        } else {
            put(table, book::RecordCount, contact("Other"));
            server.append(card("/other.vcf", "\"1\"", contact("Other")));
        }
        server.append(card("/left.vcf", "\"1\"", contact("Left")));
        if (leftBefore) {
            SyncedCard left = synced(0, "/left.vcf", "\"1\"", contact("Left"));
            sidecar.leftThere.append(left);
        }
        const SyncPlan plan = PlanSync(table, sidecar, server);
        QCOMPARE(plan.contacts.last().step, step);
        QCOMPARE(plan.needsPreview(table), preview);
    }

    void aConflictKeptAsMineIsAskedAgainUntilASideIsTaken() {
        book::ContactTable table;
        put(table, 4, contact("Anna", "222"));
        Sidecar sidecar;
        sidecar.syncToken = QStringLiteral("t");
        SyncedCard entry = synced(4, "/a.vcf", "\"5\"", contact("Anna", "222"));
        entry.overriddenCard = "BEGIN:VCARD\r\nFN:Anna\r\nTEL:333\r\nEND:VCARD\r\n";
        entry.overriddenFields = contact("Anna", "333");
        sidecar.cards.append(entry);
        const QList<ServerCardState> server{card("/a.vcf", "\"5\"", contact("Anna", "222"))};
        SyncPlan plan = PlanSync(table, sidecar, server);
        QCOMPARE(plan.contacts.size(), 1);
        PlannedContact& planned = plan.contacts.first();
        QCOMPARE(planned.step, Step::Conflict);
        QVERIFY(planned.keptConflict);
        QVERIFY(plan.needsPreview(table));
        QVERIFY(!planned.changesHere() && !planned.changesThere());
        planned.side = Side::TakeServers;
        QCOMPARE(planned.result(), contact("Anna", "333"));
        QVERIFY(planned.changesHere() && planned.changesThere());
    }
    void aConflictOfDetailsKeptAsMineIsAskedAgain() {
        book::ContactTable table;
        put(table, 4, contact("Anna", "222"));
        book::ContactDetails mine;
        mine.nickname = QStringLiteral("Annie");
        mine.birthday = QDate(1990, 1, 1);
        table.record(4).setDetails(mine);
        Sidecar sidecar;
        sidecar.syncToken = QStringLiteral("t");
        SyncedCard entry = synced(4, "/a.vcf", "\"5\"", contact("Anna", "222"));
        entry.overriddenCard = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna\r\nTEL:222\r\n"
                               "NICKNAME:Ann\r\nBDAY:1990-01-01\r\nEND:VCARD\r\n";
        entry.overriddenFields = contact("Anna", "222");
        sidecar.cards.append(entry);
        ServerCardState server = card("/a.vcf", "\"5\"", contact("Anna", "222"));
        server.details = mine;
        SyncPlan plan = PlanSync(table, sidecar, {server});
        PlannedContact& planned = plan.contacts.first();
        QCOMPARE(planned.step, Step::Conflict);
        QVERIFY(planned.keptConflict);
        QVERIFY(planned.merge.conflicts.isEmpty());
        QCOMPARE(planned.detailsMerge.conflicts,
                 QList<book::DetailKind>{book::DetailKind::Nickname});
        QVERIFY(!planned.changesHere() && !planned.changesThere());
        planned.side = Side::TakeServers;
        QCOMPARE(planned.resultDetails().nickname, QStringLiteral("Ann"));
        QVERIFY(planned.changesHere() && planned.changesThere());
    }
};

QTEST_GUILESS_MAIN(TestSyncMerge)
#include "test_sync_merge.moc"
