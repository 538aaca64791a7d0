// SPDX-License-Identifier: GPL-3.0-or-later
// Importing contacts with a preview first, and exporting them from the name list's menu.

#include "book/password_verifier.h"
#include "interchange/import_source.h"
#include "main_window/import_dialog.h"
#include "main_window/import_wording.h"
#include "program_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <functional>

namespace {

// Drives the import and export of contacts and checks what the user is shown, what ends up in the
// contact table and which message is given. Most tests write a contact file and an import file
// through ProgramFixture, start the program, queue the answers its prompts will need, and then
// click Import or trigger an export. The answers have to be queued before the click, because the
// prompts are answered from those queues while the command runs. Previews and messages are
// recorded by the fixture's dialogs and services and compared afterwards. A few tests skip the
// program and work on ImportDialog or the import plan directly.
const QByteArray SomeCards = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nTEL;TYPE=FAX:555-9\r\n"
                             "END:VCARD\r\n"
                             "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cy\r\nPHOTO;ENCODING=b:AAAA\r\n"
                             "END:VCARD\r\n"
                             "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Dora \xE2\x80\x9C"
                             "D\xE2\x80\x9D\r\n"
                             "END:VCARD\r\n"
                             "BEGIN:VCARD\r\nVERSION:3.0\r\nTEL:555-0\r\nEND:VCARD\r\n"
                             "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob\r\nEND:VCARD\r\n";

// Reads one column from top to bottom. The cells are used without a null check, so each row must
// have an item in that column.
QStringList column(QTableWidget* table, int index) {
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts.append(table->item(row, index)->text());
    return texts;
}

// What the preview shown last says will happen to each contact, row by row.
QStringList outcomes(const ScriptedDialogs& dialogs) {
    QStringList texts;
    // One import can show several plans, as when columns are chosen by hand, so the last one is
    // read. Without a preview the result is an empty list, which a comparison then reports as a
    // plain difference.
    if (!dialogs.shownImports.isEmpty()) {
        for (const ImportPreviewRow& row : dialogs.shownImports.last().rows)
            texts.append(row.outcome);
    }
    return texts;
}

// Opens the name list's menu as the keyboard does and hands it to `use` while it is shown.
void withNameListMenu(Contacts& window, int key, Qt::KeyboardModifiers modifiers,
                      const std::function<void(QMenu*)>& use) {
    bool shown = false;
    // The timer is set before the key is pressed. If the menu runs its own event loop, keyClick
    // does not return until the menu closes, so whatever uses and closes it must already be
    // waiting in the event queue.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu) {
            shown = true;
            // The menu is closed after `use` returns, so its actions are looked up and triggered
            // while it is still open. A failed check inside `use` leaves just that function, and
            // the menu is closed all the same.
            use(menu);
            menu->close();
        }
    });
    QTest::keyClick(window.List_Names, Qt::Key(key), modifiers);
    // If no menu was open when the timer fired, `shown` stays false and this fails after its
    // timeout. It also keeps the event loop running, so the timer fires even if the key press
    // returned at once.
    QTRY_VERIFY(shown);
}

// "Name 001" to "Name 499": a slot with one free record.
QStringList namesOfAllButTheLastRecord() {
    QStringList names;
    // Counting stops one short of RecordCount, which leaves the last record free. The padding to
    // three digits gives record 250 the name "Name 250", which the long vCard test relies on.
    for (int number = 1; number < book::RecordCount; ++number)
        names.append(QString("Name %1").arg(number, 3, 10, QLatin1Char('0')));
    return names;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table first,
// and the test of the same name then runs once for each row, with a fresh ProgramFixture or table
// each time.
class TestInterchangeCommands : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before the tests and runs none of them if it fails, so the tests that
    // make a password verifier can count on a successful setup.
    void initTestCase() { QVERIFY(book::InitPasswordVerifier()); }

    // Follows one import from the file choice to the final message. The preview is compared first,
    // then the table, so a wrong plan can be told from a plan wrongly carried out.
    void importShowsWhatWillHappenThenImports() {
        ProgramFixture program;
        // The slot's file is written before the program starts, since its contacts are the ones
        // the cards are compared with.
        program.writeContacts(1, {"Ann", "Bob"});
        program.writeFile(program.path("cards.vcf"), SomeCards);
        Contacts& window = program.start();
        program.services.queueFileChoice(program.path("cards.vcf"));
        program.dialogs.queueImport();
        program.click(window.But_Import);

        QCOMPARE(program.dialogs.shownImports.size(), 1);
        const ScriptedDialogs::ShownImport& preview = program.dialogs.shownImports.first();
        // The four counts add up to the five cards: 2 + 1 + 1 + 1.
        QCOMPARE(preview.summary,
                 QString("cards.vcf holds 5 contacts: 2 new, 1 complete existing contacts, 1 "
                         "already there, 1 without a name. Nothing changes until you choose "
                         "Import."));
        // Rows keep the order of the cards in the file. The card without a name is shown by its
        // phone number in brackets, so the user can still tell which one is left out.
        const QList<ImportPreviewRow> rows{{"Ann", "completes the existing contact", "fills Fax #"},
                                           {"Cy", "new", "kept with the contact: photos"},
                                           {"Dora “D”", "new", ""},
                                           {"(555-0)", "not imported: no name", ""},
                                           {"Bob", "already there", ""}};
        QCOMPARE(preview.rows, rows);

        QCOMPARE(program.listedNames(), (QStringList{"Ann", "Bob", "Cy", "Dora “D”"}));
        QVERIFY(program.book.Changed);
        // Ann's card fills the empty fax field of record 1 and leaves her voice number alone. Cy
        // goes to record 3, the first one free after Ann and Bob.
        QCOMPARE(program.book.table.field(1, book::Fax), QString("555-9"));
        QCOMPARE(program.book.table.field(1, book::Voice), ProgramFixture::voiceOf("Ann"));
        QCOMPARE(program.book.table.field(3, book::Name), QString("Cy"));
        // The 3 imported contacts are the 2 new ones plus the completed one. The contact already
        // there and the one without a name are told separately and not counted as imported.
        QCOMPARE(program.services.messages,
                 QStringList{"Imported 3 contacts: 2 new, 1 completed. 1 was already there. 1 "
                             "was not imported: it has no name."});
    }

    // A card without END ends where the next one begins, and the preview says which it was.
    void aCardWithoutEndIsNamedInThePreview() {
        ProgramFixture program;
        program.writeFile(program.path("cut.vcf"),
                          "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\n"
                          "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob\r\nEND:VCARD\r\n");
        Contacts& window = program.start();
        program.services.queueFileChoice(program.path("cut.vcf"));
        // The preview is declined, since this test is about its rows and not about the import.
        program.dialogs.queueImport(false);
        program.click(window.But_Import);
        const QList<ImportPreviewRow> rows = program.dialogs.shownImports.first().rows;
        // The size is checked before the rows are indexed, so a reader that merged both cards into
        // one would fail here and not at rows[1].
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].name, QString("Ann"));
        QVERIFY2(rows[0].details.startsWith("the card at line 1 has no END:VCARD"),
                 qPrintable(rows[0].details));
        QVERIFY(!rows[1].details.contains("END:VCARD"));
    }

    void cancelledPreviewChangesNothing() {
        ProgramFixture program;
        program.writeContacts(1, {"Ann"});
        program.writeFile(program.path("cards.vcf"), SomeCards);
        Contacts& window = program.start();
        // A copy of the whole table, so a change to any field of any record would show in the
        // comparison below.
        const book::ContactTable before = program.book.table;
        program.services.queueFileChoice(program.path("cards.vcf"));
        program.dialogs.queueImport(false);
        program.click(window.But_Import);
        // Makes sure the preview was reached. Without this the test would also pass if the import
        // had stopped earlier for another reason.
        QCOMPARE(program.dialogs.shownImports.size(), 1);
        QCOMPARE(program.book.table, before);
        QVERIFY(!program.book.Changed);
        QVERIFY(program.services.messages.isEmpty());
    }

    // Typed edits are offered for storing before an import empties the boxes, and an import is
    // the last change that Undo takes back.
    void importAsksForTypedEditsAndCanBeUndone() {
        ProgramFixture program;
        program.writeContacts(1, {"Ann", "Bob"});
        program.writeFile(program.path("cards.vcf"), SomeCards);
        Contacts& window = program.start();
        // The record boxes are unlocked first so that the test can type into them.
        window.Check_Locked->setChecked(false);
        const book::ContactTable before = program.book.table;

        program.clickName(QStringLiteral("Bob"));
        program.typeRecord({"Bob", "typed, not stored"});
        program.services.queueAnswer(ui::Answer::Cancel);
        program.click(window.But_Import);
        QCOMPARE(program.services.questions, QStringList{"Store the changes to Bob?"});
        QVERIFY(program.dialogs.shownImports.isEmpty()); // Cancel: no file was even asked for
        QCOMPARE(window.Text_Contact->text(), QString("typed, not stored"));

        // This time three answers are needed, in the order in which the program asks: the question
        // about the edits, the file, and the preview.
        program.services.queueAnswer(ui::Answer::No);
        program.services.queueFileChoice(program.path("cards.vcf"));
        program.dialogs.queueImport();
        program.click(window.But_Import);
        QTRY_COMPARE(program.listedNames(), (QStringList{"Ann", "Bob", "Cy", "Dora “D”"}));

        // Undo is expected as the first action of the name list. value(0) gives a null pointer
        // when the list has no actions, so the check below fails in an orderly way.
        QAction* undo = window.List_Names->actions().value(0);
        QVERIFY(undo && undo->isEnabled());
        undo->trigger();
        QTRY_COMPARE(program.listedNames(), (QStringList{"Ann", "Bob"}));
        // The comparison also shows that the text typed for Bob was not stored, because the copy
        // was taken before the typing. Changed is false again, as the table is back to where it
        // started.
        QCOMPARE(program.book.table, before);
        QVERIFY(!program.book.Changed);
        // An answer left in a queue would mean that an expected prompt never came up.
        QVERIFY(program.services.allAnswersUsed());
    }

    void cancelledFileChoiceDoesNothing() {
        ProgramFixture program;
        Contacts& window = program.start();
        // An empty path is how a cancelled file choice is reported.
        program.services.queueFileChoice(QString());
        program.click(window.But_Import);
        QVERIFY(program.dialogs.shownImports.isEmpty());
        QVERIFY(program.services.messages.isEmpty());
    }

    // The slot is opened with a wrong password. Import and export must each refuse with a message
    // of their own, and the messages are compared in the order of the two commands.
    void importAndExportAreRefusedWithoutThePassword() {
        ProgramFixture program;
        program.writeContacts(1, {"Ann"}, *book::MakePasswordVerifier("secret"));
        // Queued before start(), since the protected file is opened as the program starts.
        program.services.queuePassword("wrong");
        Contacts& window = program.start();
        // No file is asked for: the double would stop the test at an unexpected prompt.
        program.click(window.But_Import);
        window.ExportContactsAsCsv();
        QCOMPARE(program.services.messages,
                 (QStringList{"You are not authorized to import contacts\rinto this file.",
                              "You are not authorized to export the\rcontacts of this file."}));
        QVERIFY(program.dialogs.shownImports.isEmpty());
    }

    // Each row gives a file that cannot be used and the part of the message that must appear for
    // it.
    void unreadableFilesGetAPlainMessage_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // The length is passed because the data contains NUL bytes. Without it the array would end
        // at the first NUL, after 8 bytes instead of 11, and the zero bytes would never reach the
        // file.
        QTest::newRow("a binary file named like a vCard file")
            << "photo.vcf" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11)
            << "could not be imported: it is not a text file. Nothing was changed.";
        // The first card is sound and the NUL comes in the second, so a check of just the
        // beginning of the file would not be enough. The byte order mark stands in a literal of
        // its own because the B of BEGIN is a hexadecimal digit. The length 10 again keeps the
        // bytes after the NUL.
        QTest::newRow("a vCard file in UTF-8 with a NUL in its second card")
            << "cards.vcf"
            << QByteArray("\xEF\xBB\xBF"
                          "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nEND:VCARD\r\n"
                          "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob\r\n") +
                   QByteArray("NOTE:a\0b\r\n", 10) + "END:VCARD\r\n"
            << "could not be imported: it is not a text file. Nothing was changed.";
        QTest::newRow("a vCard file without any card")
            << "empty.vcf" << QByteArray("hello\r\n")
            << "could not be imported: it holds no vCard. Nothing was changed.";
        QTest::newRow("a CSV file with a quote never closed")
            << "broken.csv" << QByteArray("Name,Phone\r\nAnn,1\r\n\"Bob,2\r\n")
            << "could not be imported: a quoted cell is never closed (line 3). Nothing was "
               "changed.";
        QTest::newRow("a CSV file of a header alone")
            << "header.csv" << QByteArray("First Name,Last Name\r\n")
            << "holds no contacts to import.";
        // The expected text ends after the colon, so the reason given for a damaged contact file
        // is left open here.
        QTest::newRow("a damaged contact file")
            << "OTHER.CON" << QByteArray("\r\nshort\r\n") << "could not be imported: ";
    }

    void unreadableFilesGetAPlainMessage() {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        ProgramFixture program;
        program.writeFile(program.path(fileName), bytes);
        Contacts& window = program.start();
        program.services.queueFileChoice(program.path(fileName));
        program.click(window.But_Import);
        QVERIFY(program.dialogs.shownImports.isEmpty());
        QCOMPARE(program.services.messages.size(), 1);
        // Containing the expected text is enough, wherever the path stands in the message. On
        // failure the whole message is printed, since a bare false would not show what was said.
        QVERIFY2(program.services.messages.first().startsWith(
                     QDir::toNativeSeparators(program.path(fileName)) + " " + message) ||
                     program.services.messages.first().contains(message),
                 qPrintable(program.services.messages.first()));
        QVERIFY(!program.book.Changed);
    }

    // The number of names after the import also tells the test whether an import is expected: two
    // names mean yes, and Ann alone means the password was refused.
    void importsAnotherSlotsFileWithItsPassword_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("namesAfter");
        QTest::newRow("a file without a password asks nothing") << ""
                                                                << "" << QStringList{"Ann", "Zed"};
        QTest::newRow("the right password in other letter case imports")
            << "Secret"
            << "SECRET" << QStringList{"Ann", "Zed"};
        QTest::newRow("a wrong password imports nothing") << "Secret"
                                                          << "nope" << QStringList{"Ann"};
    }

    void importsAnotherSlotsFileWithItsPassword() {
        QFETCH(QString, password);
        QFETCH(QString, answer);
        QFETCH(QStringList, namesAfter);
        ProgramFixture program;
        program.writeContacts(1, {"Ann"});
        // An empty password gives the file an empty verifier, which stands for a file without a
        // password. Otherwise a verifier made from the password is written, and the typed answer
        // must match it.
        program.writeContacts(2, {"Zed", "Ann"},
                              password.isEmpty() ? QString()
                                                 : *book::MakePasswordVerifier(password));
        Contacts& window = program.start();
        program.services.queueFileChoice(program.contactFile(2));
        // The password and the preview answer are queued just for the rows that lead to those
        // prompts. allAnswersUsed() at the end would fail on an answer nobody asked for.
        if (!password.isEmpty())
            program.services.queuePassword(answer);
        const bool imports = namesAfter.size() > 1;
        if (imports)
            program.dialogs.queueImport();
        program.click(window.But_Import);
        if (imports) {
            // The rows follow the records of the other slot, Zed and then Ann. Ann is "already
            // there" because the fixture derives her phone number from her name, so both files
            // hold the same values.
            QCOMPARE(outcomes(program.dialogs), (QStringList{"new", "already there"}));
        } else {
            QVERIFY(program.dialogs.shownImports.isEmpty());
            QCOMPARE(program.services.messages,
                     QStringList{"That is not the password of " +
                                 QDir::toNativeSeparators(program.contactFile(2)) +
                                 ". Nothing was imported."});
        }
        QTRY_COMPARE(program.listedNames(), namesAfter);
        QVERIFY(program.services.allAnswersUsed());
    }

    // None of the headings is taken for the name at first, so the first plan has 2 contacts
    // without a name and would change nothing. Choosing Firma and Telefon makes a second plan with
    // 2 new contacts, and both plans are recorded.
    void unknownCsvHeaderLetsTheUserChooseColumns() {
        ProgramFixture program;
        program.writeFile(program.path("list.csv"),
                          "Firma;Telefon;Notiz\r\nAcme;555-1;Bolts\r\nZeta;555-2;\r\n");
        Contacts& window = program.start();
        program.services.queueFileChoice(program.path("list.csv"));
        program.dialogs.queueImport(true, {{book::Name, "Firma"}, {book::Voice, "Telefon"}});
        program.click(window.But_Import);
        QCOMPARE(program.dialogs.shownImports.size(), 2);
        QCOMPARE(program.dialogs.shownImports.first().summary,
                 QString("list.csv holds 2 contacts: 2 without a name. Nothing would change."));
        QCOMPARE(outcomes(program.dialogs), (QStringList{"new", "new"}));
        QCOMPARE(program.listedNames(), (QStringList{"Acme", "Zeta"}));
        QCOMPARE(program.book.table.field(1, book::Voice), QString("555-1"));
        // Notiz was not assigned to a field, so its text "Bolts" must not turn up in the products.
        QVERIFY(program.book.table.field(1, book::Products1).isEmpty());
    }

    // A contact here whose values differ from the file's keeps its own unless the user takes
    // the file's: per contact or for all. "already there" only when nothing differs.
    void differingValuesAreShownAndTakenWhenChosen_data() {
        // Holds row numbers of the preview, counted from 0, so 1 is Bob. The value -1 stands for
        // the box that takes the file's values for all contacts.
        QTest::addColumn<QList<int>>("takeRows");
        QTest::addColumn<QStringList>("voicesAfter"); // Ann, Bob, Cy
        QTest::addColumn<QString>("summary");
        // Ann is counted twice here: as completed, because her empty fax field is filled, and
        // among the 2 that kept their values, because her voice number differs. Bob is the other
        // one that kept his.
        QTest::newRow("kept unless taken")
            << QList<int>{} << QStringList{"555 Ann", "555 Bob", "555 Cy"}
            << "Imported 1 contact: 0 new, 1 completed. 2 contacts kept their values where the "
               "file's differ. 1 was already there.";
        // Bob counts as completed once his number is taken, which makes 2 with Ann. Ann still
        // keeps her own voice number, and Cy has no difference to settle.
        QTest::newRow("taken for one contact")
            << QList<int>{1} << QStringList{"555 Ann", "555-2", "555 Cy"}
            << "Imported 2 contacts: 0 new, 2 completed. 1 contact took the file's values where "
               "they differed. 1 contact kept its values where the file's differ. 1 was already "
               "there.";
        QTest::newRow("taken for all")
            << QList<int>{-1} << QStringList{"555-1", "555-2", "555 Cy"}
            << "Imported 2 contacts: 0 new, 2 completed. 2 contacts took the file's values where "
               "they differed. 1 was already there.";
    }
    void differingValuesAreShownAndTakenWhenChosen() {
        QFETCH(QList<int>, takeRows);
        QFETCH(QStringList, voicesAfter);
        QFETCH(QString, summary);
        ProgramFixture program;
        program.writeContacts(1, {"Ann", "Bob", "Cy"});
        program.writeFile(program.path("richer.vcf"),
                          "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nTEL;TYPE=VOICE:555-1\r\n"
                          "TEL;TYPE=FAX:555-9\r\nEND:VCARD\r\n"
                          "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob\r\nTEL;TYPE=VOICE:555-2\r\n"
                          "END:VCARD\r\n"
                          "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cy\r\nTEL;TYPE=VOICE:555 Cy\r\n"
                          "END:VCARD\r\n");
        Contacts& window = program.start();
        program.services.queueFileChoice(program.path("richer.vcf"));
        program.dialogs.queueImport(true, {}, takeRows);
        program.click(window.But_Import);

        // The first preview is the state before any box is ticked, so the same rows are expected
        // for all three choices. Ann and Bob have a value that differs and can be taken; Cy's
        // number equals the stored one, so nothing is offered for him.
        const QList<ImportPreviewRow> rows{
            {"Ann", "completes the existing contact",
             "fills Fax #. differs: Voice # here 555 Ann, in the file 555-1", true, false},
            {"Bob", "differs from the existing contact",
             "differs: Voice # here 555 Bob, in the file 555-2", true, false},
            {"Cy", "already there", "", false, false}};
        QCOMPARE(program.dialogs.shownImports.first().rows, rows);
        // Records are numbered from 1 and the list from 0, hence record - 1.
        for (int record = 1; record <= 3; ++record)
            QCOMPARE(program.book.table.field(record, book::Voice), voicesAfter[record - 1]);
        // An empty field is filled whether or not the file's differing values are taken.
        QCOMPARE(program.book.table.field(1, book::Fax), QString("555-9"));
        QCOMPARE(program.services.messages, QStringList{summary});
    }

    // The real preview follows each choice of column, and offers Import only for a plan that
    // changes something.
    void importDialogReplansForEachChoiceOfColumn() {
        const interchange::CsvTable csv{{"Firma", "Telefon"}, {{"Acme", "555-1"}}};
        const book::ContactTable empty;
        // The dialog gets the headings, a first guess at the columns, and a function that makes a
        // new plan for each choice. The function refers to `csv` and `empty`, which are declared
        // before the dialog and so outlive it.
        ImportDialog dialog({"list.csv", csv.header, interchange::GuessColumns(csv.header),
                             [&](const interchange::ColumnChoice& columns) {
                                 return interchange::PlanImport(
                                     empty, interchange::ContactsFromCsv(csv, columns));
                             }});
        QCOMPARE(column(dialog.Table_Preview, 1), QStringList{"not imported: no name"});
        QVERIFY(!dialog.But_ImportContacts->isEnabled());
        auto* nameColumn = dialog.findChild<QComboBox*>("Column_Name");
        // findChild gives a null pointer when no box has that name, so this is checked before the
        // box is used.
        QVERIFY(nameColumn);
        // Choosing the heading makes the dialog plan again at once: the row goes from "not
        // imported: no name" to "new", and Import becomes available.
        nameColumn->setCurrentText("Firma");
        QCOMPARE(column(dialog.Table_Preview, 0), QStringList{"Acme"});
        QCOMPARE(column(dialog.Table_Preview, 1), QStringList{"new"});
        QVERIFY(dialog.But_ImportContacts->isEnabled());
        QCOMPARE(dialog.plan().contacts.first().record.field(book::Name), QString("Acme"));
        // isHidden() is asked because the dialog is never shown. isVisible() would be false for a
        // child here whether or not the dialog had hidden it.
        QVERIFY(dialog.Check_TakeAllFileValues->isHidden());
    }

    // The file's values are taken with a row's box or with the box for all; a plan that only
    // differs can be imported once they are.
    void importDialogTakesTheFilesValuesWhenTicked() {
        book::ContactTable table;
        table.setField(1, book::Name, "Acme");
        table.setField(1, book::Voice, "555-0");
        const interchange::CsvTable csv{{"Firma", "Telefon"}, {{"Acme", "555-1"}}};
        interchange::ColumnChoice columns;
        // -1 marks a field without a column. Fields are numbered from 1 and the choice is indexed
        // from 0, so Name reads the file's column 0 and Voice its column 1.
        columns.fill(-1);
        columns[book::Name - 1] = 0;
        columns[book::Voice - 1] = 1;
        // The headings and the guess are left empty, and the function ignores the columns it is
        // handed. The plan always uses the choice set above, so this test depends on the boxes
        // alone.
        ImportDialog dialog({"list.csv", {}, {}, [&](const interchange::ColumnChoice&) {
                                 return interchange::PlanImport(
                                     table, interchange::ContactsFromCsv(csv, columns));
                             }});
        QVERIFY(!dialog.Check_TakeAllFileValues->isHidden());
        QVERIFY(!dialog.But_ImportContacts->isEnabled());
        QTableWidgetItem* take = dialog.Table_Preview->item(0, ImportDialog::TakeColumn);
        QCOMPARE(take->checkState(), Qt::Unchecked);
        take->setCheckState(Qt::Checked);
        QVERIFY(dialog.But_ImportContacts->isEnabled());
        QVERIFY(dialog.plan().contacts.first().takesFileValues);
        // The ticked row is the only one with something to take, so the box for all is ticked with
        // it. Clearing that box works the other way: it clears the row in the plan and turns
        // Import off again.
        QVERIFY(dialog.Check_TakeAllFileValues->isChecked());
        dialog.Check_TakeAllFileValues->setChecked(false);
        QVERIFY(!dialog.plan().contacts.first().takesFileValues);
        QVERIFY(!dialog.But_ImportContacts->isEnabled());
    }

    // With 499 records in use, X takes record 500, and Y and Z are the 2 that do not fit.
    void contactsThatDoNotFitAreToldInTheSummary() {
        ProgramFixture program;
        program.writeContacts(1, namesOfAllButTheLastRecord());
        program.writeFile(program.path("three.csv"), "Name,Contact\r\nX,\r\nY,\r\nZ,\r\n");
        Contacts& window = program.start();
        program.services.queueFileChoice(program.path("three.csv"));
        program.dialogs.queueImport();
        program.click(window.But_Import);
        QCOMPARE(program.services.messages,
                 QStringList{"Imported 1 contact: 1 new, 0 completed. 2 did not fit: the slot "
                             "holds 500."});
    }

    // Of the 1201 new cards, "New 1" takes the last free record and the other 1200 do not fit.
    // "Name 250" comes after them but needs no free record, since it completes one in use, so a
    // full slot must not end the planning early.
    void aLongVCardFileListsOnlyWhatCanMatter() {
        ProgramFixture program;
        program.writeContacts(1, namesOfAllButTheLastRecord());
        // 1,200 new cards, a card that completes a contact here deep among them, one more.
        QByteArray file;
        const auto card = [](const QString& name, const QByteArray& more) {
            return "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + name.toUtf8() + "\r\n" + more +
                   "END:VCARD\r\n";
        };
        for (int i = 1; i <= 1200; ++i)
            file += card(QString("New %1").arg(i), "TEL:555-1\r\n");
        file += card("Name 250", "TEL;TYPE=FAX:555-9\r\n") + card("Last", {});
        program.writeFile(program.path("long.vcf"), file);
        Contacts& window = program.start();
        program.services.queueFileChoice(program.path("long.vcf"));
        program.dialogs.queueImport();
        program.click(window.But_Import);

        const ScriptedDialogs::ShownImport& preview = program.dialogs.shownImports.first();
        QCOMPARE(preview.summary,
                 QString("long.vcf holds 1202 contacts: 1 new, 1 complete existing contacts, "
                         "1200 do not fit and are not listed. Nothing changes until you choose "
                         "Import."));
        // Cards that do not fit get no row, which leaves 2 rows for 1202 contacts, still in the
        // order of the file.
        const QList<ImportPreviewRow> rows{
            {"New 1", "new", ""}, {"Name 250", "completes the existing contact", "fills Fax #"}};
        QCOMPARE(preview.rows, rows);
        QCOMPARE(program.services.messages,
                 QStringList{"Imported 2 contacts: 1 new, 1 completed. 1200 did not fit: the "
                             "slot holds 500."});
        QCOMPARE(program.book.table.field(250, book::Fax), QString("555-9"));
        // The last record, 500, went to the first new card and not to a later one.
        QCOMPARE(program.book.table.field(book::RecordCount, book::Name), QString("New 1"));
    }

    void thePreviewSaysOnceWhatDoesNotFit_data() {
        QTest::addColumn<int>("inUse"); // the slot's records in use, from record 1 on
        QTest::addColumn<int>("newOnes");
        QTest::addColumn<int>("nameless");
        QTest::addColumn<QString>("summary");
        // One of the three takes the free record and the other two are told as not fitting, so
        // each contact is counted once.
        QTest::newRow("three new contacts for the one free record")
            << book::RecordCount - 1 << 3 << 0
            << "cards.vcf holds 3 contacts: 1 new, 2 do not fit and are not listed. Nothing "
               "changes until you choose Import.";
        QTest::newRow("one new contact for a full slot")
            << book::RecordCount << 1 << 0
            << "cards.vcf holds 1 contact: 1 does not fit and is not listed. Nothing would "
               "change.";
        // The number without a name is one more than the preview lists. The summary must keep the
        // two reasons for unlisted contacts apart: 2 that do not fit and 1 beyond the limit.
        // Together, 501 + 2 make the 503 contacts.
        QTest::newRow("contacts that do not fit beside more without a name than are listed")
            << book::RecordCount << 2 << interchange::ImportPlanner::NamelessListed + 1
            << "cards.vcf holds 503 contacts: 501 without a name, 2 do not fit and are not "
               "listed. 1 more contact without a name is not listed. Nothing would change.";
    }

    // Needs neither the program nor a file: the table and the found contacts are built here,
    // planned, and compared with the summary text.
    void thePreviewSaysOnceWhatDoesNotFit() {
        QFETCH(int, inUse);
        QFETCH(int, newOnes);
        QFETCH(int, nameless);
        QFETCH(QString, summary);
        book::ContactTable table;
        for (int number = 1; number <= inUse; ++number)
            table.setField(number, book::Name, QString("Name %1").arg(number));
        QList<interchange::FoundContact> found;
        // Makes a contact with a single field set. With Name it is a new contact; with Voice it
        // has a number but no name.
        const auto add = [&found](int field, const QString& text) {
            interchange::FoundContact contact;
            contact.record.setField(field, text);
            found.append(contact);
        };
        for (int i = 1; i <= newOnes; ++i)
            add(book::Name, QString("New %1").arg(i));
        for (int i = 1; i <= nameless; ++i)
            add(book::Voice, QString("555-%1").arg(i));
        QCOMPARE(ImportPreviewSummary("cards.vcf", interchange::PlanImport(table, found)), summary);
    }

    // The key and its modifiers pass through the test table as plain integers, and the test turns
    // them back into Qt's types.
    void exportFromTheMenuImportsBackIntoAnEmptySlot_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("as vCard, the menu opened with the menu key")
            << "Action_ExportVCard" << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("as CSV, the menu opened with Shift+F10")
            << "Action_ExportCsv" << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::newRow("as vCard 4.0")
            << "Action_ExportVCard40" << int(Qt::Key_Menu) << int(Qt::NoModifier);
    }

    void exportFromTheMenuImportsBackIntoAnEmptySlot() {
        QFETCH(QString, action);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        ProgramFixture program;
        // The names are chosen to be awkward: an empty record in between, two contacts of the same
        // name, and a name with a semicolon and quotes that must survive both formats.
        program.writeContacts(1, {"Ann", "", "Ann", "Bob; \"B\""});
        Contacts& window = program.start();
        // Record 2 stays empty. The other values carry a comma and an accented letter, to test
        // quoting and encoding, and name their field and record, so a value that ends up in the
        // wrong place is noticed.
        for (int number : {1, 3, 4}) {
            for (int field = 2; field <= book::FieldCount; ++field)
                program.book.table.setField(number, field,
                                            QString("%1 of %2, é").arg(field).arg(number));
        }
        // Both vCard actions contain "VCard" in their names, so 3.0 and 4.0 share the .vcf ending
        // and CSV gets .csv.
        const QString exported = program.path(action.contains("VCard") ? "out.vcf" : "out.csv");
        program.services.queueFileChoice(exported);
        withNameListMenu(window, key, Qt::KeyboardModifiers(modifiers), [&](QMenu* menu) {
            QCOMPARE(menu->objectName(), QString("Menu_Export"));
            QAction* chosen = menu->findChild<QAction*>(action);
            // A failed check leaves the function before the null pointer is used. The export then
            // does not happen, and the message check below fails as well.
            QVERIFY(chosen);
            chosen->trigger();
        });
        QCOMPARE(program.services.messages,
                 QStringList{"Exported 3 contacts to " + QDir::toNativeSeparators(exported) + "."});

        // The export message has been checked, and slot 2 is opened as the empty slot for the way
        // back.
        program.services.messages.clear();
        program.click(window.But_File2);
        program.services.queueFileChoice(exported);
        program.dialogs.queueImport();
        program.click(window.But_Import);
        QCOMPARE(program.listedNames(), (QStringList{"Ann", "Ann", "Bob; \"B\""}));
        // The empty record is not exported, so the contacts close up: record 3 arrives as 2 and
        // record 4 as 3. The two Anns stay separate contacts, as their other fields differ.
        const QList<std::pair<int, int>> sameRecords{{1, 1}, {3, 2}, {4, 3}};
        ProgramFixture::StoredFile slot1 = program.readContacts(1);
        for (const auto& [from, to] : sameRecords) {
            for (int field = 1; field <= book::FieldCount; ++field)
                QCOMPARE(program.book.table.field(to, field),
                         field == 1 ? slot1.table.field(from, field)
                                    : QString("%1 of %2, é").arg(field).arg(from));
        }
    }

    void exportInOtherProgramsColumnsFromTheMenu_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("written");
        // Just the start of the file is compared: the byte order mark and the first headings in
        // their order. The mark is a separate literal because the F of "First" is a hexadecimal
        // digit; the T of "Title" below is not, so no split is needed there.
        QTest::newRow("Google Contacts' CSV")
            << "Action_ExportGoogleCsv"
            << QByteArray("\xEF\xBB\xBF"
                          "First Name,Middle Name,Last Name,Name Prefix,Name Suffix,"
                          "Organization Name,");
        QTest::newRow("Outlook's desktop CSV")
            << "Action_ExportOutlookCsv"
            << QByteArray("\xEF\xBB\xBFTitle,First Name,Middle Name,Last Name,Suffix,Company,");
    }

    void exportInOtherProgramsColumnsFromTheMenu() {
        QFETCH(QString, action);
        QFETCH(QByteArray, written);
        ProgramFixture program;
        program.writeContacts(1, {"Ann"});
        Contacts& window = program.start();
        const QString exported = program.path("out.csv");
        program.services.queueFileChoice(exported);
        withNameListMenu(window, Qt::Key_Menu, Qt::NoModifier, [&](QMenu* menu) {
            QAction* chosen = menu->findChild<QAction*>(action);
            QVERIFY(chosen);
            chosen->trigger();
        });
        QCOMPARE(program.services.messages,
                 QStringList{"Exported 1 contact to " + QDir::toNativeSeparators(exported) + "."});
        QVERIFY(FileBytes(exported).startsWith(written));
    }

    void exportOfASlotWithAPasswordIsForItsOwnerAlone() {
        ProgramFixture program;
        program.writeContacts(1, {"Ann"}, *book::MakePasswordVerifier("secret"));
        program.services.queuePassword("secret");
        Contacts& window = program.start();
        const QString path = program.path("out.csv");
        program.services.queueFileChoice(path);
        window.ExportContactsAsCsv();
        // Keeps the read permissions of group and others and expects neither to be set, so an
        // export from a slot with a password is not readable for them.
        QCOMPARE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());
        // The line break in front shows that Ann's row starts a new line after the headings. The
        // two commas after her name enclose the empty contact field.
        QVERIFY(FileBytes(path).contains("\r\nAnn,,555 Ann,"));
    }

    void failedExportIsReported() {
        ProgramFixture program;
        program.writeContacts(1, {"Ann"});
        Contacts& window = program.start();
        // The folders in this path do not exist, so the file cannot be created.
        const QString path = program.path("missing/folder/out.vcf");
        program.services.queueFileChoice(path);
        window.ExportContactsAsVCard();
        QCOMPARE(program.services.messages.size(), 1);
        // The start and the end of the message are checked and the reason between them is left
        // open, since its wording may depend on the system.
        QVERIFY2(program.services.messages.first().startsWith(
                     "Could not export to " + QDir::toNativeSeparators(path) + ": "),
                 qPrintable(program.services.messages.first()));
        QVERIFY(program.services.messages.first().endsWith(". Nothing was written."));
        QVERIFY(!QFile::exists(path));
    }
};

// Supplies main(), which sets up the application object that the windows need and runs the tests.
// The .moc file is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestInterchangeCommands)
#include "test_interchange_commands.moc"
