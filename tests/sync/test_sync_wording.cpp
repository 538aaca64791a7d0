#include "main_window/sync_wording.h"

#include <QtTest>

using cardsync::SyncSummary;

Q_DECLARE_METATYPE(SyncSummary)

class TestSyncWording : public QObject {
    Q_OBJECT

private slots:
    void theSummarySaysWhatHappened_data() {
        QTest::addColumn<SyncSummary>("summary");
        QTest::addColumn<QString>("message");
        SyncSummary all;
        all.received = 3;
        all.sent = 2;
        all.deletedHere = 1;
        all.keptAsYours = 1;
        QTest::newRow("received, sent, deleted and a conflict")
            << all
            << "Synced with Work contacts: 3 received, 2 sent, 1 deleted here, 1 conflict "
               "kept as yours.";
        QTest::newRow("nothing to do")
            << SyncSummary{} << "Synced with Work contacts: nothing to change.";
        SyncSummary plural;
        plural.deletedThere = 2;
        plural.takenFromServer = 2;
        QTest::newRow("deletions there and conflicts taken from the server")
            << plural
            << "Synced with Work contacts: 2 deleted on the server, 2 conflicts taken "
               "from the server.";
        SyncSummary full;
        full.received = 1;
        for (int i = 1; i <= 12; ++i) {
            full.leftThere.append(QStringLiteral("N%1").arg(i));
        }
        QTest::newRow("cards left on the server are named, the first ten")
            << full
            << "Synced with Work contacts: 1 received.\r12 contacts left on the server, "
               "untouched, for want of free records or a name: N1, N2, N3, N4, N5, N6, "
               "N7, N8, N9, N10, and 2 more.";
    }
    void theSummarySaysWhatHappened() {
        QFETCH(SyncSummary, summary);
        QFETCH(QString, message);
        QCOMPARE(SyncSummaryMessage(QStringLiteral("Work contacts"), summary), message);
    }
};

QTEST_GUILESS_MAIN(TestSyncWording)
#include "test_sync_wording.moc"
