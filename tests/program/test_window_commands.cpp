// SPDX-License-Identifier: GPL-3.0-or-later
// A command sent to the running copy while its window is open: the window's open slot changes
// as one step that Undo takes back, and only while it holds nothing unsaved; another slot
// changes on its file and the window stays where it is. Nobody is asked anything.

#include "app/window_slots.h"
#include "commands/run_command.h"
#include "program_fixture.h"
#include "sync/memory_credentials.h"

#include <QPushButton>

namespace {

const QByteArray Cards = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cleo\r\nEMAIL:cleo@example.org\r\n"
                         "END:VCARD\r\n";

} // namespace

class TestWindowCommands : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> fixture;
    cardsync::MemoryCredentials credentials;
    QString cardsFile;

    void startWith(const QStringList& openSlot, const QStringList& otherSlot) {
        book::SettingsRecord settings = book::DefaultSettings();
        settings.SlotNames = {"HOME", "WORK", "", "", "", ""};
        settings.CurrentSlot = 1;
        settings.FileBase = book::SlotFileBase(1);
        fixture->writeSettings(settings);
        fixture->writeContacts(1, openSlot);
        fixture->writeContacts(2, otherSlot);
        cardsFile = fixture->temporary.filePath(QStringLiteral("cards.vcf"));
        fixture->writeFile(cardsFile, Cards);
        fixture->start();
    }

    commands::CommandResult import(const QString& slot) {
        app::WindowSlots served(*fixture->window, fixture->book, fixture->dataFolder);
        commands::CommandRequest request;
        request.command = commands::Command::Import;
        request.slot = slot;
        request.file = cardsFile;
        commands::CommandResult result;
        commands::RunCommand(request, served, credentials,
                             [&result](const commands::CommandResult& done) { result = done; });
        return result;
    }

    QStringList namesOnDisk(int slot) const {
        QStringList names = fixture->readContacts(slot).table.ListedNames();
        book::SortForNameList(names);
        return names;
    }

private slots:
    void init() { fixture = std::make_unique<ProgramFixture>(); }
    void openSlotChangesAsOneStepAndIsSaved() {
        startWith({"Ada"}, {"Bert"});
        const commands::CommandResult result = import(QStringLiteral("home"));
        QCOMPARE(result.exitCode, commands::Success);
        QCOMPARE(result.output, QByteArray("Imported into HOME: 1 new, 0 completed.\n"));
        QCOMPARE(fixture->listedNames(), (QStringList{"Ada", "Cleo"}));
        QCOMPARE(namesOnDisk(1), (QStringList{"Ada", "Cleo"}));
        QCOMPARE(fixture->book.Changed, false);

        fixture->window->UndoLastChange();
        QCOMPARE(fixture->listedNames(), QStringList{"Ada"});
        // The file holds the import: the slot as it was is for the user to save again.
        QCOMPARE(fixture->book.Changed, true);
        QCOMPARE(fixture->services.messages, QStringList());
    }

    void openSlotWithUnsavedEditsIsRefused_data() {
        QTest::addColumn<bool>("stored"); // the edit was stored by Update, not saved
        QTest::newRow("a name typed into the boxes") << false;
        QTest::newRow("a contact stored by Update and not yet saved") << true;
    }
    void openSlotWithUnsavedEditsIsRefused() {
        QFETCH(bool, stored);
        startWith({"Ada"}, {"Bert"});
        const QByteArray before = FileBytes(fixture->contactFile(1));
        fixture->typeRecord({"Dora"});
        if (stored)
            fixture->click(fixture->window->But_Update);

        const commands::CommandResult result = import(QStringLiteral("1"));
        QCOMPARE(result.exitCode, commands::NothingDone);
        QCOMPARE(result.errors,
                 QStringLiteral("HOME is open in the Dexmoor window with changes not yet saved. "
                                "Save them there (or take them back) first; nothing was "
                                "changed.\n"));
        QCOMPARE(FileBytes(fixture->contactFile(1)), before);
        // The window keeps what the user did.
        QCOMPARE(fixture->listedNames(),
                 stored ? (QStringList{"Ada", "Dora"}) : QStringList{"Ada"});
        QCOMPARE(fixture->window->Text_Name->text(), stored ? QString() : QStringLiteral("Dora"));
        QCOMPARE(fixture->services.messages, QStringList());
    }

    void otherSlotChangesOnItsFileAndTheWindowStays() {
        startWith({"Ada"}, {"Bert"});
        const commands::CommandResult result = import(QStringLiteral("WORK"));
        QCOMPARE(result.exitCode, commands::Success);
        QCOMPARE(result.output, QByteArray("Imported into WORK: 1 new, 0 completed.\n"));
        QCOMPARE(namesOnDisk(2), (QStringList{"Bert", "Cleo"}));
        QCOMPARE(fixture->book.CurrentSlot, 1);
        QCOMPARE(fixture->listedNames(), QStringList{"Ada"});
        QCOMPARE(fixture->services.messages, QStringList());
    }
};

QTEST_MAIN(TestWindowCommands)
#include "test_window_commands.moc"
