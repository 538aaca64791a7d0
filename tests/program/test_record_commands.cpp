// Showing, storing and deleting one contact through the record boxes.

#include "program_fixture.h"
#include "search_window/search.h"

#include <QLabel>
#include <QPushButton>

class TestRecordCommands : public QObject {
    Q_OBJECT

private slots:
    void clickOnANameShowsTheLastRecordWithIt() {
        ProgramFixture program;
        program.writeContacts(
            1, {QStringLiteral("Ada"), QStringLiteral("Bob"), QStringLiteral("Ada")});
        Contacts& window = program.start();

        program.clickName(QStringLiteral("Bob"));
        QCOMPARE(window.Text_Name->text(), QStringLiteral("Bob"));
        QCOMPARE(window.Text_Voice->text(), ProgramFixture::voiceOf(QStringLiteral("Bob")));

        program.book.table.setField(3, book::Fax, QStringLiteral("the third record"));
        program.clickName(QStringLiteral("Ada"));
        QCOMPARE(window.Text_Fax->text(), QStringLiteral("the third record"));
    }

    void keyboardInTheListShowsOnlyThePickedContact() {
        ProgramFixture program;
        program.writeContacts(1, {QStringLiteral("Ada"), QStringLiteral("Bob")});
        Contacts& window = program.start();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        program.typeRecord({QStringLiteral("Cleo"), QStringLiteral("typed")});

        // Shift+Tab from the name box lands in the list: nothing is picked yet.
        window.Text_Name->setFocus();
        QTest::keyClick(window.Text_Name, Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(window.List_Names->hasFocus());
        QCOMPARE(window.Text_Name->text(), QStringLiteral("Cleo"));
        QCOMPARE(window.Text_Contact->text(), QStringLiteral("typed"));

        QTest::keyClick(window.List_Names, Qt::Key_Down);
        QCOMPARE(window.Text_Name->text(), QStringLiteral("Bob"));
        QTest::keyClick(window.List_Names, Qt::Key_Up);
        QCOMPARE(window.Text_Name->text(), QStringLiteral("Ada"));
        QCOMPARE(window.Text_Voice->text(), ProgramFixture::voiceOf(QStringLiteral("Ada")));
    }

    void update_data() {
        QTest::addColumn<QStringList>("namesBefore");
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<int>("storedAt");
        QTest::addColumn<bool>("boxesEmptied");

        const QStringList names{QStringLiteral("Ada"), {}, QStringLiteral("Bob")};
        QTest::newRow("a new name goes into the first free record") << names << "Cleo" << 2 << true;
        QTest::newRow("an existing name keeps its record and the boxes")
            << names << "Bob" << 3 << false;
        QTest::newRow("an existing name in other letter case is a new contact")
            << names << "bob" << 2 << true;
        QTest::newRow("a name of blanks only is a name") << names << "   " << 2 << true;
    }
    void update() {
        QFETCH(QStringList, namesBefore);
        QFETCH(QString, typedName);
        QFETCH(int, storedAt);
        QFETCH(bool, boxesEmptied);
        ProgramFixture program;
        program.writeContacts(1, namesBefore);
        Contacts& window = program.start();
        program.click(window.But_Search);

        const QStringList typed{typedName,
                                QStringLiteral("person"),
                                QStringLiteral("1"),
                                QStringLiteral("2"),
                                QStringLiteral("3"),
                                QStringLiteral("a1"),
                                QStringLiteral("a2"),
                                QStringLiteral("a3"),
                                QStringLiteral("p1"),
                                QStringLiteral("p2"),
                                QStringLiteral("www")};
        program.typeRecord(typed);
        program.click(window.But_Update);

        QVERIFY(program.services.messages.isEmpty());
        QVERIFY(program.book.Changed);
        for (int field = 1; field <= book::FieldCount; ++field)
            QCOMPARE(program.book.table.field(storedAt, field), typed[field - 1]);
        QCOMPARE(window.Text_Name->text().isEmpty(), boxesEmptied);
        QCOMPARE(program.listedNames().size(), boxesEmptied ? 3 : 2);
        QVERIFY(!window.searchWindow()->isVisible());
    }

    void updateOfANewNameWhenTheSlotIsFull() {
        ProgramFixture program;
        QStringList names;
        for (int record = 1; record <= book::RecordCount; ++record)
            names.append(QStringLiteral("Contact %1").arg(record));
        program.writeContacts(1, names);
        Contacts& window = program.start();
        program.click(window.But_Search);
        const book::ContactTable before = program.book.table;

        program.typeRecord({QStringLiteral("Zoe"), QStringLiteral("new friend")});
        program.click(window.But_Update);
        QVERIFY(!window.searchWindow()->isVisible());

        // Nothing is stored, and what was typed stays to be kept elsewhere.
        QVERIFY(program.book.table == before);
        QVERIFY(!program.book.Changed);
        QCOMPARE(window.Text_Name->text(), QStringLiteral("Zoe"));
        QCOMPARE(window.Text_Contact->text(), QStringLiteral("new friend"));
        QCOMPARE(program.services.messages,
                 QStringList{QStringLiteral("DEFAULT holds 500 contacts, as many as a slot can. "
                                            "Delete one to make room for \"Zoe\".")});
    }

    void updateRefusesWhatCannotBeStored_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("namedInMessage");

        QTest::newRow("a check mark in the fax number") << int(book::Fax) << "12 ✓ 34"
                                                        << "Fax #: ✓";
        QTest::newRow("a name in Chinese characters") << int(book::Name) << "王芳"
                                                      << "Name: 王芳";
        QTest::newRow("a symbol of the code page beyond the shift")
            << int(book::Address2) << "■ Hof"
            << "Street Address 2: ■";
    }
    void updateRefusesWhatCannotBeStored() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, namedInMessage);
        ProgramFixture program;
        Contacts& window = program.start();

        QStringList typed(book::FieldCount);
        typed[0] = QStringLiteral("Müller €");
        typed[field - 1] = text;
        program.typeRecord(typed);
        program.click(window.But_Update);

        QCOMPARE(program.services.messages.size(), 1);
        QVERIFY2(program.services.messages.first().endsWith(QStringLiteral("\r") + namedInMessage),
                 qPrintable(program.services.messages.first()));
        QVERIFY(program.book.table.ListedNames().isEmpty());
        QVERIFY(!program.book.Changed);
        QCOMPARE(window.recordBoxes()[field - 1]->text(), text);
    }

    void letteredNamesAreStored() {
        ProgramFixture program;
        Contacts& window = program.start();
        program.typeRecord({QStringLiteral("Müller €"), QStringLiteral("Ærø Çelik")});
        program.click(window.But_Update);
        QVERIFY(program.services.messages.isEmpty());
        program.click(window.But_Save);
        QCOMPARE(program.readContacts(1).table.field(1, book::ContactPerson),
                 QStringLiteral("Ærø Çelik"));
    }

    void emptyName_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("Update") << "But_Update"
                                << " Please enter a Contact Name to Update ";
        QTest::newRow("Delete") << "But_Delete"
                                << " Please enter a Contact Name to Delete ";
    }
    void emptyName() {
        QFETCH(QString, button);
        QFETCH(QString, message);
        ProgramFixture program;
        program.writeContacts(1, {QStringLiteral("Ada")});
        Contacts& window = program.start();
        program.typeRecord({QString(), QStringLiteral("someone")});

        program.click(window.findChild<QPushButton*>(button));

        QCOMPARE(program.services.messages, QStringList{message});
        QCOMPARE(window.Text_Contact->text(), QStringLiteral("someone"));
        QCOMPARE(program.listedNames(), QStringList{QStringLiteral("Ada")});
        QVERIFY(!program.book.Changed);
    }

    void deleteContact_data() {
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<QStringList>("namesAfter");
        QTest::addColumn<bool>("changed");
        QTest::newRow("a known name frees the first record that has it")
            << "Ada" << QStringList{{}, QStringLiteral("Bob"), QStringLiteral("Ada")} << true;
        QTest::newRow("an unknown name changes nothing but empties the boxes")
            << "Eve"
            << QStringList{QStringLiteral("Ada"), QStringLiteral("Bob"), QStringLiteral("Ada")}
            << false;
    }
    void deleteContact() {
        QFETCH(QString, typedName);
        QFETCH(QStringList, namesAfter);
        QFETCH(bool, changed);
        ProgramFixture program;
        program.writeContacts(
            1, {QStringLiteral("Ada"), QStringLiteral("Bob"), QStringLiteral("Ada")});
        Contacts& window = program.start();
        program.click(window.But_Search);
        program.typeRecord({typedName, QStringLiteral("someone")});

        program.click(window.But_Delete);

        for (int record = 1; record <= 3; ++record)
            QCOMPARE(program.book.table.field(record, book::Name), namesAfter[record - 1]);
        QVERIFY(program.book.table.field(1, book::Voice).isEmpty() || !changed);
        QCOMPARE(program.book.Changed, changed);
        QVERIFY(program.services.messages.isEmpty());
        QVERIFY(window.Text_Contact->text().isEmpty());
        QCOMPARE(window.Label_CNUmber->text(), QString::number(changed ? 2 : 3));
        QVERIFY(!window.searchWindow()->isVisible());
    }
};

QTEST_MAIN(TestRecordCommands)
#include "test_record_commands.moc"
