// SPDX-License-Identifier: GPL-3.0-or-later
#include "canned_http_server.h"
#include "interchange/slot_companion.h"
#include "main_window/auto_sync.h"
#include "main_window/scripted_dialogs.h"
#include "main_window/slot_sync.h"
#include "program/program_fixture.h"
#include "radicale_server.h"
#include "sync/memory_credentials.h"
#include "sync/sidecar.h"
#include "sync_test_support.h"
#include "ui/window_note.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Drives the program's main window against a Radicale server and checks what linking, syncing by
// hand, automatic syncing and unlinking leave in the window, the slot's file, its sidecar and on
// the server. Before a test runs, init sets up a new server with one empty address book, a new
// program fixture and empty credentials. A test then puts files and cards in place, starts the
// program, and queues the answers for dialogs and questions before the action that asks for them.
// Network work runs through the event loop, so its results are awaited with QTRY macros or
// waitForMessage, while questions and notices that come up at once are compared directly.
const QString Book = QStringLiteral("work");

// Opens a slot button's menu as the user does and picks the action with that objectName.
void chooseFromMenu(QPushButton* button, const char* actionName, bool byKeyboard) {
    // Scheduled before the menu opens: a menu that runs its own event loop does not hand control
    // back until it closes, so the choice has to come from inside that loop.
    QTimer::singleShot(0, [actionName] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            // Ends the whole test program, since without a menu none of the steps that follow
            // would mean anything.
            qFatal("No slot menu opened");
        }
        QAction* action = menu->findChild<QAction*>(QLatin1String(actionName));
        // A missing or disabled action picks nothing and reports nothing here; the caller's next
        // check is what fails. The menu is closed first, or it would stay open waiting for a
        // choice.
        if (!action || !action->isEnabled()) {
            menu->close();
            return;
        }
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    if (byKeyboard) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        // sendEvent delivers before it returns and takes no ownership, so the event can live on
        // the stack. It carries the button's centre twice, in the button's own coordinates and in
        // the screen's.
        QContextMenuEvent click(QContextMenuEvent::Mouse, button->rect().center(),
                                button->mapToGlobal(button->rect().center()));
        QApplication::sendEvent(button, &click);
    }
}

} // namespace

// Each test gets its own server and program. The slots named after a test with _data at the end
// supply its rows, and the helpers above the slots must be called in the order files, start, link.
class TestSlotSyncWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<RadicaleServer> server;
    std::unique_ptr<ProgramFixture> program;
    // Shared with the running window: a test may change a stored password after the start, and the
    // next sync uses the changed one.
    cardsync::MemoryCredentials credentials;

    // Slot files, sidecars and answers to questions asked at the start must be in place before
    // this call. The returned window belongs to the fixture and is gone after cleanup.
    Contacts& startProgram() {
        Contacts& window = program->start();
        window.enableSync(credentials);
        return window;
    }
    // Looks only at the newest message and only at its beginning. If that message already matches
    // from an earlier step the wait ends at once, so a test that expects the same text twice must
    // clear the messages in between. A timeout leaves this helper, not the test that called it.
    void waitForMessage(const QString& start) {
        // The empty check comes first because last() must not be called on an empty list. On
        // failure all messages so far are printed, joined by a bar.
        QTRY_VERIFY2_WITH_TIMEOUT(!program->services.messages.isEmpty() &&
                                      program->services.messages.last().startsWith(start),
                                  qPrintable(program->services.messages.join(QLatin1Char('|'))),
                                  60000);
    }
    void link(bool byKeyboard) {
        // The form and the choice of book are queued before the menu opens, as the link takes them
        // while it runs. Choice 0 is the first book offered, here the one that init made.
        program->dialogs.linkForms.enqueue(
            {server->url().toString(), server->user(), server->password()});
        program->dialogs.bookChoices.enqueue(0);
        chooseFromMenu(program->window->But_File1, "Action_Link", byKeyboard);
        waitForMessage(program->book.currentSlotName() +
                       QStringLiteral(" is linked to Work contacts"));
    }
    // Slot 1 linked as Link leaves it, set to sync by itself, before the program starts.
    void linkBeforeStart(const QUrl& serverUrl, const QUrl& addressBook) {
        cardsync::Sidecar sidecar;
        // The last value is syncAutomatically, which makes the slot sync at the start without a
        // click.
        sidecar.link = {serverUrl, server->user(), addressBook, QStringLiteral("Work contacts"),
                        true};
        // The program has not run yet, so its data folder may not exist; mkpath also succeeds when
        // it does.
        QVERIFY(QDir().mkpath(program->dataFolder));
        QVERIFY(cardsync::SaveSidecar(book::SyncFilePath(program->contactFile(1)), sidecar));
        // Stored under the key made from this same link, so that the automatic sync finds the
        // password without asking.
        credentials.passwords.insert(SecretKeyOf(sidecar.link), server->password());
    }
    void linkBeforeStart() { linkBeforeStart(server->url(), server->addressBookUrl(Book)); }
    // The server holds Bert (111); slot 1 is linked to it from its button's menu.
    void startAndLinkToBert() {
        // Linking takes in no card by itself, so the slot is still empty when this returns; Bert
        // comes with the first sync.
        server->putCard(Book, QStringLiteral("bert.vcf"), SimpleCard("bert", "Bert", "111"));
        startProgram();
        link(false);
    }
    // The server holds Bert (111); slot 1, linked and set to sync by itself before the start,
    // has taken him in at the start.
    void startSyncedWithBert() {
        // The card has to be on the server before the program starts, because the sync at the
        // start is what brings it in.
        server->putCard(Book, QStringLiteral("bert.vcf"), SimpleCard("bert", "Bert", "111"));
        linkBeforeStart();
        startProgram();
        QTRY_COMPARE_WITH_TIMEOUT(program->listedNames(), QStringList{QStringLiteral("Bert")},
                                  60000);
    }
    // Usable only after startProgram, as the window and its sync objects are dereferenced without
    // a check.
    AutoSync& autoSync() { return *program->window->slotSync()->autoSync(); }
    ui::WindowNote& note() { return *autoSync().note(); }
    // Reads the file again instead of asking the window, so it proves that the setting was stored.
    // A sidecar that cannot be loaded counts as not automatic.
    bool automaticInSidecar() {
        const auto loaded = cardsync::LoadSidecar(book::SyncFilePath(program->contactFile(1)));
        return loaded.value && loaded.value->link.syncAutomatically;
    }

private slots:
    void init() {
        server = std::make_unique<RadicaleServer>();
        QVERIFY2(server->start(), qPrintable(server->error()));
        QVERIFY(server->makeAddressBook(Book, QStringLiteral("Work contacts")));
        program = std::make_unique<ProgramFixture>();
        // Replaces the whole object and not just the passwords, so that a storeRunning turned off
        // by one test does not carry over into the next.
        credentials = cardsync::MemoryCredentials{};
    }
    void cleanup() {
        // The program goes first, so that its window and any run still under way end while the
        // server is there.
        program.reset();
        server.reset();
    }

    void aSlotIsLinkedAndSyncedFromItsButtonsMenu_data() {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("by right click") << false;
        QTest::newRow("by Shift+F10 on the focused button") << true;
    }
    void aSlotIsLinkedAndSyncedFromItsButtonsMenu() {
        QFETCH(bool, byKeyboard);
        program->writeContacts(1, {QStringLiteral("Anna")});
        server->putCard(Book, QStringLiteral("bert.vcf"), SimpleCard("bert", "Bert", "111"));
        server->putCard(Book, QStringLiteral("cleo.vcf"), SimpleCard("cleo", "Cleo"));
        startProgram();
        link(byKeyboard);
        // One inner list means the choice was offered once, and its single name that nothing but
        // the address book was in it.
        QCOMPARE(program->dialogs.offeredBooks,
                 QList<QStringList>{{QStringLiteral("Work contacts")}});
        const QString sidecar = book::SyncFilePath(program->contactFile(1));
        QVERIFY(QFile::exists(sidecar));
        // The mask keeps only the read rights of group and others, and both must be absent. The
        // sidecar names the server and the user, so it is for its owner alone.
        QCOMPARE(QFile(sidecar).permissions() & (QFile::ReadGroup | QFile::ReadOther),
                 QFileDevice::Permissions{});
        // The password belongs in the credentials, where exactly one entry is expected, and must
        // not appear anywhere in the sidecar's bytes.
        QVERIFY(!FileBytes(sidecar).contains(server->password().toUtf8()));
        QCOMPARE(credentials.passwords.size(), 1);

        // The slot already holds a contact: the first sync shows its preview first.
        program->dialogs.reviews.enqueue({true, cardsync::Side::Undecided});
        chooseFromMenu(program->window->But_File1, "Action_Sync", byKeyboard);
        // Bert and Cleo come in and Anna goes out, which makes three contacts here and three cards
        // on the server.
        waitForMessage(QStringLiteral("Synced with Work contacts: 2 received, 1 sent."));
        QCOMPARE(program->dialogs.reviewed.size(), 1);
        QCOMPARE(
            program->listedNames(),
            QStringList({QStringLiteral("Anna"), QStringLiteral("Bert"), QStringLiteral("Cleo")}));
        QVERIFY(!program->book.Changed);
        // Read from the file, not the window: Bert was added as record 2 behind Anna, with the
        // number from his card, and the sync saved him itself.
        QCOMPARE(program->readContacts(1).table.field(2, book::Voice), QStringLiteral("111"));
        QCOMPARE(server->cardNames(Book).size(), 3);

        // Later syncs without conflicts or deletions show no preview.
        server->putCard(Book, QStringLiteral("dora.vcf"), SimpleCard("dora", "Dora"));
        chooseFromMenu(program->window->But_File1, "Action_Sync", byKeyboard);
        waitForMessage(QStringLiteral("Synced with Work contacts: 1 received."));
        QCOMPARE(program->dialogs.reviewed.size(), 1);
        QVERIFY(program->services.allAnswersUsed());
    }

    // On from the button's menu, the slot syncs at once, at each opening and at the timer,
    // taking in what a second client put on the server.
    void aSlotSetToSyncAutomaticallySyncsWhenOpenedAndAtItsTime() {
        startAndLinkToBert();
        chooseFromMenu(program->window->But_File1, "Action_SyncAutomatically", false);
        QVERIFY(automaticInSidecar());
        // No sync was chosen from the menu; turning the setting on is what starts the run. Its
        // result goes to the note, where a sync by hand uses a message.
        QTRY_COMPARE_WITH_TIMEOUT(program->listedNames(), QStringList{QStringLiteral("Bert")},
                                  60000);
        QCOMPARE(program->readContacts(1).table.field(1, book::Voice), QStringLiteral("111"));
        QVERIFY(note().text().startsWith(QLatin1String("Synced with Work contacts: 1 received.")));

        server->putCard(Book, QStringLiteral("cleo.vcf"), SimpleCard("cleo", "Cleo"));
        // Leaving slot 1 for slot 2 and coming back counts as opening it again, which starts a run
        // that finds Cleo.
        program->window->But_File_Click(2);
        program->window->But_File_Click(1);
        QTRY_COMPARE_WITH_TIMEOUT(program->listedNames(),
                                  QStringList({QStringLiteral("Bert"), QStringLiteral("Cleo")}),
                                  60000);

        // The same file name and UID change Bert's card instead of adding another. With the short
        // interval the timer alone must carry 222 into the file, where 111 stood.
        server->putCard(Book, QStringLiteral("bert.vcf"), SimpleCard("bert", "Bert", "222"));
        autoSync().setInterval(100);
        QTRY_COMPARE_WITH_TIMEOUT(program->readContacts(1).table.field(1, book::Voice),
                                  QStringLiteral("222"), 60000);
        // The number changed on the server only, so there was nothing to decide and no preview to
        // show.
        QVERIFY(program->dialogs.reviewed.isEmpty());
        QVERIFY(!program->book.Changed);

        // The same action turns the setting off again, and the sidecar must say so at once.
        chooseFromMenu(program->window->But_File1, "Action_SyncAutomatically", false);
        QVERIFY(!automaticInSidecar());
    }

    // Opened at the start, then saved: typed contacts go to the server only once saved, and the
    // list keeps the boxes' edits of a contact not stored yet.
    void aSyncRunsAtTheStartAndAfterEachSave() {
        startSyncedWithBert();
        Contacts& window = *program->window;

        window.Check_Locked->setChecked(false);
        window.Text_Name->setText(QStringLiteral("Anna"));
        // Update puts Anna into the table in memory; Save writes the file, and that starts the
        // sync.
        program->click(window.But_Update);
        program->click(window.But_Save);
        // Two cards are Bert and Anna. The card reaches the server before the run is over, so the
        // end of the run is awaited before the note and the Changed flag are checked.
        QTRY_COMPARE_WITH_TIMEOUT(server->cardNames(Book).size(), 2, 60000);
        QTRY_VERIFY(!autoSync().running());
        QVERIFY(note().text().startsWith(QLatin1String("Synced with Work contacts: 1 sent.")));
        QVERIFY(!program->book.Changed);
        QVERIFY(program->services.allAnswersUsed());
    }

    // A contact typed while the sync runs stays in the boxes; the list follows once they are
    // emptied.
    void theListWaitsForTheBoxesToHoldNothingUnstored() {
        startSyncedWithBert();
        Contacts& window = *program->window;
        window.Check_Locked->setChecked(false);

        server->putCard(Book, QStringLiteral("cleo.vcf"), SimpleCard("cleo", "Cleo"));
        program->click(window.But_Save);
        // Handles events only until the run has begun, so that the typing below falls in the
        // middle of it.
        while (!autoSync().running())
            QCoreApplication::processEvents();
        window.Text_Name->setText(QStringLiteral("Zed"));
        // The file takes in Cleo as record 2 although the boxes hold Zed; only the list in the
        // window is held back.
        QTRY_COMPARE_WITH_TIMEOUT(program->readContacts(1).table.field(2, book::Name),
                                  QStringLiteral("Cleo"), 60000);
        QTRY_VERIFY(!autoSync().running());
        // The run is over, yet the list still shows Bert alone and the typed name is untouched.
        // Filling the list earlier could have cost the user that text.
        QCOMPARE(program->listedNames(), QStringList{QStringLiteral("Bert")});
        QCOMPARE(window.Text_Name->text(), QStringLiteral("Zed"));

        // Emptying the box is all that was missing: no further sync or click is needed for Cleo to
        // appear.
        window.Text_Name->clear();
        QTRY_COMPARE(program->listedNames(),
                     QStringList({QStringLiteral("Bert"), QStringLiteral("Cleo")}));
    }

    // Update while cards are being written waits for the sync's result, then stores.
    void aRecordCommandWaitsForASyncThatIsWriting() {
        linkBeforeStart();
        Contacts& window = startProgram();
        // Attached right after the start, so that the run begun there is counted. Waiting for it
        // to end makes sure that the writing seen further down belongs to the save.
        QSignalSpy runs(&autoSync(), &AutoSync::runEnded);
        QTRY_COMPARE_WITH_TIMEOUT(runs.size(), 1, 60000);
        window.Check_Locked->setChecked(false);
        window.Text_Name->setText(QStringLiteral("Anna"));
        program->click(window.But_Update);
        program->click(window.But_Save);
        // Waits for writing(), not just running(): a run that has sent nothing yet would give way
        // to Update instead of making it wait.
        while (!autoSync().writing())
            QCoreApplication::processEvents();

        window.Text_Name->setText(QStringLiteral("Bob"));
        program->click(window.But_Update);
        // Checked with no wait in between: the click returned only after the run had ended, and
        // Bob was then stored beside Anna.
        QVERIFY(!autoSync().running());
        QCOMPARE(program->listedNames(),
                 QStringList({QStringLiteral("Anna"), QStringLiteral("Bob")}));
        // The one card is Anna's. Bob was typed after the save that started this run, so neither
        // the server nor the sidecar's cards include him.
        QCOMPARE(server->cardNames(Book).size(), 1);
        const auto sidecar = cardsync::LoadSidecar(book::SyncFilePath(program->contactFile(1)));
        QVERIFY(sidecar.value);
        QCOMPARE(sidecar.value->cards.size(), 1); // the result was kept
        QVERIFY(program->book.Changed);           // Bob waits for the next save
    }

    // A conflict stops the sync before anything changes; the button says so, and a click on the
    // note shows the preview.
    void aConflictWaitsForTheUserWithoutChangingAnything() {
        startSyncedWithBert();
        Contacts& window = *program->window;

        // Both sides last agreed on 111. The server now says 222 and the slot 333, so neither
        // value can be taken without losing the other.
        server->putCard(Book, QStringLiteral("bert.vcf"), SimpleCard("bert", "Bert", "222"));
        program->clickName(QStringLiteral("Bert"));
        window.Check_Locked->setChecked(false);
        window.Text_Voice->setText(QStringLiteral("333"));
        program->click(window.But_Update);
        program->click(window.But_Save);
        QTRY_VERIFY_WITH_TIMEOUT(autoSync().syncWaits(1), 60000);
        QVERIFY2(window.But_File1->accessibleDescription().contains(
                     QLatin1String("a sync waits for you")),
                 qPrintable(window.But_File1->accessibleDescription()));
        QVERIFY(note().isVisible());
        QVERIFY2(note().text().contains(QLatin1String("waiting for you")),
                 qPrintable(note().text()));
        // Both numbers stand as they were, 222 there and 333 here, and the automatic run opened no
        // preview of its own accord.
        QVERIFY(server->card(Book, QStringLiteral("bert.vcf")).contains("222"));
        QCOMPARE(program->readContacts(1).table.field(1, book::Voice), QStringLiteral("333"));
        QVERIFY(program->dialogs.reviewed.isEmpty());

        // Queued before the click, which opens the preview. KeepMine settles the conflict for the
        // slot, so 333 replaces 222 on the server.
        program->dialogs.reviews.enqueue({true, cardsync::Side::KeepMine});
        QTest::mouseClick(&note(), Qt::LeftButton);
        waitForMessage(QStringLiteral("Synced with Work contacts"));
        QCOMPARE(program->dialogs.reviewed.size(), 1);
        QVERIFY(server->card(Book, QStringLiteral("bert.vcf")).contains("333"));
        // Once settled, both signs of the waiting sync must go: the flag for slot 1 and the words
        // in the button's description.
        QVERIFY(!autoSync().syncWaits(1));
        QVERIFY(!window.But_File1->accessibleDescription().contains(QLatin1String("a sync waits")));
    }

    // Told once in the note, never in a message box, and tried again at the next save.
    void aServerAwayIsToldOnceQuietlyAndTriedAgain() {
        linkBeforeStart();
        Contacts& window = startProgram();
        QSignalSpy runs(&autoSync(), &AutoSync::runEnded);
        QTRY_COMPARE_WITH_TIMEOUT(runs.size(), 1, 60000);
        QVERIFY(!note().isVisible()); // nothing came in, nothing to tell

        server->stop();
        // Nothing was edited, but a save starts a run all the same; this one is the second to end
        // and the first to fail.
        program->click(window.But_Save);
        QTRY_COMPARE_WITH_TIMEOUT(runs.size(), 2, 60000);
        QVERIFY2(note().isVisible() && note().text().startsWith(QLatin1String("Could not sync")),
                 qPrintable(note().text()));
        QVERIFY(note().text().contains(QLatin1String("tried again")));
        // as_const keeps the loop from detaching the list. Any message beginning with these words
        // would mean that the failure was told outside the note.
        for (const QString& message : std::as_const(program->services.messages))
            QVERIFY2(!message.startsWith(QLatin1String("Could not")), qPrintable(message));

        // Put away by hand, so that a note visible after the third run could only be a new one.
        // That run fails like the second, but quietly.
        note().dismiss();
        program->click(window.But_Save);
        QTRY_COMPARE_WITH_TIMEOUT(runs.size(), 3, 60000);
        QVERIFY(!note().isVisible());

        // The sidecar still holds the old address, so the sync can succeed only because the
        // restarted server answers there and has kept its address book.
        QVERIFY2(server->start(), qPrintable(server->error()));
        server->putCard(Book, QStringLiteral("bert.vcf"), SimpleCard("bert", "Bert"));
        program->click(window.But_Save);
        QTRY_COMPARE_WITH_TIMEOUT(program->listedNames(), QStringList{QStringLiteral("Bert")},
                                  60000);
        // A run that succeeds after failures is told again in the note.
        QVERIFY(note().text().startsWith(QLatin1String("Synced with Work contacts: 1 received.")));
    }

    // A server that never answers keeps the run at its first request: nothing was sent yet.
    void aRunThatSentNothingGivesWayToARecordCommandAndToExit_data() {
        QTest::addColumn<bool>("byExit");
        QTest::newRow("Update stores the typed contact") << false;
        QTest::newRow("Exit ends the program without asking") << true;
    }
    void aRunThatSentNothingGivesWayToARecordCommandAndToExit() {
        QFETCH(bool, byExit);
        CannedHttpServer silent{QByteArray()};
        // The path only has the shape of an address book's; no answer comes back, so nothing
        // depends on whether it exists.
        QUrl addressBook = silent.url();
        addressBook.setPath(QStringLiteral("/alice/work/"));
        linkBeforeStart(silent.url(), addressBook);
        Contacts& window = startProgram();
        QTRY_VERIFY_WITH_TIMEOUT(autoSync().running(), 60000);
        if (byExit) {
            window.close();
            // The fixture's services record that the program would have ended, so the test can go
            // on and look at what it left behind.
            QVERIFY(program->services.programEnded);
            QVERIFY(program->services.questions.isEmpty());
            // Every settings item must be readable, which shows that the early exit did not skip
            // or cut short the writing of the file.
            QCOMPARE(book::ReadSettings(program->settingsFile()).itemsRead,
                     book::SettingsItemCount);
        } else {
            window.Check_Locked->setChecked(false);
            window.Text_Name->setText(QStringLiteral("Anna"));
            program->click(window.But_Update);
            // Compared without waiting: Update ended the run itself and stored Anna before the
            // click returned. She is not saved yet, hence Changed.
            QCOMPARE(program->listedNames(), QStringList{QStringLiteral("Anna")});
            QVERIFY(program->book.Changed);
        }
        QVERIFY(!autoSync().running());
    }

    // A sidecar that cannot be read still holds the record of the last sync: neither Link nor
    // Unlink replaces it without saying so.
    void anUnreadableSidecarIsReplacedOnlyWhenTheUserSaysSo() {
        program->writeContacts(1, {QStringLiteral("Anna")});
        const QString sidecar = book::SyncFilePath(program->contactFile(1));
        const QByteArray garbled("not a sidecar\r\n");
        // Written before the start, so the program meets the damaged file as it would after a
        // crash or a stray edit.
        program->writeFile(sidecar, garbled);
        startProgram();

        // No refuses the replacement, and no link form is queued because the dialog must not be
        // reached.
        program->services.queueAnswer(ui::Answer::No);
        chooseFromMenu(program->window->But_File1, "Action_Link", false);
        QTRY_COMPARE(program->services.questions.size(), 1);
        QVERIFY2(program->services.questions.last().contains(QDir::toNativeSeparators(sidecar) +
                                                             QStringLiteral(", but that file could "
                                                                            "not be read")),
                 qPrintable(program->services.questions.last()));
        QCOMPARE(FileBytes(sidecar), garbled); // and no link dialog was shown

        // Yes lets Unlink remove the file. The questions are kept in one list, so this second one
        // brings the count to 2.
        program->services.queueAnswer(ui::Answer::Yes);
        chooseFromMenu(program->window->But_File1, "Action_Unlink", false);
        QTRY_COMPARE(program->services.questions.size(), 2);
        QVERIFY2(program->services.questions.last().contains(QStringLiteral("could not be read")),
                 qPrintable(program->services.questions.last()));
        QVERIFY(!QFile::exists(sidecar));
        QVERIFY(program->services.allAnswersUsed());
    }

    // An entry of the record of the last sync that cannot be read is named in the summary; the
    // sync goes on and pairs that contact with its card again.
    void anUnreadableSidecarEntryIsToldAfterTheSync() {
        startAndLinkToBert();
        chooseFromMenu(program->window->But_File1, "Action_Sync", false);
        waitForMessage(QStringLiteral("Synced with Work contacts: 1 received."));
        const QString sidecar = book::SyncFilePath(program->contactFile(1));
        // Qt's JSON objects and arrays are values, so a changed entry has to be put back into the
        // array, and the array into the root. Only the fields of the one entry are damaged; the
        // link stays readable and the sync can still run.
        QJsonDocument document = QJsonDocument::fromJson(FileBytes(sidecar));
        QJsonObject root = document.object();
        QJsonArray cards = root.value(QStringLiteral("cards")).toArray();
        QJsonObject first = cards.first().toObject();
        first.insert(QStringLiteral("fields"), QJsonArray{QStringLiteral("only one")});
        cards.replace(0, first);
        root.insert(QStringLiteral("cards"), cards);
        program->writeFile(sidecar, QJsonDocument(root).toJson());

        // The first sync left a message with the same beginning, which would end the wait below
        // before the second sync was done.
        program->services.messages.clear();
        chooseFromMenu(program->window->But_File1, "Action_Sync", false);
        waitForMessage(QStringLiteral("Synced with Work contacts"));
        const QString summary = program->services.messages.last();
        QVERIFY2(summary.contains(QStringLiteral("1 entry could not be read in ") +
                                  QDir::toNativeSeparators(sidecar)),
                 qPrintable(summary));
        // One Bert, not two: the contact whose entry was lost was matched with its card and not
        // taken in as new.
        QCOMPARE(program->listedNames(), QStringList{QStringLiteral("Bert")});
    }

    void unsavedChangesAreAskedAboutAndCancelStopsTheSync() {
        program->writeContacts(1, {QStringLiteral("Anna")});
        startProgram();
        link(false);
        // Set by hand, as the flag alone is what makes the sync ask.
        program->book.Changed = true;
        const int shown = program->services.messages.size();
        program->services.queueAnswer(ui::Answer::Cancel);
        chooseFromMenu(program->window->But_File1, "Action_Sync", false);
        // The question came up before chooseFromMenu returned. After Cancel nothing is busy, no
        // message is added, and Anna has not reached the server.
        QCOMPARE(program->services.questions.last(),
                 QStringLiteral("Save changes to %1?").arg(program->book.currentSlotName()));
        QVERIFY(!program->window->slotSync()->busy());
        QCOMPARE(program->services.messages.size(), shown);
        QVERIFY(server->cardNames(Book).isEmpty());
    }

    // No to saving reads the slot as stored again: what could be undone went with the table.
    void aSyncFromTheSlotAsStoredLeavesNothingToUndo() {
        program->writeContacts(1, {QStringLiteral("Anna"), QStringLiteral("Bob")});
        server->putCard(Book, QStringLiteral("bert.vcf"), SimpleCard("bert", "Bert"));
        Contacts& window = startProgram();
        link(false);
        // A copy of the file's table from before the edits, to compare with after the sync and
        // again after the undo.
        const book::ContactTable stored = program->readContacts(1).table;
        program->clickName(QStringLiteral("Anna"));
        window.Check_Locked->setChecked(false);
        window.Text_Fax->setText(QStringLiteral("typed fax"));
        // An edit and a deletion, both unsaved, give the undo something it could wrongly bring
        // back.
        program->click(window.But_Update);
        program->clickName(QStringLiteral("Bob"));
        program->click(window.But_Delete);
        QVERIFY(program->book.Changed);

        // Two answers are used in turn: No drops the unsaved changes and reads the file again,
        // then the declined preview stops the sync.
        program->services.queueAnswer(ui::Answer::No);
        program->dialogs.reviews.enqueue({false, cardsync::Side::Undecided});
        chooseFromMenu(window.But_File1, "Action_Sync", false);
        waitForMessage(QStringLiteral("Nothing was synced"));
        QVERIFY(program->book.table == stored);
        // An undo kept from the old table would put back Bob's deletion or the typed fax; here it
        // must change nothing.
        window.UndoLastChange();
        QVERIFY(program->book.table == stored);
        QVERIFY(!program->book.Changed);
    }

    void withoutASecretStoreThePasswordIsAskedAtEachSync() {
        // Turned off before linking, so that the password typed in the link form is not kept and
        // the sync has to ask for it.
        credentials.storeRunning = false;
        startProgram();
        link(false);
        QVERIFY(program->services.messages.last().contains(
            QLatin1String("No secret store is running")));
        server->putCard(Book, QStringLiteral("bert.vcf"), SimpleCard("bert", "Bert"));
        program->services.queuePassword(server->password());
        chooseFromMenu(program->window->But_File1, "Action_Sync", false);
        waitForMessage(QStringLiteral("Synced with Work contacts: 1 received."));
        QCOMPARE(program->services.passwordPrompts.last(),
                 QStringLiteral("Server password of alice on 127.0.0.1"));
    }

    void aWrongPasswordIsToldAndNothingChanges() {
        program->writeContacts(1, {QStringLiteral("Anna")});
        startProgram();
        link(false);
        // Changed only after linking, which needs the right password. The sync then finds a stored
        // password that the server refuses.
        credentials.passwords.first() = QStringLiteral("not it");
        const QByteArray before = FileBytes(program->contactFile(1));
        chooseFromMenu(program->window->But_File1, "Action_Sync", false);
        waitForMessage(QStringLiteral("Could not sync %1 with Work contacts: the server did not "
                                      "accept the user name or password")
                           .arg(program->book.currentSlotName()));
        QCOMPARE(FileBytes(program->contactFile(1)), before);
        QVERIFY(server->cardNames(Book).isEmpty());
    }

    void aSlotLockedByItsPasswordIsNeitherLinkedNorSynced() {
        program->writeContacts(1, {QStringLiteral("Anna")}, QStringLiteral("SECRET"));
        // Queued before the start, because that is when the slot's password is asked for. The
        // wrong one leaves the slot open but not authorized.
        program->services.queuePassword(QStringLiteral("wrong"));
        startProgram();
        QVERIFY(!program->book.Authorized);
        chooseFromMenu(program->window->But_File1, "Action_Link", false);
        QVERIFY(
            program->services.messages.last().contains(QLatin1String("is locked by its password")));
        QVERIFY(!QFile::exists(book::SyncFilePath(program->contactFile(1))));
    }

    void exitWritesTheSettingsBeforeAskingAboutARunningSync() {
        CannedHttpServer silent{QByteArray()}; // never answers: the link stays under way
        startProgram();
        // No choice of book is queued, since the link never gets as far as a list of books.
        program->dialogs.linkForms.enqueue(
            {silent.url().toString(), server->user(), server->password()});
        chooseFromMenu(program->window->But_File1, "Action_Link", false);
        QTRY_VERIFY(program->window->slotSync()->busy());

        // No keeps the program open, yet the settings must be complete already: they are written
        // before the question, whatever the answer.
        program->services.queueAnswer(ui::Answer::No);
        program->window->close();

        QVERIFY(program->services.questions.last().startsWith(QLatin1String("A sync is running")));
        QVERIFY(!program->services.programEnded);
        QCOMPARE(book::ReadSettings(program->settingsFile()).itemsRead, book::SettingsItemCount);
    }

    void unlinkRemovesTheSidecarAndTheStoredPassword() {
        startProgram();
        link(false);
        program->services.queueAnswer(ui::Answer::Yes);
        chooseFromMenu(program->window->But_File1, "Action_Unlink", false);
        // The password is removed through the event loop, so it is awaited before the sidecar is
        // checked.
        QTRY_VERIFY(credentials.passwords.isEmpty());
        QVERIFY(!QFile::exists(book::SyncFilePath(program->contactFile(1))));
    }
    // A linked slot saved by a version that kept nothing beyond the eleven fields: its card's
    // extras are in the sync file only.
    void aLinkedSlotOfTheVersionBeforeShowsItsExtrasAndKeepsThemAtTheNextSave() {
        program->writeContacts(1, {QStringLiteral("Rita Rich")});
        cardsync::Sidecar sidecar;
        sidecar.link = {server->url(), server->user(), server->addressBookUrl(Book),
                        QStringLiteral("Work contacts")};
        cardsync::SyncedCard card;
        // Ties the card to the slot's first contact, Rita. The card is not on the server, which
        // does not matter as this test runs no sync.
        card.record = 1;
        card.path = QStringLiteral("/alice/work/rich.vcf");
        card.etag = QStringLiteral("\"1\"");
        card.uid = QStringLiteral("rich");
        // The mobile number, nickname and birthday stand only in this card text; the contact file
        // has no place for them.
        card.vcard = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:rich\r\nFN:Rita Rich\r\n"
                     "TEL;TYPE=VOICE:555 Rita Rich\r\nTEL;TYPE=CELL:333\r\nNICKNAME:Ri\r\n"
                     "BDAY:1980-04-01\r\nEND:VCARD\r\n";
        // Taken from the contact file itself, so that the contact counts as unchanged since the
        // last sync.
        card.fields = program->readContacts(1).table.record(1).fields;
        sidecar.cards.append(card);
        const QString sidecarPath = book::SyncFilePath(program->contactFile(1));
        QVERIFY(cardsync::SaveSidecar(sidecarPath, sidecar).ok);
        const QByteArray sidecarBytes = FileBytes(sidecarPath);

        startProgram();
        const book::ContactDetails shown = program->book.table.record(1).details();
        QCOMPARE(shown.nickname, QStringLiteral("Ri"));
        QCOMPARE(shown.birthday, QDate(1980, 4, 1));
        QCOMPARE(shown.uid, QStringLiteral("rich"));
        // Opening the slot shows the extras but writes no companion file; that is left to the next
        // save.
        QVERIFY(!QFile::exists(book::CompanionFilePath(program->contactFile(1))));

        // Marks the slot as changed without touching a contact, so that the save has a reason to
        // write.
        program->book.Changed = true;
        QVERIFY(program->window->SaveContactFile());
        book::ContactTable saved;
        // Reads into a new table from disk, so the extras found there come from the saved files
        // and not from the window's memory.
        QVERIFY(
            interchange::ReadSlotFiles(program->contactFile(1), saved, [](const QString&) {}).ok);
        QCOMPARE(saved.record(1).details(), shown);
        QCOMPARE(FileBytes(sidecarPath), sidecarBytes); // still the base of the next merge
    }
};

// Makes the QApplication that widgets need. The moc file is included because the class with
// Q_OBJECT is declared in this source file.
QTEST_MAIN(TestSlotSyncWindow)
#include "test_slot_sync_window.moc"
