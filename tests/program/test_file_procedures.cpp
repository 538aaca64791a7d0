// SPDX-License-Identifier: GPL-3.0-or-later
// Startup, opening a slot's file with its password, saving, and closing the program.

#include "book/password_verifier.h"
#include "program_fixture.h"
#include "search_window/search.h"
#include "ui/list_note.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

class TestFileProcedures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(book::InitPasswordVerifier()); }

    void firstRunWithNeitherFile() {
        ProgramFixture program;
        Contacts& window = program.start();

        QVERIFY(program.services.prompts.isEmpty());
        QCOMPARE(window.pos(), ui::twipsPoint(1000, 500));
        QCOMPARE(window.windowTitle(), QStringLiteral("Dexmoor (DEFAULT)"));
        QCOMPARE(window.But_File1->text(), QStringLiteral("DEFAULT"));
        QCOMPARE(window.CurrentFileName->text(), QStringLiteral("DEFAULT"));
        QCOMPARE(window.List_Names->count(), 0);
        QCOMPARE(window.Label_CNUmber->text(), QStringLiteral("0"));
        QVERIFY(!window.Check_Locked->isChecked());
        QVERIFY(!window.Text_Name->isReadOnly());
        QCOMPARE(program.book.CurrentSlot, qint16(1));
        QCOMPARE(program.book.FileBase, QStringLiteral("Contact1"));
        QVERIFY(!program.book.SavedLeft && !program.book.SavedTop);
        // Nothing is written, not even the folder, until there is something to keep.
        QVERIFY(!QFileInfo::exists(program.dataFolder));

        program.typeRecord({QStringLiteral("Ada"), QStringLiteral("Ada King")});
        program.click(window.But_Update);
        QCOMPARE(program.listedNames(), QStringList{QStringLiteral("Ada")});
        QCOMPARE(window.Label_CNUmber->text(), QStringLiteral("1"));

        program.services.queueAnswer(ui::Answer::Yes);
        program.click(window.But_Exit);
        QVERIFY(program.services.programEnded);
        QCOMPARE(program.readContacts(1).table.field(1, book::ContactPerson),
                 QStringLiteral("Ada King"));
        const book::SettingsReadResult settings = book::ReadSettings(program.settingsFile());
        QCOMPARE(settings.itemsRead, book::SettingsItemCount);
        QCOMPARE(settings.record.Left, std::optional<double>(window.leftTwips()));
        QCOMPARE(settings.record.SlotNames[0], QStringLiteral("DEFAULT"));
    }

    void settingsAreApplied() {
        ProgramFixture program;
        book::SettingsRecord settings = book::DefaultSettings();
        settings.Left = 2400;
        settings.Top = 1800;
        settings.FileBase = QStringLiteral("Contact3");
        settings.LockValue = 1;
        settings.SlotNames = {QStringLiteral("home"), {}, QStringLiteral("club"), {}, {}, {}};
        settings.CurrentSlot = 3;
        program.writeSettings(settings);
        program.writeContacts(3, {QStringLiteral("Cleo")});

        Contacts& window = program.start();

        QCOMPARE(window.leftTwips(), 2400.0);
        QCOMPARE(window.topTwips(), 1800.0);
        QCOMPARE(program.book.SavedLeft, std::optional<double>(2400));
        QCOMPARE(window.windowTitle(), QStringLiteral("Dexmoor (club)"));
        QCOMPARE(window.But_File1->text(), QStringLiteral("home"));
        QCOMPARE(program.listedNames(), QStringList{QStringLiteral("Cleo")});
        QVERIFY(window.Check_Locked->isChecked());
        QVERIFY(window.Text_Name->isReadOnly());
    }

    void aPositionOffEveryScreenFallsBackToTheFirstRunPlace() {
        ProgramFixture program;
        book::SettingsRecord settings = book::DefaultSettings();
        settings.Left = 150000; // 10,000 pixels to the right: a monitor that is no longer there
        settings.Top = 1800;
        program.writeSettings(settings);

        Contacts& window = program.start();

        QCOMPARE(window.pos(), ui::twipsPoint(1000, 500));
    }

    void aPositionPartlyOffTheScreenMovesTheLeastOntoIt_data() {
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<QString>("expected"); // "as read", or the edges the window is moved to

        QTest::newRow("a window wholly on the screen stays where it was")
            << 2400.0 << 1800.0 << "as read";
        QTest::newRow("a position of exactly 0 stays 0") << 0.0 << 0.0 << "as read";
        QTest::newRow("sticking out on the right, it moves left until its right edge shows")
            << -1.0 << 1800.0 << "right";
        QTest::newRow("sticking out at the bottom, it moves up until its bottom edge shows")
            << 2400.0 << -1.0 << "bottom";
        QTest::newRow("sticking out at the corner, it moves up and left")
            << -1.0 << -1.0 << "right bottom";
    }
    void aPositionPartlyOffTheScreenMovesTheLeastOntoIt() {
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(QString, expected);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // -1: half the window beyond that edge of the screen.
        const QSize window = ui::twipsSize(8415, 3945);
        const double overRight = ui::pixelsToTwips(screen.right() + 1 - window.width() / 2);
        const double overBottom = ui::pixelsToTwips(screen.bottom() + 1 - window.height() / 2);
        ProgramFixture program;
        book::SettingsRecord settings = book::DefaultSettings();
        settings.Left = left < 0 ? overRight : left;
        settings.Top = top < 0 ? overBottom : top;
        program.writeSettings(settings);

        Contacts& shown = program.start();

        QPoint place = ui::twipsPoint(*settings.Left, *settings.Top);
        // Its frame, too, once the window shows and has one.
        if (expected.contains(QLatin1String("right")))
            place.setX(screen.right() + 1 - shown.frameGeometry().width());
        if (expected.contains(QLatin1String("bottom")))
            place.setY(screen.bottom() + 1 - shown.frameGeometry().height());
        QTRY_COMPARE(shown.pos(), place);
        QVERIFY(screen.contains(shown.frameGeometry()));
        // What is remembered stays in twips of the window's logical pixels.
        program.click(shown.But_Exit);
        const book::SettingsRecord written = book::ReadSettings(program.settingsFile()).record;
        QCOMPARE(written.Left, std::optional<double>(ui::pixelsToTwips(place.x())));
        QCOMPARE(written.Top, std::optional<double>(ui::pixelsToTwips(place.y())));
    }

    void unreadSettingsAreTold_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("expectedCaption");
        QTest::addColumn<QString>("expectedMessage"); // %1: the settings file
        QTest::addColumn<bool>("keptAside");

        const QByteArray full =
            "100\r\n200\r\nContact2\r\n0\r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\n2\r\n";
        const QString keptAs = QStringLiteral(
            " Before the settings are written again, the file is kept as Contacts (damaged).INI.");
        const QString noneUsed = QStringLiteral(" None of them is used.");
        QTest::newRow("a file cut after the slot names opens slot 1 with its own file")
            << ProgramFixture::firstLines(full, 10) << "Dexmoor (A)"
            << QStringLiteral("The settings in %1 could not be read: the file ends before line 11."
                              " What comes before line 11 is used. They name Contact2.CON as the "
                              "open file but not its slot, so A is open instead, with its own "
                              "file Contact1.CON.") +
                   keptAs
            << true;
        QByteArray apart = full;
        apart.replace("\r\n2\r\n", "\r\n3\r\n");
        QTest::newRow("a whole file naming another slot's file opens slot 1 with its own file")
            << apart << "Dexmoor (A)"
            << QStringLiteral("The settings in %1 do not agree on the open slot. The open file "
                              "they name, Contact2.CON, is not the file of C, the slot they name "
                              "as open, so A is open instead, with its own file Contact1.CON.")
            << false;
        QTest::newRow("a first line that is no number gives the first-run values")
            << QByteArray("left\r\n200\r\nContact2\r\n") << "Dexmoor (DEFAULT)"
            << QStringLiteral("The settings in %1 could not be read: line 1 is not a number.") +
                   noneUsed + keptAs
            << true;
        QTest::newRow("an empty file gives the first-run values")
            << QByteArray() << "Dexmoor (DEFAULT)"
            << QStringLiteral("The settings in %1 could not be read: the file is empty.") +
                   noneUsed + keptAs
            << true;
    }
    void unreadSettingsAreTold() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, expectedCaption);
        QFETCH(QString, expectedMessage);
        QFETCH(bool, keptAside);
        ProgramFixture program;
        program.writeFile(program.settingsFile(), contents);
        program.writeContacts(1, {QStringLiteral("Ada")});
        program.writeContacts(2, {QStringLiteral("Bob")});

        Contacts& window = program.start();
        QCOMPARE(window.windowTitle(), expectedCaption);
        QCOMPARE(program.book.CurrentSlot, qint16(1));
        QCOMPARE(program.book.FileBase, QStringLiteral("Contact1"));
        QCOMPARE(program.listedNames(), QStringList{QStringLiteral("Ada")});
        QCOMPARE(program.services.messages, QStringList{expectedMessage.arg(
                                                QDir::toNativeSeparators(program.settingsFile()))});

        program.click(window.But_Exit);
        QVERIFY(program.services.programEnded);
        QCOMPARE(program.services.messages.size(), 1);
        // What the damaged file held is kept beside the new one.
        const QString copy = program.path(QStringLiteral("Contacts (damaged).INI"));
        QCOMPARE(QFileInfo::exists(copy), keptAside);
        if (keptAside)
            QCOMPARE(FileBytes(copy), contents);
        const book::SettingsReadResult written = book::ReadSettings(program.settingsFile());
        QCOMPARE(written.itemsRead, book::SettingsItemCount);
        QVERIFY(!written.disagreement);
    }

    void settingsThatCannotBeWrittenAreToldOnce_data() {
        QTest::addColumn<QString>("takenByAFolder"); // the file the folder takes the place of
        QTest::addColumn<QString>("reason");
        QTest::newRow("the data folder's name is taken by a file")
            << ""
            << "the folder %1 cannot be created";
        QTest::newRow("the settings file's name is taken by a folder")
            << "Contacts.INI"
            << "the damaged file could not be read to keep a copy";
    }
    void settingsThatCannotBeWrittenAreToldOnce() {
        QFETCH(QString, takenByAFolder);
        QFETCH(QString, reason);
        ProgramFixture program;
        if (takenByAFolder.isEmpty()) {
            QFile file(program.dataFolder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkpath(program.path(takenByAFolder)));
        }
        Contacts& window = program.start();
        QCOMPARE(window.windowTitle(), QStringLiteral("Dexmoor (DEFAULT)"));
        // A folder in the settings file's place cannot be read either, and is told so.
        const QString unread = QStringLiteral("The settings in %1 could not be read: ")
                                   .arg(QDir::toNativeSeparators(program.settingsFile()));
        QCOMPARE(program.services.messages.size(), takenByAFolder.isEmpty() ? 0 : 1);
        if (!takenByAFolder.isEmpty())
            QVERIFY2(program.services.messages.first().startsWith(unread),
                     qPrintable(program.services.messages.first()));
        program.services.messages.clear();
        program.services.prompts.clear();
        program.book.Changed = true;

        // Two attempts to close: Cancel at the first, No at the second.
        program.services.queueAnswer(ui::Answer::Cancel);
        window.close();
        program.services.queueAnswer(ui::Answer::No);
        window.close();

        QVERIFY(program.services.programEnded);
        QCOMPARE(program.services.questions.size(), 2);
        QCOMPARE(program.services.messages.size(), 1);
        const QString told = program.services.messages.first();
        const QString start = QStringLiteral("The settings in %1 could not be written: %2")
                                  .arg(QDir::toNativeSeparators(program.settingsFile()),
                                       reason.arg(QDir::toNativeSeparators(program.dataFolder)));
        QVERIFY2(told.startsWith(start), qPrintable(told));
        // Told before the question, since the settings are written first.
        QCOMPARE(program.services.prompts.indexOf(told), 0);
        if (!takenByAFolder.isEmpty())
            QVERIFY(QFileInfo(program.path(takenByAFolder)).isDir());
    }

    void passwordAtOpening_data() {
        QTest::addColumn<QString>("passwordLine");
        QTest::addColumn<std::optional<QString>>("answer"); // nothing: the prompt is cancelled
        QTest::addColumn<bool>("authorized");

        const QString verifier = *book::MakePasswordVerifier(QStringLiteral("Sesame"));
        auto typed = [](const char* text) { return std::optional<QString>(QString(text)); };
        QTest::newRow("the right answer in other letter case opens the slot")
            << verifier << typed("sESAME") << true;
        QTest::newRow("a wrong answer hides the contacts") << verifier << typed("sesame!") << false;
        QTest::newRow("an empty answer hides the contacts") << verifier << typed("") << false;
        QTest::newRow("a cancelled prompt hides the contacts")
            << verifier << std::optional<QString>() << false;
        QTest::newRow("an older file's plain password is accepted in other letter case")
            << "Sesame" << typed("SESAME") << true;
        QTest::newRow("an older file's plain password refuses a wrong answer")
            << "Sesame" << typed("sesam") << false;
        QTest::newRow("an older file's plain password refuses a cancelled prompt")
            << "Sesame" << std::optional<QString>() << false;
    }
    void passwordAtOpening() {
        QFETCH(QString, passwordLine);
        QFETCH(std::optional<QString>, answer);
        QFETCH(bool, authorized);
        ProgramFixture program;
        program.writeContacts(1, {QStringLiteral("Ada"), QStringLiteral("Bob")}, passwordLine);
        if (answer)
            program.services.queuePassword(*answer);
        else
            program.services.queuePasswordCancel();

        Contacts& window = program.start();

        QCOMPARE(program.services.passwordPrompts,
                 QStringList{QStringLiteral("Enter the password for DEFAULT")});
        QVERIFY(program.services.messages.isEmpty());
        QCOMPARE(program.book.Authorized, authorized);
        QCOMPARE(program.listedNames().size(), authorized ? 2 : 0);
        QCOMPARE(window.Label_CNUmber->text(), authorized ? QStringLiteral("2") : "0");
        // No message box, but the empty list says why it is empty, to the eye and aloud.
        const QString note = QStringLiteral("Wrong password. Click the slot button to try again.");
        auto* painted = window.List_Names->findChild<ui::ListNote*>("List_Names_Note");
        QVERIFY(painted);
        QCOMPARE(painted->isVisible(), !authorized);
        QCOMPARE(painted->text(), note);
        QCOMPARE(window.List_Names->accessibleDescription(), authorized ? QString() : note);
        // Only a verifier is kept once the password was given; the typed answer never.
        QCOMPARE(book::IsPasswordVerifier(program.book.Password),
                 authorized || book::IsPasswordVerifier(passwordLine));
        QVERIFY(!answer || answer->isEmpty() || program.book.Password != *answer);
        QVERIFY(!program.book.Changed);
        // Without the password nothing typed could be stored: the record boxes take none of it,
        // whatever the lock box says.
        window.Check_Locked->setChecked(false);
        for (const QLineEdit* box : window.recordBoxes())
            QVERIFY2(box->isReadOnly() == !authorized, qPrintable(box->objectName()));
        QTest::keyClicks(window.Text_Voice, QStringLiteral("555"));
        QCOMPARE(window.Text_Voice->text(), authorized ? QStringLiteral("555") : QString());

        if (authorized)
            return;
        // The right answer at the next opening takes the note away and opens the boxes.
        program.services.queuePassword(QStringLiteral("sesame"));
        program.click(window.But_File1);
        QVERIFY(program.book.Authorized);
        QVERIFY(!painted->isVisible());
        QVERIFY(window.List_Names->accessibleDescription().isEmpty());
        for (const QLineEdit* box : window.recordBoxes())
            QVERIFY2(!box->isReadOnly(), qPrintable(box->objectName()));
    }

    void wrongPasswordRefusesTheCommands() {
        ProgramFixture program;
        program.writeContacts(1, {QStringLiteral("Ada")},
                              *book::MakePasswordVerifier(QStringLiteral("x")));
        program.services.queuePassword(QStringLiteral("y"));
        Contacts& window = program.start();
        const book::ContactTable before = program.book.table;

        window.Check_Locked->setChecked(false);
        program.typeRecord({QStringLiteral("Ada"), QStringLiteral("changed")});
        program.click(window.But_Update);
        program.typeRecord({QStringLiteral("Eve")});
        program.click(window.But_Update);
        program.typeRecord({QStringLiteral("Ada")});
        program.click(window.But_Delete);
        QVERIFY(program.services.messages.isEmpty());
        QVERIFY(program.book.table == before);
        QVERIFY(!program.book.Changed);

        program.click(window.But_Password);
        QCOMPARE(program.services.messages,
                 QStringList{QStringLiteral(
                     "You are not authorized to change the\rpassword on this file.")});
    }

    void damagedContactFile_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("stoppedAtLine");
        QTest::addColumn<QStringList>("listed");

        const QByteArray whole = ProgramFixture::contactFileBytes(
            {QStringLiteral("Ada"), QStringLiteral("Bob"), QStringLiteral("Cleo")});
        // Record 3 starts at line 24; its sixth field is line 29.
        QTest::newRow("a record cut after its fifth line")
            << ProgramFixture::firstLines(whole, 28) << 29
            << QStringList{QStringLiteral("Ada"), QStringLiteral("Bob"), QStringLiteral("Cleo")};
        QByteArray undecodable = ProgramFixture::firstLines(whole, 15);
        undecodable.insert(undecodable.size() - 2, char(3)); // line 15: record 2, field 3
        QTest::newRow("a byte that no stored text contains")
            << undecodable << 15 << QStringList{QStringLiteral("Ada"), QStringLiteral("Bob")};
        QTest::newRow("an empty file") << QByteArray() << 1 << QStringList();
        // Record 2 ends with line 23; a whole file has 5,501 lines.
        QTest::newRow("a file cut after a whole record")
            << ProgramFixture::firstLines(whole, 23) << 24
            << QStringList{QStringLiteral("Ada"), QStringLiteral("Bob")};
        QTest::newRow("a file whose last line lost its line end")
            << whole.chopped(2) << 5501
            << QStringList{QStringLiteral("Ada"), QStringLiteral("Bob"), QStringLiteral("Cleo")};
        QTest::newRow("a file with a line added after its last")
            << whole + QByteArray("\x50\r\n") << 5502
            << QStringList{QStringLiteral("Ada"), QStringLiteral("Bob"), QStringLiteral("Cleo")};
    }
    void damagedContactFile() {
        QFETCH(QByteArray, contents);
        QFETCH(int, stoppedAtLine);
        QFETCH(QStringList, listed);
        ProgramFixture program;
        program.writeFile(program.contactFile(1), contents);

        Contacts& window = program.start();

        QCOMPARE(program.services.messages.size(), 1);
        const QString message = program.services.messages.first();
        QVERIFY2(message.startsWith(QDir::toNativeSeparators(program.contactFile(1))),
                 qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("line %1").arg(stoppedAtLine)),
                 qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("Contact1 (damaged).CON")), qPrintable(message));
        QCOMPARE(program.listedNames(), listed);

        // The first save keeps the damaged file aside; a later save does not touch that copy.
        const QString copy = program.path(QStringLiteral("Contact1 (damaged).CON"));
        QVERIFY(!QFileInfo::exists(copy));
        program.click(window.But_Save);
        QCOMPARE(FileBytes(copy), contents);
        QVERIFY(program.readContacts(1).read.ok);
        window.Check_Locked->setChecked(false);
        program.typeRecord({QStringLiteral("Dora")});
        program.click(window.But_Update);
        program.click(window.But_Save);
        QCOMPARE(FileBytes(copy), contents);
        QVERIFY(!QFileInfo::exists(program.path(QStringLiteral("Contact1 (damaged 2).CON"))));
        QCOMPARE(program.readContacts(1).table.ListedNames(), listed + QStringList{"Dora"});
    }

    void failedSave_data() {
        QTest::addColumn<bool>("folderTakenByAFile");
        QTest::newRow("the contact file's name is taken by a folder") << false;
        QTest::newRow("the data folder's name is taken by a file") << true;
    }
    void failedSave() {
        QFETCH(bool, folderTakenByAFile);
        ProgramFixture program;
        if (folderTakenByAFile) {
            QFile file(program.dataFolder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        Contacts& window = program.start();
        program.typeRecord({QStringLiteral("Ada")});
        program.click(window.But_Update);
        // Made after startup, so the failure is the save's own; root cannot write here either.
        if (!folderTakenByAFile)
            QVERIFY(QDir().mkpath(program.contactFile(1)));

        const QString failure = QStringLiteral("Could not save DEFAULT to %1: ")
                                    .arg(QDir::toNativeSeparators(program.contactFile(1)));
        auto lastMessageTellsFailure = [&] {
            const QString message = program.services.messages.last();
            return message.startsWith(failure) &&
                   message.endsWith(QStringLiteral(". Nothing on disk was changed."));
        };

        program.click(window.But_Save);
        QCOMPARE(program.services.messages.size(), 1);
        QVERIFY2(lastMessageTellsFailure(), qPrintable(program.services.messages.last()));
        QVERIFY(program.book.Changed);

        // Yes at the question saves, fails again, and keeps the program and the slot open.
        program.services.queueAnswer(ui::Answer::Yes);
        program.click(window.But_File2);
        QCOMPARE(program.book.CurrentSlot, qint16(1));
        program.services.queueAnswer(ui::Answer::Yes);
        window.close();
        QVERIFY(!program.services.programEnded);
        // Without its folder, the settings cannot be written either: told before the question.
        QCOMPARE(program.services.messages.size(), folderTakenByAFile ? 4 : 3);
        QVERIFY(lastMessageTellsFailure());
        QVERIFY(program.book.Changed);
        QCOMPARE(program.listedNames(), QStringList{QStringLiteral("Ada")});
    }

    void closeWithUnsavedChanges_data() {
        QTest::addColumn<ui::Answer>("answer");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<QStringList>("namesOnDisk");
        QTest::newRow("Cancel keeps the program open")
            << ui::Answer::Cancel << false << QStringList{QStringLiteral("Ada")};
        QTest::newRow("No ends without saving")
            << ui::Answer::No << true << QStringList{QStringLiteral("Ada")};
        QTest::newRow("Yes saves and ends")
            << ui::Answer::Yes << true << QStringList{QStringLiteral("Ada"), QStringLiteral("Bob")};
    }
    void closeWithUnsavedChanges() {
        QFETCH(ui::Answer, answer);
        QFETCH(bool, ended);
        QFETCH(QStringList, namesOnDisk);
        ProgramFixture program;
        program.writeContacts(1, {QStringLiteral("Ada")});
        Contacts& window = program.start();
        program.click(window.But_Search);
        QVERIFY(window.searchWindow()->isVisible());
        program.typeRecord({QStringLiteral("Bob")});
        program.click(window.But_Update);
        QVERIFY(!window.searchWindow()->isVisible());
        program.click(window.But_Search);
        window.moveToTwips(3000, 2250);

        program.services.queueAnswer(answer);
        window.close();

        QCOMPARE(program.services.questions,
                 QStringList{QStringLiteral("Save changes to DEFAULT?")});
        QVERIFY(program.services.messages.isEmpty()); // no confirmation of the save
        QCOMPARE(program.services.programEnded, ended);
        if (!ended)
            QVERIFY(window.isVisible());
        QVERIFY(!window.searchWindow()->isVisible());
        QCOMPARE(program.readContacts(1).table.ListedNames(), namesOnDisk);
        // The settings were written before the question, whatever the answer.
        const book::SettingsReadResult settings = book::ReadSettings(program.settingsFile());
        QCOMPARE(settings.itemsRead, book::SettingsItemCount);
        QCOMPARE(settings.record.Left, std::optional<double>(3000));
        QCOMPARE(settings.record.Top, std::optional<double>(2250));
        QCOMPARE(program.book.Changed, answer == ui::Answer::Cancel);
    }

    void saveThenCloseAsksNothing() {
        ProgramFixture program;
        Contacts& window = program.start();
        program.typeRecord({QStringLiteral("Ada")});
        program.click(window.But_Update);
        program.click(window.But_Save);
        program.click(window.But_Exit);
        QVERIFY(program.services.questions.isEmpty());
        QVERIFY(program.services.programEnded);
    }

    void closingWhileMinimized_data() {
        QTest::addColumn<bool>("positionRead");
        QTest::newRow("keeps the position read at startup") << true;
        QTest::newRow("writes empty position lines when none was read") << false;
    }
    void closingWhileMinimized() {
        QFETCH(bool, positionRead);
        ProgramFixture program;
        book::SettingsRecord settings = book::DefaultSettings();
        if (positionRead) {
            settings.Left = 2400;
            settings.Top = 1800;
        }
        program.writeSettings(settings);
        Contacts& window = program.start();
        window.moveToTwips(4500, 3000);
        window.showMinimized();
        QVERIFY(window.isMinimized());

        window.close();

        QVERIFY(program.services.programEnded);
        const QList<QByteArray> lines = FileBytes(program.settingsFile()).split('\n');
        QCOMPARE(lines.value(0), positionRead ? QByteArray("2400\r") : QByteArray("\r"));
        QCOMPARE(lines.value(1), positionRead ? QByteArray("1800\r") : QByteArray("\r"));
    }

    // The size and the maximized state come back at the next start, from a file of the
    // window's own; Contacts.INI keeps its lines.
    void windowSizeIsRememberedApartFromTheSettings_data() {
        QTest::addColumn<QSize>("extra");
        QTest::addColumn<bool>("maximized");
        QTest::newRow("never resized: the table's size, and no file") << QSize(0, 0) << false;
        QTest::newRow("a larger size comes back") << QSize(240, 120) << false;
        QTest::newRow("maximized comes back maximized") << QSize(240, 120) << true;
    }
    void windowSizeIsRememberedApartFromTheSettings() {
        QFETCH(QSize, extra);
        QFETCH(bool, maximized);
        ProgramFixture program;
        program.writeContacts(1, {QStringLiteral("Ada")});
        Contacts& first = program.start();
        const QSize design = first.size();
        first.resize(design + extra);
        if (maximized)
            first.setWindowState(Qt::WindowMaximized);
        first.SaveSettings();
        const QString windowFile = book::WindowFilePath(program.dataFolder);
        QCOMPARE(QFile::exists(windowFile), !extra.isNull());
        const QByteArray settings = FileBytes(program.settingsFile());
        QCOMPARE(settings.count('\n'), 11);

        program.window.reset();
        Contacts& second = program.start();
        if (maximized) {
            QVERIFY(second.windowState() & Qt::WindowMaximized);
            second.setWindowState(Qt::WindowNoState);
        }
        QTRY_COMPARE(second.size(), design + extra);
    }
};

QTEST_MAIN(TestFileProcedures)
#include "test_file_procedures.moc"
