// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/link_dialog.h"
#include "main_window/sync_preview.h"
#include "main_window/sync_wording.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using cardsync::SyncSummary;

Q_DECLARE_METATYPE(SyncSummary)

class TestSyncPreview : public QObject {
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
        SyncSummary unread;
        unread.received = 1;
        unread.notFetched = QStringList{QStringLiteral("Huge: the answer is too large")};
        QTest::newRow("a card that could not be fetched is named")
            << unread
            << "Synced with Work contacts: 1 received.\r1 card could not be fetched and was left "
               "out, to be tried again at the next sync: Huge: the answer is too large.";
    }
    void theSummarySaysWhatHappened() {
        QFETCH(SyncSummary, summary);
        QFETCH(QString, message);
        QCOMPARE(SyncSummaryMessage(QStringLiteral("Work contacts"), summary), message);
    }

    void thePreviewSummaryCountsInWholeWords_data() {
        QTest::addColumn<int>("changing");
        QTest::addColumn<int>("unchanged");
        QTest::addColumn<int>("conflicts");
        QTest::addColumn<QString>("summary");
        QTest::newRow("one of each")
            << 1 << 1 << 1
            << "1 contact changes; 1 stays as it is. 1 changed on both sides: choose whose "
               "values to keep.";
        QTest::newRow("several of each")
            << 3 << 0 << 2
            << "3 contacts change; 0 stay as they are. 2 changed on both sides: choose, for "
               "each, whose values to keep.";
    }
    void thePreviewSummaryCountsInWholeWords() {
        QFETCH(int, changing);
        QFETCH(int, unchanged);
        QFETCH(int, conflicts);
        QFETCH(QString, summary);
        QCOMPARE(PreviewSummary(changing, unchanged, conflicts, false), summary);
    }

    void theLinkDialogWantsAnAddressAndAUserName() {
        LinkDialog dialog(QStringLiteral("WORK"), {QStringLiteral("dav.example.org"), {}, {}});
        dialog.show();
        QPushButton* ok = dialog.buttons->button(QDialogButtonBox::Ok);
        QVERIFY(!ok->isEnabled());
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("Text_User")),
                         QStringLiteral(" anna "));
        QVERIFY(ok->isEnabled());
        auto* password = dialog.findChild<QLineEdit*>(QStringLiteral("Text_ServerPassword"));
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QTest::keyClicks(password, QStringLiteral(" secret"));
        const LinkForm form = dialog.form();
        QCOMPARE(form.server, QStringLiteral("dav.example.org"));
        QCOMPARE(form.user, QStringLiteral("anna"));
        QCOMPARE(form.password, QStringLiteral(" secret")); // a password is taken as typed
    }

    void thePreviewListsChangesAndSettlesEachConflict() {
        cardsync::SyncPlan plan;
        cardsync::PlannedContact conflict;
        conflict.step = cardsync::Step::Conflict;
        conflict.mine[0] = conflict.theirs[0] = QStringLiteral("Bert");
        conflict.mine[book::Voice - 1] = QStringLiteral("222");
        conflict.theirs[book::Voice - 1] = QStringLiteral("333");
        conflict.merge.conflicts = {book::Voice};
        conflict.mineDetails.birthday = QDate(1990, 1, 1);
        conflict.theirsDetails.birthday = QDate(1991, 1, 1);
        conflict.mineDetails.phones = {{QStringLiteral("cell"), QStringLiteral("444")}};
        conflict.detailsMerge.conflicts = {book::DetailKind::Birthday, book::DetailKind::Phones};
        plan.contacts.append(conflict);
        cardsync::PlannedContact received;
        received.step = cardsync::Step::Receive;
        received.serverFields[0] = QStringLiteral("Anna");
        plan.contacts.append(received);
        cardsync::PlannedContact unchanged;
        unchanged.mine[0] = QStringLiteral("Cleo");
        plan.contacts.append(unchanged);

        SyncPreview preview(QStringLiteral("Work contacts"), plan);
        preview.show();
        QTableWidget* table = preview.findChild<QTableWidget*>(QStringLiteral("Table_SyncPlan"));
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 2); // the unchanged contact is only counted
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Anna"));
        QCOMPARE(table->item(1, 1)->text(),
                 QStringLiteral("yours: Voice # 222, Birthday 1990-01-01, Phone 444 (cell)"));
        QCOMPARE(table->item(1, 2)->text(),
                 QStringLiteral("the server's: Voice # 333, Birthday 1991-01-01, Phone "
                                "(empty)"));
        QCOMPARE(preview.findChild<QLabel*>(QStringLiteral("Label_Summary"))->text(),
                 QStringLiteral("2 contacts change; 1 stays as it is. 1 changed on both sides: "
                                "choose whose values to keep."));
        auto* side = qobject_cast<QComboBox*>(table->cellWidget(1, 3));
        QVERIFY(side);
        QCOMPARE(side->accessibleName(), QStringLiteral("Your choice for Bert"));
        QCOMPARE(plan.contacts[0].side, cardsync::Side::Undecided);
        // As a screen reader meets it: the cell is named by the choice, and F2 on it moves into
        // the list.
        QAccessibleInterface* cells = QAccessible::queryAccessibleInterface(table);
        QVERIFY(cells && cells->tableInterface());
        const auto cellName = [&](int row, int column) {
            return cells->tableInterface()->cellAt(row, column)->text(QAccessible::Name);
        };
        QCOMPARE(cellName(1, 3), QStringLiteral("Keep mine (ask again next time)"));
        QCOMPARE(cellName(0, 3), QStringLiteral("no choice to make"));
        QCOMPARE(cellName(0, 2), QStringLiteral("left as it is"));
        table->setFocus();
        table->setCurrentCell(1, 3);
        QTest::keyClick(table, Qt::Key_F2);
        QTRY_COMPARE(QApplication::focusWidget(), side);
        QTest::keyClick(side, Qt::Key_End); // the last choice: take the server's
        QCOMPARE(side->currentText(), QStringLiteral("Take the server's"));
        QCOMPARE(plan.contacts[0].side, cardsync::Side::TakeServers);
        QCOMPARE(cellName(1, 3), QStringLiteral("Take the server's"));
        QTest::mouseClick(preview.findChild<QPushButton*>(QStringLiteral("But_Sync")),
                          Qt::LeftButton);
        QCOMPARE(preview.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(TestSyncPreview)
#include "test_sync_preview.moc"
