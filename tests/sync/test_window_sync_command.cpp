// SPDX-License-Identifier: GPL-3.0-or-later
// --sync of the window's open slot, carried out by the running copy: the window asks nothing,
// the synced contacts are one step that Undo takes back, the slot and its sync record are
// saved; a slot with edits not yet stored is refused before anything reaches the server. While
// it runs, no other sync of that slot starts.

#include "app/window_slots.h"
#include "book/data_folder.h"
#include "commands/run_command.h"
#include "main_window/auto_sync.h"
#include "main_window/slot_sync.h"
#include "program/program_fixture.h"
#include "radicale_server.h"
#include "sync/memory_credentials.h"
#include "sync/sidecar.h"
#include "sync_test_support.h"

#include <QtTest>
#include <functional>

namespace {

const QString Book = QStringLiteral("work");

} // namespace

class TestWindowSyncCommand : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<RadicaleServer> server;
    std::unique_ptr<ProgramFixture> program;
    cardsync::MemoryCredentials credentials;

    // A --sync of slot 1 sent to the running window; `done` is set when it has answered, and
    // atAnswer, if given, is called then.
    void startSyncOfOpenSlot(app::WindowSlots& served, commands::CommandResult& result, bool& done,
                             std::function<void()> atAnswer = {}) {
        commands::CommandRequest request;
        request.command = commands::Command::Sync;
        request.slot = QStringLiteral("1");
        commands::RunCommand(request, served, credentials,
                             [&result, &done, atAnswer](const commands::CommandResult& answer) {
                                 result = answer;
                                 done = true;
                                 if (atAnswer)
                                     atAnswer();
                             });
    }
    commands::CommandResult syncOpenSlot() {
        app::WindowSlots served(*program->window, program->book, program->dataFolder);
        commands::CommandResult result;
        bool done = false;
        startSyncOfOpenSlot(served, result, done);
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, 60000); }();
        return result;
    }

private slots:
    void init() {
        server = std::make_unique<RadicaleServer>();
        QVERIFY2(server->start(), qPrintable(server->error()));
        QVERIFY(server->makeAddressBook(Book, QStringLiteral("Work contacts")));
        QVERIFY(
            !server->putCard(Book, QStringLiteral("bert.vcf"), SimpleCard("bert", "Bert", "111"))
                 .isEmpty());
        program = std::make_unique<ProgramFixture>();
        program->writeContacts(1, {QStringLiteral("Anna")});
        cardsync::Sidecar sidecar;
        sidecar.link = {server->url(), server->user(), server->addressBookUrl(Book),
                        QStringLiteral("Work contacts")};
        QVERIFY(cardsync::SaveSidecar(book::SyncFilePath(program->contactFile(1)), sidecar));
        credentials = cardsync::MemoryCredentials{};
        credentials.passwords.insert(
            cardsync::CredentialKey(server->user(), server->url().toString()), server->password());
        program->start();
    }
    void cleanup() {
        program.reset();
        server.reset();
    }

    void openSlotIsSyncedAsOneStep() {
        const commands::CommandResult result = syncOpenSlot();
        QCOMPARE(result.errors, QString());
        QCOMPARE(result.exitCode, commands::Success);
        QCOMPARE(program->listedNames(), (QStringList{"Anna", "Bert"}));
        QCOMPARE(program->readContacts(1).table.ListedNames(), (QStringList{"Anna", "Bert"}));
        const auto sidecar = cardsync::LoadSidecar(book::SyncFilePath(program->contactFile(1)));
        QVERIFY(sidecar && sidecar.value);
        QCOMPARE(sidecar.value->cards.size(), 2);
        QCOMPARE(server->cardNames(Book).size(), 2);

        program->window->UndoLastChange();
        QCOMPARE(program->listedNames(), QStringList{"Anna"});
        QCOMPARE(program->book.Changed, true);
        QCOMPARE(program->services.messages, QStringList());
    }

    void openSlotWithEditsIsRefusedBeforeTheServerIsAsked() {
        program->typeRecord({QStringLiteral("Cleo")});
        const commands::CommandResult result = syncOpenSlot();
        QCOMPARE(result.exitCode, commands::NothingDone);
        QVERIFY2(result.errors.contains(QStringLiteral("with changes not yet saved")),
                 qPrintable(result.errors));
        QCOMPARE(server->cardNames(Book), QStringList{"bert.vcf"});
        QCOMPARE(program->listedNames(), QStringList{"Anna"});
        QCOMPARE(program->services.messages, QStringList());
    }

    // The window's Sync now is refused with a word, a sync by itself waits for the command's to
    // end, and a second command is refused: both would start from the same sync record.
    void aCommandsSyncKeepsEveryOtherSyncOfTheSlotAway() {
        Contacts& window = *program->window;
        window.enableSync(credentials);
        SlotSync& sync = *window.slotSync();
        QSignalSpy automaticRuns(sync.autoSync(), &AutoSync::runEnded);
        sync.autoSync()->setOn(1, true); // its run waits for the event loop
        app::WindowSlots served(window, program->book, program->dataFolder);
        commands::CommandResult result;
        bool done = false;
        // Sampled as the command answers too: a run of its own may start in the same turn of
        // the event loop right after, as it should.
        bool automaticDuring = false;
        int automaticRunsDuring = -1;
        startSyncOfOpenSlot(served, result, done, [&] {
            automaticDuring = automaticDuring || sync.autoSync()->running();
            automaticRunsDuring = automaticRuns.size();
        });
        QVERIFY(!done); // on its way to the server

        // The menu's Sync now, and its setting, which the command's end would write over.
        sync.SyncSlot(1);
        QVERIFY(!sync.busy());
        sync.autoSync()->setOn(1, false);
        QVERIFY(sync.autoSync()->isOn(1));
        QCOMPARE(program->services.messages.size(), 2);
        for (const QString& message : program->services.messages)
            QVERIFY2(message.contains(QStringLiteral("is being synced by a Dexmoor command")),
                     qPrintable(message));
        commands::CommandResult second;
        bool secondDone = false;
        startSyncOfOpenSlot(served, second, secondDone);
        QVERIFY(secondDone);
        QCOMPARE(second.exitCode, commands::NothingDone);
        QVERIFY2(second.errors.contains(QStringLiteral("being synced by another Dexmoor command")),
                 qPrintable(second.errors));

        QDeadlineTimer deadline(60000);
        while (!done && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            if (!done)
                automaticDuring = automaticDuring || sync.autoSync()->running();
        }
        QVERIFY(done);
        QCOMPARE(result.errors, QString());
        QCOMPARE(result.exitCode, commands::Success);
        QVERIFY(!automaticDuring);
        QCOMPARE(automaticRunsDuring, 0);
        // Then it runs, over what the command's sync left.
        QTRY_VERIFY_WITH_TIMEOUT(automaticRuns.size() > 0, 60000);
        QTRY_VERIFY(!sync.busy());
        QCOMPARE(program->readContacts(1).table.ListedNames(), (QStringList{"Anna", "Bert"}));
        QCOMPARE(server->cardNames(Book).size(), 2);
    }

    // The window takes typing while the command syncs: what is stored and saved there meanwhile
    // is not written over by the sync's result.
    void whatTheWindowSavesDuringACommandsSyncStays() {
        app::WindowSlots served(*program->window, program->book, program->dataFolder);
        commands::CommandResult result;
        bool done = false;
        startSyncOfOpenSlot(served, result, done);
        QVERIFY(!done);
        program->book.table.setField(2, book::Name, QStringLiteral("Cleo"));
        program->book.Changed = true;
        QVERIFY(program->window->SaveContactFile());
        program->book.Changed = false;
        QTRY_VERIFY_WITH_TIMEOUT(done, 60000);
        QCOMPARE(result.exitCode, commands::NothingDone);
        QVERIFY2(result.errors.contains(QStringLiteral("was changed in the Dexmoor window "
                                                       "meanwhile")),
                 qPrintable(result.errors));
        QCOMPARE(program->readContacts(1).table.ListedNames(), (QStringList{"Anna", "Cleo"}));
    }
};

QTEST_MAIN(TestWindowSyncCommand)
#include "test_window_sync_command.moc"
