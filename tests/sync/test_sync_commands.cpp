// SPDX-License-Identifier: GPL-3.0-or-later
// --sync and --sync-all against a real Radicale: a linked slot synced on its file with the
// server password from the secret store or given when asked for, each conflict kept as this
// side's and asked again, a slot with a password passed over by --sync-all, a server away.

#include "book/contact_file.h"
#include "book/data_folder.h"
#include "book/password_verifier.h"
#include "book/settings_file.h"
#include "commands/run_command.h"
#include "common/file_bytes.h"
#include "radicale_server.h"
#include "sync/memory_credentials.h"
#include "sync/server_card.h"
#include "sync/sidecar.h"
#include "sync/sync_session.h"
#include "sync_test_support.h"

#include <QDir>
#include <QtTest>

namespace {

// Runs the sync and export commands on slot files in a temporary data folder, with no window,
// against a Radicale server that holds one card, Gus. A test writes slot files and sidecars, hands
// a request to run, and compares the exit code, output and errors with what the files and the
// server hold afterwards. run waits for the command's callback, so the tests read as plain
// sequences. A command that lacks the server password does not wait for it but returns saying so,
// and is run again with the password filled in.
const QString Book = QStringLiteral("work");

// The Voice number of a card on the server, as a sync reads it.
QString serverVoice(const QByteArray& card) {
    // Fields are counted from 1 by the book's constants but from 0 in this list, hence the minus
    // one.
    return cardsync::ReadServerCard(card).fields[book::Voice - 1];
}

} // namespace

class TestSyncCommands : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<RadicaleServer> server;
    std::unique_ptr<QTemporaryDir> folder;
    cardsync::MemoryCredentials credentials;

    QString contactFile(int slot) const {
        return book::ContactFilePath(folder->path(), book::SlotFileBase(slot));
    }
    // Records count from 1 and the list of names from 0. All records get the same voice number,
    // and an empty list of names writes a slot file without contacts. The password goes into the
    // file as it is given, so a caller passes a verifier and not the plain text.
    void writeSlot(int slot, const QStringList& names, const QString& voice = {},
                   const QString& password = {}) {
        book::ContactTable table;
        for (int record = 1; record <= names.size(); ++record) {
            table.setField(record, book::Name, names[record - 1]);
            table.setField(record, book::Voice, voice);
        }
        QVERIFY(book::WriteContactFile(contactFile(slot), password, table));
    }
    // Starts from an empty table and ignores the warnings; a failed read shows only in the
    // comparison that follows.
    book::ContactTable readSlot(int slot) const {
        book::ContactTable table;
        book::ReadContactFile(contactFile(slot), table, [](const QString&) {});
        return table;
    }
    // Leaves the slot linked but never synced: the sidecar has a link and no cards. The slot's
    // contact file is written separately.
    void link(int slot) {
        cardsync::Sidecar sidecar;
        sidecar.link = {server->url(), server->user(), server->addressBookUrl(Book),
                        QStringLiteral("Work contacts")};
        QVERIFY(cardsync::SaveSidecar(book::SyncFilePath(contactFile(slot)), sidecar));
    }
    commands::CommandResult run(const commands::CommandRequest& request) {
        commands::FolderSlots onDisk(folder->path());
        commands::CommandResult result;
        bool done = false;
        // The callback writes to locals of this function, so the function must not return before
        // the answer has come.
        commands::RunCommand(request, onDisk, credentials,
                             [&](const commands::CommandResult& answer) {
                                 result = answer;
                                 done = true;
                             });
        // On a timeout the QTRY macros leave the enclosing function with a bare return, which a
        // function with a result does not allow. The lambda gives them one without a result; the
        // failure is recorded and the empty result goes back to the test.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, 60000); }();
        return result;
    }
    static commands::CommandRequest sync(const QString& slot) {
        commands::CommandRequest request;
        request.command = commands::Command::Sync;
        request.slot = slot;
        return request;
    }
    // Must be built from the same user and address as the link, or the command would not find the
    // password and would ask for it.
    QString secretKey() const {
        return cardsync::CredentialKey(server->user(), server->url().toString());
    }

private slots:
    // Needed once before the first verifier is made, which happens in the test with the locked
    // slot.
    void initTestCase() { QVERIFY(book::InitPasswordVerifier()); }

    void init() {
        server = std::make_unique<RadicaleServer>();
        QVERIFY2(server->start(), qPrintable(server->error()));
        QVERIFY(server->makeAddressBook(Book, QStringLiteral("Work contacts")));
        folder = std::make_unique<QTemporaryDir>();
        book::SettingsRecord settings = book::DefaultSettings();
        // Slot 1 is HOME and slot 2 is LOCKED. Requests and expected texts use these names, so a
        // change here reaches into the tests below.
        settings.SlotNames = {"HOME", "LOCKED", "", "", "", ""};
        QVERIFY(book::WriteSettings(book::SettingsFilePath(folder->path()), settings));
        credentials.passwords.clear();
        // An empty answer from putCard counts as a failure, so that no test runs without Gus on
        // the server.
        QVERIFY(!server
                     ->putCard(Book, QStringLiteral("gus.vcf"),
                               SimpleCard(QStringLiteral("gus"), QStringLiteral("Gus"),
                                          QStringLiteral("555 1")))
                     .isEmpty());
    }
    void cleanup() {
        server.reset();
        folder.reset();
    }

    void linkedSlotIsSyncedOnItsFile_data() {
        QTest::addColumn<bool>("passwordStored"); // else asked for, and given
        QTest::newRow("with the server password from the secret store") << true;
        QTest::newRow("with the server password asked for and given") << false;
    }
    void linkedSlotIsSyncedOnItsFile() {
        QFETCH(bool, passwordStored);
        writeSlot(1, {});
        link(1);
        if (passwordStored)
            credentials.passwords.insert(secretKey(), server->password());

        // Written in small letters on purpose: it has to find the slot named HOME.
        commands::CommandRequest request = sync(QStringLiteral("home"));
        commands::CommandResult result = run(request);
        // Without a password the first run only reports what it needs and the prompt to show, and
        // the slot stays empty. The same request is then run again with the password added.
        if (!passwordStored) {
            QCOMPARE(result.need, commands::Need::ServerPassword);
            QCOMPARE(result.prompt, QStringLiteral("Server password of alice on 127.0.0.1: "));
            QCOMPARE(readSlot(1).ListedNames(), QStringList());
            request.serverPassword = server->password();
            result = run(request);
        }
        QCOMPARE(result.errors, QString());
        // All four counts are printed, zeros included, unlike the window's shorter message.
        QCOMPARE(result.output, QByteArray("Synced HOME with Work contacts: 1 received, 0 sent, 0 "
                                           "deleted here, 0 deleted there.\n"));
        QCOMPARE(result.exitCode, commands::Success);
        QCOMPARE(readSlot(1).ListedNames(), QStringList{"Gus"});
        const auto sidecar = cardsync::LoadSidecar(book::SyncFilePath(contactFile(1)));
        QVERIFY(sidecar && sidecar.value);
        QCOMPARE(sidecar.value->cards.size(), 1);
    }

    // A linked slot last saved by a version that kept no companion: its cards' extras are in
    // the sync file alone. An export carries them as the window would show them, and writes
    // nothing into the data folder.
    void exportOfAnOlderLinkedSlotCarriesTheServersExtras() {
        writeSlot(1, {QStringLiteral("Gus")}, QStringLiteral("555 1"));
        cardsync::Sidecar sidecar;
        sidecar.link = {server->url(), server->user(), server->addressBookUrl(Book),
                        QStringLiteral("Work contacts")};
        cardsync::SyncedCard card;
        card.record = 1;
        // The path of Gus's real card on the server, built from the book's path and the file name.
        card.path = server->addressBookUrl(Book).path() + QStringLiteral("gus.vcf");
        card.etag = QStringLiteral("\"1\"");
        card.uid = QStringLiteral("gus");
        // The mobile number, birthday and nickname are in this text alone; the slot file holds
        // just the name and the voice number.
        card.vcard = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:gus\r\nFN:Gus\r\nN:Gus;;;;\r\n"
                     "TEL;TYPE=VOICE:555 1\r\nTEL;TYPE=CELL:555 2\r\nBDAY:1970-05-04\r\n"
                     "NICKNAME:Gussie\r\nEND:VCARD\r\n";
        // Read from the card itself, so that card and contact agree and the extras can be taken as
        // belonging to Gus.
        card.fields = cardsync::ReadServerCard(card.vcard).fields;
        sidecar.cards.append(card);
        const QString syncFile = book::SyncFilePath(contactFile(1));
        QVERIFY(cardsync::SaveSidecar(syncFile, sidecar));
        const QStringList before = QDir(folder->path()).entryList(QDir::Files, QDir::Name);
        const QByteArray sidecarBefore = FileBytes(syncFile);

        commands::CommandRequest request;
        request.command = commands::Command::Export;
        request.slot = QStringLiteral("1");
        // A dash sends the export to the result's output instead of a file.
        request.file = QStringLiteral("-");
        const commands::CommandResult result = run(request);
        QCOMPARE(result.exitCode, commands::Success);
        for (const char* extra : {"555 2", "BDAY", "Gussie", "UID:gus"})
            QVERIFY2(result.output.contains(extra), result.output.constData());
        // The same file names and the same sidecar bytes as before: the extras were merged for the
        // output only, and no companion file was left behind.
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files, QDir::Name), before);
        QCOMPARE(FileBytes(syncFile), sidecarBefore);
    }

    void conflictIsKeptAsYoursAndAskedAgain() {
        writeSlot(1, {});
        link(1);
        credentials.passwords.insert(secretKey(), server->password());
        // This first sync records 555 1 as the value both sides agree on; without it the changes
        // below would not be a conflict.
        QCOMPARE(run(sync(QStringLiteral("1"))).exitCode, commands::Success);
        book::ContactTable here = readSlot(1);
        here.setField(1, book::Voice, QStringLiteral("555 here"));
        QVERIFY(book::WriteContactFile(contactFile(1), QString(), here));
        QVERIFY(!server
                     ->putCard(Book, QStringLiteral("gus.vcf"),
                               SimpleCard(QStringLiteral("gus"), QStringLiteral("Gus"),
                                          QStringLiteral("555 there")))
                     .isEmpty());

        // In round one the server's 555 there is replaced by 555 here. In round two both sides
        // already hold the same number, yet the conflict must still be counted as 1, because
        // keeping this side's value did not settle it.
        for (int round = 0; round < 2; ++round) {
            const commands::CommandResult result = run(sync(QStringLiteral("home")));
            QCOMPARE(result.exitCode, commands::Success);
            QVERIFY2(result.output.endsWith("Conflicts kept as yours, to be asked again at the "
                                            "next sync: 1.\n"),
                     result.output.constData());
            QCOMPARE(readSlot(1).field(1, book::Voice), QStringLiteral("555 here"));
            QCOMPARE(serverVoice(server->card(Book, QStringLiteral("gus.vcf"))),
                     QStringLiteral("555 here"));
        }
    }

    void syncAllPassesOverASlotWithAPassword() {
        writeSlot(1, {});
        writeSlot(2, {}, {}, *book::MakePasswordVerifier(QStringLiteral("secret")));
        // Both slots are linked to the same server as the same user, so one stored password serves
        // both and only the slot's own password can keep slot 2 out.
        link(1);
        link(2);
        credentials.passwords.insert(secretKey(), server->password());
        commands::CommandRequest request;
        request.command = commands::Command::SyncAll;
        const commands::CommandResult result = run(request);
        // Passing over a locked slot is no failure: the exit code stays Success, and the hint goes
        // to the errors while the output speaks of HOME alone.
        QCOMPARE(result.exitCode, commands::Success);
        QCOMPARE(result.output, QByteArray("Synced HOME with Work contacts: 1 received, 0 sent, 0 "
                                           "deleted here, 0 deleted there.\n"));
        QCOMPARE(result.errors, QStringLiteral("LOCKED has a password and was not synced: sync "
                                               "it with \"dexmoor --sync\" at a terminal.\n"));
        QCOMPARE(readSlot(2).ListedNames(), QStringList());
    }

    void serverAwayChangesNothing() {
        writeSlot(1, {QStringLiteral("Ada")});
        link(1);
        credentials.passwords.insert(secretKey(), server->password());
        // The bytes are taken before the server stops, to be compared with the file after the
        // failed sync.
        const QByteArray before = [this] {
            QFile file(contactFile(1));
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }();
        server->stop();
        const commands::CommandResult result = run(sync(QStringLiteral("home")));
        QCOMPARE(result.exitCode, commands::NothingDone);
        // The reason in the middle depends on the system's network error, so only the beginning
        // and the end are fixed.
        QVERIFY2(result.errors.startsWith(QStringLiteral("Could not sync HOME with Work "
                                                         "contacts: ")),
                 qPrintable(result.errors));
        QVERIFY(result.errors.endsWith(QStringLiteral(". Nothing here was changed.\n")));
        QFile file(contactFile(1));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
};

QTEST_MAIN(TestSyncCommands)
#include "test_sync_commands.moc"
