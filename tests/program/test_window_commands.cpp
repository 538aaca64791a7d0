// SPDX-License-Identifier: GPL-3.0-or-later
// A command sent to the running copy while its window is open: the window's open slot changes
// as one step that Undo takes back, and only while it holds nothing unsaved; another slot
// changes on its file and the window stays where it is. Nobody is asked anything.

#include "app/command_requests.h"
#include "app/window_slots.h"
#include "commands/run_command.h"
#include "program_fixture.h"
#include "sync/memory_credentials.h"

#include <QMimeData>
#include <QPushButton>
#include <QUrl>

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

    // Files given to open: sent to the running copy, or dropped on its window.
    void filesToOpenGoThroughThePreviewInTurn_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("namesAfter");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("messages");
        const QStringList imported{"Imported 1 contact: 1 new", "Imported 1 contact: 1 new"};
        QTest::newRow("sent to the running copy, each file's preview comes in turn")
            << "sent" << QStringList{"Ada", "Cleo", "Dora"} << QStringList() << imported;
        QTest::newRow("dropped on the window, the same")
            << "dropped" << QStringList{"Ada", "Cleo", "Dora"} << QStringList() << imported;
        QTest::newRow("edits not yet stored are asked about first, as Import asks")
            << "edited" << QStringList{"Ada", "Cleo", "Dora", "Eve"}
            << QStringList{"Store the changes to Eve?"} << imported;
        QTest::newRow("into a slot whose password was not given nothing goes, with a message")
            << "locked" << QStringList{"Ada"} << QStringList()
            << QStringList{"Nothing was imported from cards.vcf, more.vcf: the password of HOME "
                           "was not given."};
    }
    void filesToOpenGoThroughThePreviewInTurn() {
        QFETCH(QString, how);
        QFETCH(QStringList, namesAfter);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, messages);
        startWith({"Ada"}, {"Bert"});
        const QString moreFile = fixture->temporary.filePath(QStringLiteral("more.vcf"));
        fixture->writeFile(moreFile, QByteArray(Cards).replace("Cleo", "Dora"));
        const QStringList paths{cardsFile, moreFile};
        if (how == QLatin1String("locked"))
            fixture->book.Authorized = false;
        else
            for (int file = 0; file < paths.size(); ++file)
                fixture->dialogs.queueImport();
        if (how == QLatin1String("edited")) {
            fixture->typeRecord({"Eve"});
            fixture->services.queueAnswer(ui::Answer::Yes);
        }

        if (how == QLatin1String("dropped")) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(cardsFile), QUrl::fromLocalFile(moreFile)});
            // The drag enters first: the toolkit hands the drop to the widget that took it.
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(fixture->window.get(), &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(fixture->window.get(), &drop);
        } else {
            app::WindowSlots served(*fixture->window, fixture->book, fixture->dataFolder);
            app::InstanceRequest request;
            request.kind = app::RequestKind::OpenFiles;
            request.paths = paths;
            std::optional<app::InstanceAnswer> answer;
            app::ServeRequest(
                request, [&answer](const app::InstanceAnswer& given) { answer = given; }, served,
                credentials,
                [this](const QStringList& files) { fixture->window->OpenFiles(files); });
            QVERIFY(answer && answer->done);
        }

        QTRY_COMPARE(fixture->services.messages.size(), messages.size());
        for (int i = 0; i < messages.size(); ++i)
            QVERIFY2(fixture->services.messages[i].startsWith(messages[i]),
                     qPrintable(fixture->services.messages[i]));
        QCOMPARE(fixture->listedNames(), namesAfter);
        QCOMPARE(fixture->services.questions, questions);
        QVERIFY(fixture->dialogs.importAnswers.isEmpty());
    }
};

QTEST_MAIN(TestWindowCommands)
#include "test_window_commands.moc"
