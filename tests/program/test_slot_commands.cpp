// SPDX-License-Identifier: GPL-3.0-or-later
// Switching slots, renaming a slot, saving, the password, and the About box.

#include "book/password_verifier.h"
#include "program_fixture.h"

#include <QCheckBox>
#include <QPushButton>

class TestSlotCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(book::InitPasswordVerifier()); }

    void slotButtonOpensThatSlotsFile() {
        ProgramFixture program;
        book::SettingsRecord settings = book::DefaultSettings();
        settings.SlotNames[2] = QStringLiteral("CLUB");
        program.writeSettings(settings);
        program.writeContacts(1, {QStringLiteral("Ada"), QStringLiteral("Bob")},
                              *book::MakePasswordVerifier(QStringLiteral("one")));
        // A file cut after one record: that record is shown, the cut is told, and the records
        // past it hold nothing of the slot open before.
        program.writeFile(program.contactFile(3),
                          ProgramFixture::firstLines(
                              ProgramFixture::contactFileBytes({QStringLiteral("Cleo")}), 12));
        program.services.queuePassword(QStringLiteral("one"));
        Contacts& window = program.start();

        program.click(window.But_File3);
        QCOMPARE(program.book.CurrentSlot, qint16(3));
        QCOMPARE(program.book.FileBase, QStringLiteral("Contact3"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Dexmoor (CLUB)"));
        QCOMPARE(window.CurrentFileName->text(), QStringLiteral("CLUB"));
        QCOMPARE(program.listedNames(), QStringList{QStringLiteral("Cleo")});
        QVERIFY(window.But_File3->font().bold());
        QVERIFY(!window.But_File1->font().bold());
        QCOMPARE(window.But_File3->accessibleDescription(), QStringLiteral("open"));
        QCOMPARE(program.services.messages.size(), 1);
        QVERIFY2(program.services.messages.first().contains(QStringLiteral("line 13")),
                 qPrintable(program.services.messages.first()));
        program.services.messages.clear();
        // Slot 1's password went with its contacts.
        QVERIFY(program.book.Password.isEmpty());
        QVERIFY(program.book.table.field(2, book::Name).isEmpty());

        // A slot without a file opens empty; its name may be empty too.
        program.click(window.But_File4);
        QVERIFY(program.book.table.ListedNames().isEmpty());
        QVERIFY(program.book.Authorized);
        QCOMPARE(window.windowTitle(), QStringLiteral("Dexmoor (Slot 4)"));

        // The open slot's button reads the file again and asks for its password again.
        program.services.queuePassword(QStringLiteral("one"));
        program.click(window.But_File1);
        program.writeContacts(1, {QStringLiteral("Dora")},
                              *book::MakePasswordVerifier(QStringLiteral("two")));
        program.services.queuePassword(QStringLiteral("TWO"));
        program.click(window.But_File1);
        QCOMPARE(program.services.passwordPrompts.size(), 3);
        QCOMPARE(program.listedNames(), QStringList{QStringLiteral("Dora")});
        QVERIFY(program.services.messages.isEmpty());
    }

    // Its button stays blank; every sentence and caption calls it by its number.
    void anUnnamedSlotIsCalledByItsNumber() {
        ProgramFixture program;
        program.writeContacts(2, {QStringLiteral("Bob")},
                              *book::MakePasswordVerifier(QStringLiteral("two")));
        Contacts& window = program.start();
        program.services.queuePassword(QStringLiteral("two"));
        program.click(window.But_File2);
        QCOMPARE(window.windowTitle(), QStringLiteral("Dexmoor (Slot 2)"));
        QCOMPARE(window.But_File2->text(), QString());
        QCOMPARE(window.But_File2->accessibleName(), QStringLiteral("Slot 2"));
        QCOMPARE(window.CurrentFileName->text(), QString());

        program.services.queuePasswordCancel();
        program.click(window.But_Password);
        program.book.Changed = true;
        program.services.queueAnswer(ui::Answer::Cancel);
        program.click(window.But_File1);
        program.click(window.But_Save);

        QCOMPARE(program.services.passwordPrompts,
                 QStringList({QStringLiteral("Enter the password for Slot 2"),
                              QStringLiteral("Enter new password for Slot 2\r(or press ENTER for "
                                             "no password)")}));
        QCOMPARE(program.services.questions,
                 QStringList{QStringLiteral("Save changes to Slot 2?")});
        QCOMPARE(program.services.messages,
                 QStringList{QStringLiteral("Slot 2 listing saved as Contact2.Con")});
        // Enter in the empty box leaves the slot unnamed.
        QTest::keyClick(window.CurrentFileName, Qt::Key_Return);
        QCOMPARE(program.book.SlotNames(2), QString());
        program.click(window.But_Exit);
        QCOMPARE(book::ReadSettings(program.settingsFile()).record.SlotNames[1], QString());
    }

    void slotSwitchWithUnsavedChanges_data() {
        QTest::addColumn<ui::Answer>("answer");
        QTest::addColumn<int>("slotAfter");
        QTest::addColumn<QStringList>("namesOnDisk");
        QTest::newRow("Cancel stays in the changed slot")
            << ui::Answer::Cancel << 1 << QStringList{QStringLiteral("Ada")};
        QTest::newRow("No opens the other slot and drops the changes")
            << ui::Answer::No << 2 << QStringList{QStringLiteral("Ada")};
        QTest::newRow("Yes saves first")
            << ui::Answer::Yes << 2 << QStringList{QStringLiteral("Ada"), QStringLiteral("Bob")};
    }
    void slotSwitchWithUnsavedChanges() {
        QFETCH(ui::Answer, answer);
        QFETCH(int, slotAfter);
        QFETCH(QStringList, namesOnDisk);
        ProgramFixture program;
        program.writeContacts(1, {QStringLiteral("Ada")});
        program.writeContacts(2, {QStringLiteral("Cleo")});
        Contacts& window = program.start();
        program.typeRecord({QStringLiteral("Bob")});
        program.click(window.But_Update);

        program.services.queueAnswer(answer);
        program.click(window.But_File2);

        QCOMPARE(program.services.questions,
                 QStringList{QStringLiteral("Save changes to DEFAULT?")});
        QVERIFY(program.services.messages.isEmpty());
        QCOMPARE(program.book.CurrentSlot, qint16(slotAfter));
        QCOMPARE(program.book.Changed, answer == ui::Answer::Cancel);
        QCOMPARE(program.readContacts(1).table.ListedNames(), namesOnDisk);
        QCOMPARE(program.listedNames().size(), slotAfter == 1 ? 2 : 1);
    }

    void renameSlot_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("slotName");
        QTest::addColumn<int>("messages");
        QTest::newRow("Enter stores the name in upper case")
            << "Work mates" << int(Qt::Key_Return) << "WORK MATES" << 0;
        QTest::newRow("a line feed stores it as well") << "Home" << int(Qt::Key_J) << "HOME" << 0;
        QTest::newRow("a name the settings cannot hold is refused")
            << "Club ✓" << int(Qt::Key_Return) << "DEFAULT" << 1;
        QTest::newRow("a pasted name with a line break is refused")
            << "Club\nMates" << int(Qt::Key_Return) << "DEFAULT" << 1;
        QTest::newRow("other keys only type") << "Home" << int(Qt::Key_Tab) << "DEFAULT" << 0;
    }
    void renameSlot() {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, slotName);
        QFETCH(int, messages);
        ProgramFixture program;
        Contacts& window = program.start();

        window.CurrentFileName->clear();
        for (const QChar character : typed) {
            // No key types a line break into the box; pasting puts it there.
            if (!character.isPrint())
                window.CurrentFileName->insert(QString(character));
            else
                QTest::sendKeyEvent(QTest::Click, window.CurrentFileName, Qt::Key_unknown,
                                    QString(character), Qt::NoModifier);
        }
        QTest::keyClick(window.CurrentFileName, Qt::Key(key),
                        key == Qt::Key_J ? Qt::ControlModifier : Qt::NoModifier);

        QCOMPARE(program.book.SlotNames(1), slotName);
        QCOMPARE(window.But_File1->text(), slotName);
        QCOMPARE(program.services.messages.size(), messages);
        QVERIFY(!program.book.Changed);
        // The caption follows at the next opening of a file, the settings at closing.
        QCOMPARE(window.windowTitle(), QStringLiteral("Dexmoor (DEFAULT)"));
        program.click(window.But_File1);
        QCOMPARE(window.windowTitle(), QStringLiteral("Dexmoor (%1)").arg(slotName));
        program.click(window.But_Exit);
        QCOMPARE(book::ReadSettings(program.settingsFile()).record.SlotNames[0], slotName);
    }

    void saveWritesTheFileAndSaysSo() {
        ProgramFixture program;
        Contacts& window = program.start();
        program.typeRecord({QStringLiteral("Ada")});
        program.click(window.But_Update);

        program.click(window.But_Save);

        QCOMPARE(program.services.messages,
                 QStringList{QStringLiteral("DEFAULT listing saved as Contact1.Con")});
        QVERIFY(!program.book.Changed);
        QCOMPARE(QDir(program.dataFolder).entryList({QStringLiteral("Contact1.*")}, QDir::Files),
                 QStringList{QStringLiteral("Contact1.CON")});
        const ProgramFixture::StoredFile stored = program.readContacts(1);
        QVERIFY(stored.read.ok);
        QCOMPARE(stored.table.ListedNames(), QStringList{QStringLiteral("Ada")});
    }

    void setPassword_data() {
        QTest::addColumn<QList<std::optional<QString>>>("answers"); // nothing: Cancel
        QTest::addColumn<QString>("passwordAfter"); // "old": the password stays as it was
        QTest::addColumn<QStringList>("messages");

        using Answers = QList<std::optional<QString>>;
        const std::optional<QString> cancel;
        const QString differ =
            QStringLiteral("The two passwords differ. The password was not changed.");
        QTest::newRow("a new password given twice is set")
            << Answers{QStringLiteral("Sesame"), QStringLiteral("Sesame")} << "Sesame"
            << QStringList();
        QTest::newRow("the second answer in other letter case is the same password")
            << Answers{QStringLiteral("Sesame"), QStringLiteral("SESAME")} << "Sesame"
            << QStringList();
        QTest::newRow("ENTER twice on an empty box removes the password")
            << Answers{QString(), QString()} << "" << QStringList();
        QTest::newRow("two different answers change nothing and say so")
            << Answers{QStringLiteral("Sesame"), QStringLiteral("Sesane")} << "old"
            << QStringList{differ};
        QTest::newRow("an empty second answer to a new password changes nothing")
            << Answers{QStringLiteral("Sesame"), QString()} << "old" << QStringList{differ};
        QTest::newRow("Cancel at the first prompt keeps the password")
            << Answers{cancel} << "old" << QStringList();
        QTest::newRow("Cancel at the second prompt keeps the password")
            << Answers{QStringLiteral("Sesame"), cancel} << "old" << QStringList();
    }
    void setPassword() {
        QFETCH(QList<std::optional<QString>>, answers);
        QFETCH(QString, passwordAfter);
        QFETCH(QStringList, messages);
        ProgramFixture program;
        const QString oldVerifier = *book::MakePasswordVerifier(QStringLiteral("old"));
        program.writeContacts(1, {QStringLiteral("Ada")}, oldVerifier);
        program.services.queuePassword(QStringLiteral("old"));
        Contacts& window = program.start();

        for (const std::optional<QString>& answer : answers) {
            if (answer)
                program.services.queuePassword(*answer);
            else
                program.services.queuePasswordCancel();
        }
        program.click(window.But_Password);

        const QStringList prompts{
            QStringLiteral("Enter new password for DEFAULT\r(or press ENTER for no password)"),
            QStringLiteral("Enter the new password for DEFAULT again")};
        QCOMPARE(program.services.passwordPrompts.mid(1), prompts.mid(0, answers.size()));
        QCOMPARE(program.services.messages, messages);
        const bool unchanged = passwordAfter == QLatin1String("old");
        QCOMPARE(program.book.Changed, !unchanged);
        if (unchanged) {
            QCOMPARE(program.book.Password, oldVerifier);
            return;
        }
        program.click(window.But_Save);
        const QString stored = program.readContacts(1).passwordLine;
        if (passwordAfter.isEmpty()) {
            QVERIFY(stored.isEmpty());
            return;
        }
        // The file holds a verifier, never the password.
        QVERIFY(book::IsPasswordVerifier(stored));
        QVERIFY(!stored.contains(passwordAfter, Qt::CaseInsensitive));
        QVERIFY(book::PasswordMatches(stored, passwordAfter.toLower()));

        program.services.queuePassword(passwordAfter.toUpper());
        program.click(window.But_File1);
        QCOMPARE(program.services.passwordPrompts.last(),
                 QStringLiteral("Enter the password for DEFAULT"));
        QCOMPARE(program.listedNames(), QStringList{QStringLiteral("Ada")});
    }

    void aboutNamesTheProgramAndItsFolder() {
        ProgramFixture program;
        Contacts& window = program.start();
        program.click(window.But_About);
        QCOMPARE(program.services.messages.size(), 1);
        const QString message = program.services.messages.first();
        QVERIFY2(message.startsWith(QStringLiteral("Dexmoor " DEXMOOR_VERSION)),
                 qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(program.dataFolder)),
                 qPrintable(message));
    }
};

QTEST_MAIN(TestSlotCommands)
#include "test_slot_commands.moc"
