// SPDX-License-Identifier: GPL-3.0-or-later
// Showing, storing and deleting one contact through the record boxes.

#include "book/password_verifier.h"
#include "program_fixture.h"
#include "search_window/search.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

class TestRecordCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(book::InitPasswordVerifier()); }

    void eachEntryOfANameStandsForItsOwnRecord_data() {
        QTest::addColumn<int>("row"); // the entry clicked: 0 and 1 are the two "Ada"s
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("changed"); // the record the command acted on
        QTest::newRow("Update of the first Ada changes the first Ada only") << 0 << "Update" << 1;
        QTest::newRow("Update of the second Ada changes the second Ada only") << 1 << "Update" << 3;
        QTest::newRow("Delete of the first Ada deletes the first Ada only") << 0 << "Delete" << 1;
        QTest::newRow("Delete of the second Ada deletes the second Ada only") << 1 << "Delete" << 3;
    }
    void eachEntryOfANameStandsForItsOwnRecord() {
        QFETCH(int, row);
        QFETCH(QString, command);
        QFETCH(int, changed);
        ProgramFixture program;
        program.writeContacts(
            1, {QStringLiteral("Ada"), QStringLiteral("Bob"), QStringLiteral("Ada")});
        Contacts& window = program.start();
        program.book.table.setField(3, book::Fax, QStringLiteral("the third record"));
        const book::ContactTable before = program.book.table;

        program.clickRow(row);
        QCOMPARE(window.Text_Fax->text(), before.field(changed, book::Fax));
        if (command == QLatin1String("Update")) {
            program.typeRecord({QStringLiteral("Ada"), QStringLiteral("updated")});
            program.click(window.But_Update);
            QCOMPARE(program.book.table.field(changed, book::ContactPerson),
                     QStringLiteral("updated"));
        } else {
            program.click(window.But_Delete);
            QVERIFY(!program.book.table.record(changed).inUse());
        }
        QVERIFY(program.services.prompts.isEmpty());
        // The other Ada keeps every field.
        const int other = changed == 1 ? 3 : 1;
        QVERIFY(program.book.table.record(other) == before.record(other));
    }

    void aNameTypedIntoNewBoxesAsksBeforeReplacingAContact_data() {
        QTest::addColumn<ui::Answer>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("Yes replaces the details of the contact of that Name")
            << ui::Answer::Yes << true;
        QTest::newRow("No stores nothing and keeps the boxes") << ui::Answer::No << false;
        QTest::newRow("closing the question stores nothing") << ui::Answer::Cancel << false;
    }
    void aNameTypedIntoNewBoxesAsksBeforeReplacingAContact() {
        QFETCH(ui::Answer, answer);
        QFETCH(bool, replaced);
        ProgramFixture program;
        program.writeContacts(1, {QStringLiteral("Ada"), QStringLiteral("Bob")});
        Contacts& window = program.start();
        const book::ContactTable before = program.book.table;

        program.click(window.But_New);
        program.typeRecord({QStringLiteral("Bob"), QStringLiteral("a new Bob")});
        program.services.queueAnswer(answer);
        program.click(window.But_Update);

        QCOMPARE(program.services.questions,
                 QStringList{QStringLiteral(
                     "A contact named Bob exists. Replace its details with these?")});
        QCOMPARE(program.book.Changed, replaced);
        QCOMPARE(program.book.table.field(2, book::ContactPerson),
                 replaced ? QStringLiteral("a new Bob") : QString());
        QCOMPARE(program.book.table.field(2, book::Voice),
                 replaced ? QString() : ProgramFixture::voiceOf(QStringLiteral("Bob")));
        QVERIFY(program.book.table.record(1) == before.record(1));
        QCOMPARE(program.book.table.ListedNames().size(), 2);
        QCOMPARE(window.Text_Contact->text(), QStringLiteral("a new Bob"));
        // Once stored, the boxes stand for that contact: nothing is left to ask about.
        if (replaced) {
            program.click(window.But_New);
            QCOMPARE(program.services.questions.size(), 1);
        }
    }

    void anEditedNameAsksToRename_data() {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QList<ui::Answer>>("answers");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("namesAfter"); // records 1 to 4
        QTest::addColumn<int>("holdsTheBoxes"); // the record that holds what was typed; 0: none

        const QString rename =
            QStringLiteral("Rename Ada to Ann? No keeps Ada and adds Ann as a new contact.");
        QTest::newRow("Yes renames the contact in its place")
            << "Ann" << QList<ui::Answer>{ui::Answer::Yes} << QStringList{rename}
            << QStringList{"Ann", "Bob", "", "Cleo"} << 1;
        QTest::newRow("No adds a new contact in the first free record and keeps the old one")
            << "Ann" << QList<ui::Answer>{ui::Answer::No} << QStringList{rename}
            << QStringList{"Ada", "Bob", "Ann", "Cleo"} << 3;
        QTest::newRow("Cancel stores nothing and keeps the boxes")
            << "Ann" << QList<ui::Answer>{ui::Answer::Cancel} << QStringList{rename}
            << QStringList{"Ada", "Bob", "", "Cleo"} << 0;
        const QString toBob = QStringLiteral(
            "Rename Ada to Bob? No keeps Ada and puts these details into the contact Bob that "
            "exists.");
        const QString replaceBob =
            QStringLiteral("A contact named Bob exists. Replace its details with these?");
        QTest::newRow("a rename onto another contact's Name asks to replace it as well")
            << "Bob" << QList<ui::Answer>{ui::Answer::Yes, ui::Answer::Yes}
            << QStringList{toBob, replaceBob} << QStringList{"", "Bob", "", "Cleo"} << 2;
        QTest::newRow("a rename onto another contact's Name stores nothing when not replacing")
            << "Bob" << QList<ui::Answer>{ui::Answer::Yes, ui::Answer::No}
            << QStringList{toBob, replaceBob} << QStringList{"Ada", "Bob", "", "Cleo"} << 0;
        QTest::newRow("no rename, but the other contact of that Name replaced")
            << "Bob" << QList<ui::Answer>{ui::Answer::No, ui::Answer::Yes}
            << QStringList{toBob, replaceBob} << QStringList{"Ada", "Bob", "", "Cleo"} << 2;
        QTest::newRow("Cancel at a rename onto another contact's Name asks nothing more")
            << "Bob" << QList<ui::Answer>{ui::Answer::Cancel} << QStringList{toBob}
            << QStringList{"Ada", "Bob", "", "Cleo"} << 0;
    }
    void anEditedNameAsksToRename() {
        QFETCH(QString, newName);
        QFETCH(QList<ui::Answer>, answers);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, namesAfter);
        QFETCH(int, holdsTheBoxes);
        ProgramFixture program;
        program.writeContacts(
            1, {QStringLiteral("Ada"), QStringLiteral("Bob"), QString(), QStringLiteral("Cleo")});
        Contacts& window = program.start();

        program.clickName(QStringLiteral("Ada"));
        window.Text_Name->setText(newName);
        window.Text_Fax->setText(QStringLiteral("typed fax"));
        for (const ui::Answer answer : answers)
            program.services.queueAnswer(answer);
        program.click(window.But_Update);

        QCOMPARE(program.services.questions, questions);
        for (int record = 1; record <= 4; ++record)
            QCOMPARE(program.book.table.field(record, book::Name), namesAfter[record - 1]);
        QCOMPARE(program.book.Changed, holdsTheBoxes != 0);
        if (holdsTheBoxes != 0) {
            QCOMPARE(program.book.table.field(holdsTheBoxes, book::Fax),
                     QStringLiteral("typed fax"));
            QCOMPARE(program.book.table.field(holdsTheBoxes, book::Voice),
                     ProgramFixture::voiceOf(QStringLiteral("Ada")));
        }
        QCOMPARE(program.listedNames().size(), namesAfter.size() - namesAfter.count(QString()));
        // Nothing typed is lost: the boxes still show it, stored or not.
        if (holdsTheBoxes != 3) {
            QCOMPARE(window.Text_Name->text(), newName);
            QCOMPARE(window.Text_Fax->text(), QStringLiteral("typed fax"));
        }
    }

    void editsAreOfferedForStoringBeforeTheBoxesAreEmptied_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<ui::Answer>("answer");
        const QStringList actions{"a click on another name",
                                  "New",
                                  "a search",
                                  "Done in the search window",
                                  "closing the search window",
                                  "the Search button",
                                  "a slot button",
                                  "closing"};
        for (const QString& action : actions) {
            QTest::addRow("%s, answered Yes, stores the edits first", qPrintable(action))
                << action << ui::Answer::Yes;
            QTest::addRow("%s, answered No, drops them", qPrintable(action))
                << action << ui::Answer::No;
            QTest::addRow("%s, answered Cancel, does not happen", qPrintable(action))
                << action << ui::Answer::Cancel;
        }
    }
    void editsAreOfferedForStoringBeforeTheBoxesAreEmptied() {
        QFETCH(QString, action);
        QFETCH(ui::Answer, answer);
        ProgramFixture program;
        program.writeContacts(1, {QStringLiteral("Ada"), QStringLiteral("Bob")});
        Contacts& window = program.start();
        const bool inSearch =
            action.contains(QLatin1String("search")) || action.contains(QLatin1String("Search"));
        if (inSearch)
            program.click(window.But_Search);
        Search* search = window.searchWindow();
        program.clickName(QStringLiteral("Ada"));
        window.Text_Fax->setText(QStringLiteral("typed fax"));

        program.services.queueAnswer(answer);
        // The Part's own question about unsaved changes comes after ours: stay there.
        const bool asksToSave =
            action == QLatin1String("a slot button") || action == QLatin1String("closing");
        if (asksToSave && answer == ui::Answer::Yes)
            program.services.queueAnswer(ui::Answer::Cancel);
        if (action == QLatin1String("a click on another name"))
            program.clickName(QStringLiteral("Bob"));
        else if (action == QLatin1String("New"))
            program.click(window.But_New);
        else if (action == QLatin1String("a search"))
            program.click(search->But_Search);
        else if (action == QLatin1String("Done in the search window"))
            program.click(search->But_Done);
        else if (action == QLatin1String("closing the search window"))
            QCOMPARE(search->close(), answer != ui::Answer::Cancel);
        else if (action == QLatin1String("the Search button"))
            program.click(window.But_Search);
        else if (action == QLatin1String("a slot button"))
            program.click(window.But_File2);
        else
            program.click(window.But_Exit);

        QCOMPARE(program.services.questions.value(0), QStringLiteral("Store the changes to Ada?"));
        QVERIFY(program.services.allAnswersUsed());
        QCOMPARE(program.book.table.field(1, book::Fax),
                 answer == ui::Answer::Yes ? QStringLiteral("typed fax") : QString());
        QCOMPARE(program.book.Changed, answer == ui::Answer::Yes);
        // Dropped edits leave nothing unsaved: the slot switch or the close goes through.
        const bool wentOn = answer == ui::Answer::No;
        QCOMPARE(program.services.programEnded, wentOn && action == QLatin1String("closing"));
        QCOMPARE(program.book.CurrentSlot,
                 qint16(wentOn && action == QLatin1String("a slot button") ? 2 : 1));
        if (answer == ui::Answer::Cancel) {
            // Where it was: the boxes as typed, the name list and the search window as they were.
            QCOMPARE(window.Text_Name->text(), QStringLiteral("Ada"));
            QCOMPARE(window.Text_Fax->text(), QStringLiteral("typed fax"));
            QCOMPARE(program.listedNames(), (QStringList{"Ada", "Bob"}));
            QCOMPARE(window.List_Names->currentItem()->text(), QStringLiteral("Ada"));
            if (inSearch)
                QVERIFY(search->isVisible());
        } else if (!asksToSave) {
            QVERIFY(window.Text_Fax->text().isEmpty());
        }
    }

    void noQuestionWithoutEditsOrWithoutThePassword() {
        ProgramFixture program;
        program.writeContacts(1, {QStringLiteral("Ada"), QStringLiteral("Bob")},
                              *book::MakePasswordVerifier(QStringLiteral("x")));
        program.services.queuePassword(QStringLiteral("x"));
        Contacts& window = program.start();
        program.clickName(QStringLiteral("Ada"));
        program.clickName(QStringLiteral("Bob"));
        // Typed and typed back is no edit.
        window.Text_Fax->setText(QStringLiteral("typed"));
        window.Text_Fax->setText(QString());
        program.click(window.But_New);
        // Boxes without a Name cannot be stored, so they are not offered.
        window.Text_Fax->setText(QStringLiteral("typed"));
        program.click(window.But_New);
        QVERIFY(program.services.questions.isEmpty());

        // After a wrong password nothing can be stored, so nothing is asked.
        program.services.queuePassword(QStringLiteral("wrong"));
        program.click(window.But_File1);
        program.typeRecord({QStringLiteral("Eve")});
        program.click(window.But_New);
        program.click(window.But_File2);
        QVERIFY(program.services.questions.isEmpty());
        QCOMPARE(program.book.CurrentSlot, qint16(2));
    }

    // Ann is shown with a typed Voice and a Name typed over hers: "Cy", the Name of another
    // contact, or "Dee", nobody's. Every answer to every question that can come before Delete,
    // New, a click on another name and a slot button; Delete never stores. What changed is one
    // step that Undo takes back whole.
    void questionsBeforeACommand_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<QList<ui::Answer>>("answers");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("namesAfter"); // records 1 to 4
        QTest::addColumn<int>("holdsTheBoxes");      // the record that took them; 0: none
        QTest::addColumn<bool>("goesOn");            // the command was carried out

        using A = ui::Answer;
        const QString deleteCy =
            QStringLiteral("Delete Cy? The changes typed into the boxes are dropped.");
        const QString noDee = QStringLiteral(
            "No contact is named Dee. Empty the boxes? The changes typed into them are dropped.");
        const QStringList before{"Ann", "Cy", "Bob", ""};
        QTest::newRow("Delete, Yes: deletes Cy alone, stores nothing")
            << "Delete"
            << "Cy" << QList<A>{A::Yes} << QStringList{deleteCy}
            << QStringList{"Ann", "", "Bob", ""} << 0 << true;
        for (const A answer : {A::No, A::Cancel}) {
            QTest::addRow("Delete, %s: changes nothing", answer == A::No ? "No" : "Cancel")
                << "Delete"
                << "Cy" << QList<A>{answer} << QStringList{deleteCy} << before << 0 << false;
            QTest::addRow("Delete of nobody's name, %s: keeps the boxes",
                          answer == A::No ? "No" : "Cancel")
                << "Delete"
                << "Dee" << QList<A>{answer} << QStringList{noDee} << before << 0 << false;
        }
        QTest::newRow("Delete of nobody's name, Yes: empties the boxes")
            << "Delete"
            << "Dee" << QList<A>{A::Yes} << QStringList{noDee} << before << 0 << true;
        QTest::newRow("Delete of the shown contact, Yes: deletes it")
            << "Delete"
            << "Ann" << QList<A>{A::Yes}
            << QStringList{"Delete Ann? The changes typed into the boxes are dropped."}
            << QStringList{"", "Cy", "Bob", ""} << 0 << true;

        const QString storeCy = QStringLiteral("Store the changes to Cy?");
        const QString renameToCy = QStringLiteral(
            "Rename Ann to Cy? No keeps Ann and puts these details into the contact Cy that "
            "exists.");
        const QString replaceCy =
            QStringLiteral("A contact named Cy exists. Replace its details with these?");
        const QString storeDee = QStringLiteral("Store the changes to Dee?");
        const QString renameToDee =
            QStringLiteral("Rename Ann to Dee? No keeps Ann and adds Dee as a new contact.");
        struct Sequence {
            const char* name;
            QString typedName;
            QList<A> answers;
            QStringList questions;
            QStringList namesAfter;
            int holdsTheBoxes;
            bool goesOn;
        };
        const QList<Sequence> sequences{
            {"Yes, rename, replace: one Cy with Ann's edits",
             "Cy",
             {A::Yes, A::Yes, A::Yes},
             {storeCy, renameToCy, replaceCy},
             {"", "Cy", "Bob", ""},
             2,
             true},
            {"Yes, rename, do not replace: stays",
             "Cy",
             {A::Yes, A::Yes, A::No},
             {storeCy, renameToCy, replaceCy},
             before,
             0,
             false},
            {"Yes, no rename, replace: Cy takes the edits",
             "Cy",
             {A::Yes, A::No, A::Yes},
             {storeCy, renameToCy, replaceCy},
             before,
             2,
             true},
            {"Yes, no rename, do not replace: stays",
             "Cy",
             {A::Yes, A::No, A::No},
             {storeCy, renameToCy, replaceCy},
             before,
             0,
             false},
            {"Yes, Cancel at the rename: stays",
             "Cy",
             {A::Yes, A::Cancel},
             {storeCy, renameToCy},
             before,
             0,
             false},
            {"No: drops the edits", "Cy", {A::No}, {storeCy}, before, 0, true},
            {"Cancel: stays", "Cy", {A::Cancel}, {storeCy}, before, 0, false},
            {"Yes, rename to a new name",
             "Dee",
             {A::Yes, A::Yes},
             {storeDee, renameToDee},
             {"Dee", "Cy", "Bob", ""},
             1,
             true},
            {"Yes, no rename: Dee added",
             "Dee",
             {A::Yes, A::No},
             {storeDee, renameToDee},
             {"Ann", "Cy", "Bob", "Dee"},
             4,
             true},
            {"Yes, Cancel at the rename to a new name: stays",
             "Dee",
             {A::Yes, A::Cancel},
             {storeDee, renameToDee},
             before,
             0,
             false},
            {"No to the edits of a new name", "Dee", {A::No}, {storeDee}, before, 0, true},
            {"Cancel to the edits of a new name", "Dee", {A::Cancel}, {storeDee}, before, 0, false},
        };
        for (const char* command : {"New", "a click on Bob", "a slot button"}) {
            for (const Sequence& sequence : sequences) {
                QTest::addRow("%s, %s", command, sequence.name)
                    << command << sequence.typedName << sequence.answers << sequence.questions
                    << sequence.namesAfter << sequence.holdsTheBoxes << sequence.goesOn;
            }
        }
    }
    void questionsBeforeACommand() {
        QFETCH(QString, command);
        QFETCH(QString, typedName);
        QFETCH(QList<ui::Answer>, answers);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, namesAfter);
        QFETCH(int, holdsTheBoxes);
        QFETCH(bool, goesOn);
        ProgramFixture program;
        program.writeContacts(1, {"Ann", "Cy", "Bob"});
        Contacts& window = program.start();
        const book::ContactTable before = program.book.table;
        program.clickName(QStringLiteral("Ann"));
        window.Text_Voice->setText(QStringLiteral("typed voice"));
        window.Text_Name->setText(typedName);
        for (const ui::Answer answer : answers)
            program.services.queueAnswer(answer);
        const bool slotButton = command == QLatin1String("a slot button");
        // A stored change is saved before the other slot opens.
        if (slotButton && holdsTheBoxes != 0) {
            program.services.queueAnswer(ui::Answer::Yes);
            questions.append(QStringLiteral("Save changes to DEFAULT?"));
        }

        if (command == QLatin1String("Delete"))
            program.click(window.But_Delete);
        else if (command == QLatin1String("New"))
            program.click(window.But_New);
        else if (command == QLatin1String("a click on Bob"))
            program.clickName(QStringLiteral("Bob"));
        else
            program.click(window.But_File2);

        QCOMPARE(program.services.questions, questions);
        QVERIFY(program.services.allAnswersUsed());
        const book::ContactTable after =
            slotButton && goesOn ? program.readContacts(1).table : program.book.table;
        for (int record = 1; record <= 4; ++record)
            QCOMPARE(after.field(record, book::Name), namesAfter[record - 1]);
        for (int record = 1; record <= 4; ++record) {
            if (after.record(record).inUse())
                QCOMPARE(after.field(record, book::Voice), record == holdsTheBoxes
                                                               ? QStringLiteral("typed voice")
                                                               : before.field(record, book::Voice));
        }
        QCOMPARE(program.book.CurrentSlot, qint16(slotButton && goesOn ? 2 : 1));
        if (!goesOn) {
            QCOMPARE(window.Text_Name->text(), typedName);
            QCOMPARE(window.Text_Voice->text(), QStringLiteral("typed voice"));
        }
        if (slotButton)
            return;
        QCOMPARE(program.book.Changed, !(after == before));
        // One step back gives exactly the table before the command.
        window.UndoLastChange();
        QVERIFY(program.book.table == before);
        QVERIFY(!program.book.Changed);
    }

    void undoTakesTheLastChangeBack_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("an Update of a shown contact") << "update";
        QTest::newRow("a new contact") << "new";
        QTest::newRow("a Delete") << "delete";
        QTest::newRow("a rename") << "rename";
    }
    void undoTakesTheLastChangeBack() {
        QFETCH(QString, change);
        ProgramFixture program;
        program.writeContacts(1, {QStringLiteral("Ada"), QStringLiteral("Bob")});
        Contacts& window = program.start();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const book::ContactTable saved = program.book.table;

        program.clickName(QStringLiteral("Ada"));
        if (change == QLatin1String("update")) {
            window.Text_Fax->setText(QStringLiteral("typed fax"));
            program.click(window.But_Update);
        } else if (change == QLatin1String("new")) {
            program.click(window.But_New);
            program.typeRecord({QStringLiteral("Cleo")});
            program.click(window.But_Update);
        } else if (change == QLatin1String("delete")) {
            program.click(window.But_Delete);
        } else {
            window.Text_Name->setText(QStringLiteral("Ann"));
            program.services.queueAnswer(ui::Answer::Yes);
            program.click(window.But_Update);
        }
        QVERIFY(!(program.book.table == saved));
        QVERIFY(program.book.Changed);

        // Ctrl+Z in a text box is the box's own undo.
        window.Text_Contact->setFocus();
        QTest::keyClick(window.Text_Contact, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!(program.book.table == saved));

        window.List_Names->setFocus();
        QTest::keyClick(window.List_Names, Qt::Key_Z, Qt::ControlModifier);
        QTRY_VERIFY(program.book.table == saved);
        QVERIFY(!program.book.Changed);
        QCOMPARE(program.listedNames(), (QStringList{"Ada", "Bob"}));
        QVERIFY(program.services.messages.isEmpty());
    }

    // An Update that stores what the record holds is no change: nothing to save, and the change
    // before it can still be undone; so can it after an import that changed nothing.
    void storingWhatIsThereChangesNothing() {
        ProgramFixture program;
        program.writeContacts(1, {QStringLiteral("Ada"), QStringLiteral("Bob")});
        Contacts& window = program.start();
        const book::ContactTable saved = program.book.table;
        program.clickName(QStringLiteral("Bob"));
        program.click(window.But_Update);
        QVERIFY(!program.book.Changed);

        program.clickName(QStringLiteral("Ada"));
        window.Text_Fax->setText(QStringLiteral("typed fax"));
        program.click(window.But_Update);
        program.clickName(QStringLiteral("Bob"));
        program.click(window.But_Update);
        window.ApplyImportPlan({});
        QVERIFY(program.book.Changed);
        window.UndoLastChange();
        QVERIFY(program.book.table == saved);
        QVERIFY(!program.book.Changed);
    }

    void undoGoesBackStepByStepAndEndsWithASaveOrAnotherSlot() {
        ProgramFixture program;
        program.writeContacts(1, {"Ann", "Bob", "Cy", "Dora"});
        Contacts& window = program.start();
        auto* undo = window.findChild<QAction*>(QStringLiteral("Action_Undo"));
        auto* redo = window.findChild<QAction*>(QStringLiteral("Action_Redo"));
        QVERIFY(undo && redo);
        QVERIFY(window.List_Names->actions().contains(undo));
        QVERIFY(window.List_Names->actions().contains(redo));
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());

        for (const char* name : {"Ann", "Bob", "Cy"}) {
            program.clickName(QLatin1String(name));
            program.click(window.But_Delete);
        }
        QCOMPARE(program.listedNames(), QStringList{"Dora"});
        QVERIFY(undo->text().startsWith(QStringLiteral("&Undo delete of Cy")));
        undo->trigger(); // from the name list's context menu
        QCOMPARE(program.listedNames(), (QStringList{"Cy", "Dora"}));
        QVERIFY(undo->text().startsWith(QStringLiteral("&Undo delete of Bob")));
        QVERIFY(redo->text().startsWith(QStringLiteral("&Redo delete of Cy")));
        undo->trigger();
        undo->trigger();
        QCOMPARE(program.listedNames(), (QStringList{"Ann", "Bob", "Cy", "Dora"}));
        QVERIFY(!program.book.Changed);
        QVERIFY(!undo->isEnabled());
        redo->trigger();
        redo->trigger();
        QCOMPARE(program.listedNames(), (QStringList{"Cy", "Dora"}));
        QVERIFY(program.book.Changed);

        // A new change drops the step still ahead.
        program.clickName(QStringLiteral("Dora"));
        window.Text_Fax->setText(QStringLiteral("typed fax"));
        program.click(window.But_Update);
        QVERIFY(!redo->isEnabled());
        QVERIFY(undo->text().startsWith(QStringLiteral("&Undo update of Dora")));

        // Edits in the boxes are offered first; stored, they are the change to take back next.
        program.click(window.But_New);
        program.typeRecord({QStringLiteral("Eve")});
        program.services.queueAnswer(ui::Answer::Yes);
        undo->trigger();
        QCOMPARE(program.services.questions,
                 QStringList{QStringLiteral("Store the changes to Eve?")});
        QCOMPARE(program.listedNames(), (QStringList{"Cy", "Dora", "Eve"}));
        QVERIFY(undo->text().startsWith(QStringLiteral("&Undo adding of Eve")));
        undo->trigger();
        QCOMPARE(program.listedNames(), (QStringList{"Cy", "Dora"}));

        // A save ends it.
        program.click(window.But_Save);
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        undo->trigger();
        QCOMPARE(program.listedNames(), (QStringList{"Cy", "Dora"}));

        // And so does another slot.
        program.clickName(QStringLiteral("Dora"));
        program.click(window.But_Delete);
        QVERIFY(undo->isEnabled());
        program.services.queueAnswer(ui::Answer::No);
        program.click(window.But_File2);
        QVERIFY(!undo->isEnabled());
    }

    void aFieldLongerThanALineEditsDefaultStaysWhole() {
        ProgramFixture program;
        program.writeContacts(1, {QStringLiteral("Ada")});
        Contacts& window = program.start();
        const QString longText(40000, QLatin1Char('x'));
        program.book.table.setField(1, book::Products1, longText);
        program.clickName(QStringLiteral("Ada"));
        for (QLineEdit* box : window.recordBoxes())
            QVERIFY2(box->maxLength() > longText.size(), qPrintable(box->objectName()));
        QCOMPARE(window.Text_Products1->text().size(), longText.size());
        QVERIFY(!window.hasUnstoredEdits());
        program.click(window.But_Update);
        QCOMPARE(program.book.table.field(1, book::Products1), longText);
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

        // Picking a contact would drop the typed one: that is asked first.
        program.services.queueAnswer(ui::Answer::No);
        QTest::keyClick(window.List_Names, Qt::Key_Down);
        QCOMPARE(program.services.questions,
                 QStringList{QStringLiteral("Store the changes to Cleo?")});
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
        QTest::addColumn<bool>("askedToReplace");

        const QStringList names{QStringLiteral("Ada"), {}, QStringLiteral("Bob")};
        QTest::newRow("a new name goes into the first free record")
            << names << "Cleo" << 2 << true << false;
        QTest::newRow("an existing name keeps its record and the boxes, once replacing is agreed")
            << names << "Bob" << 3 << false << true;
        QTest::newRow("an existing name in other letter case is a new contact")
            << names << "bob" << 2 << true << false;
        QTest::newRow("a name of blanks only is a name") << names << "   " << 2 << true << false;
    }
    void update() {
        QFETCH(QStringList, namesBefore);
        QFETCH(QString, typedName);
        QFETCH(int, storedAt);
        QFETCH(bool, boxesEmptied);
        QFETCH(bool, askedToReplace);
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
        if (askedToReplace)
            program.services.queueAnswer(ui::Answer::Yes);
        program.click(window.But_Update);

        QCOMPARE(program.services.questions.size(), askedToReplace ? 1 : 0);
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

    // Any character can be typed and stored: the table keeps the text as typed.
    void updateKeepsWhatTheFileCannotHold_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("a check mark in the fax number") << int(book::Fax) << "12 ✓ 34";
        QTest::newRow("a name in Chinese characters") << int(book::Name) << "王芳";
        QTest::newRow("a symbol of the code page beyond the shift")
            << int(book::Address2) << "■ Hof";
    }
    void updateKeepsWhatTheFileCannotHold() {
        QFETCH(int, field);
        QFETCH(QString, text);
        ProgramFixture program;
        Contacts& window = program.start();

        QStringList typed(book::FieldCount);
        typed[0] = QStringLiteral("Müller €");
        typed[field - 1] = text;
        program.typeRecord(typed);
        program.click(window.But_Update);

        QVERIFY(program.services.messages.isEmpty());
        QVERIFY(program.book.Changed);
        const QString name = field == book::Name ? text : QStringLiteral("Müller €");
        QCOMPARE(program.book.table.ListedNames(), QStringList{name});
        QCOMPARE(program.book.table.field(1, field), text);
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

        // What was typed besides the Name is dropped: Delete says so first.
        program.services.queueAnswer(ui::Answer::Yes);
        program.click(window.But_Delete);
        QCOMPARE(program.services.questions.size(), 1);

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
