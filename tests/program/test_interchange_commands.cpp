// Importing contacts with a preview first, and exporting them from the name list's menu.

#include "book/password_verifier.h"
#include "main_window/import_dialog.h"
#include "program_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <functional>

namespace {

const QByteArray SomeCards = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nTEL;TYPE=FAX:555-9\r\n"
                             "END:VCARD\r\n"
                             "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cy\r\nPHOTO;ENCODING=b:AAAA\r\n"
                             "END:VCARD\r\n"
                             "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Dora \xE2\x80\x9C"
                             "D\xE2\x80\x9D\r\n"
                             "END:VCARD\r\n"
                             "BEGIN:VCARD\r\nVERSION:3.0\r\nTEL:555-0\r\nEND:VCARD\r\n"
                             "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob\r\nEND:VCARD\r\n";

QStringList column(QTableWidget* table, int index) {
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts.append(table->item(row, index)->text());
    return texts;
}

// Opens the name list's menu as the keyboard does and hands it to `use` while it is shown.
void withNameListMenu(Contacts& window, int key, Qt::KeyboardModifiers modifiers,
                      const std::function<void(QMenu*)>& use) {
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu) {
            shown = true;
            use(menu);
            menu->close();
        }
    });
    QTest::keyClick(window.List_Names, Qt::Key(key), modifiers);
    QTRY_VERIFY(shown);
}

} // namespace

class TestInterchangeCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(book::InitPasswordVerifier()); }

    void importShowsWhatWillHappenThenImports() {
        ProgramFixture program;
        program.writeContacts(1, {"Ann", "Bob"});
        program.writeFile(program.path("cards.vcf"), SomeCards);
        Contacts& window = program.start();
        program.services.queueFileChoice(program.path("cards.vcf"));
        program.click(window.But_Import);

        QTRY_VERIFY(window.importDialog() && window.importDialog()->isVisible());
        ImportDialog* preview = window.importDialog();
        QCOMPARE(column(preview->Table_Preview, 0),
                 (QStringList{"Ann", "Cy", "Dora \"D\"", "(555-0)", "Bob"}));
        QCOMPARE(column(preview->Table_Preview, 1),
                 (QStringList{"completes the existing contact", "new", "new",
                              "not imported: no name", "already there"}));
        QCOMPARE(preview->Table_Preview->item(0, 2)->text(), QString("fills Fax #"));
        QCOMPARE(preview->Table_Preview->item(1, 2)->text(), QString("left out: photos"));
        QCOMPARE(preview->Table_Preview->item(2, 2)->text(),
                 QString("characters changed: Dora “D” → Dora \"D\""));
        // Nothing changes before the user says so.
        QVERIFY(!program.book.Changed);
        QCOMPARE(program.listedNames(), (QStringList{"Ann", "Bob"}));

        program.click(preview->But_ImportContacts);
        QTRY_COMPARE(program.listedNames(), (QStringList{"Ann", "Bob", "Cy", "Dora \"D\""}));
        QVERIFY(program.book.Changed);
        QCOMPARE(program.book.table.field(1, book::Fax), QString("555-9"));
        QCOMPARE(program.book.table.field(1, book::Voice), ProgramFixture::voiceOf("Ann"));
        QCOMPARE(program.book.table.field(3, book::Name), QString("Cy"));
        QCOMPARE(program.services.messages,
                 QStringList{"Imported 3 contacts: 2 new, 1 completed. 1 was already there. 1 "
                             "was not imported: it has no name. 1 contact had characters "
                             "changed to ones the file can store."});
    }

    void cancelledPreviewChangesNothing() {
        ProgramFixture program;
        program.writeContacts(1, {"Ann"});
        program.writeFile(program.path("cards.vcf"), SomeCards);
        Contacts& window = program.start();
        const book::ContactTable before = program.book.table;
        program.services.queueFileChoice(program.path("cards.vcf"));
        program.click(window.But_Import);
        QTRY_VERIFY(window.importDialog() && window.importDialog()->isVisible());
        program.click(window.importDialog()->But_CancelImport);
        QTRY_VERIFY(!window.importDialog());
        QCOMPARE(program.book.table, before);
        QVERIFY(!program.book.Changed);
        QVERIFY(program.services.messages.isEmpty());
    }

    void cancelledFileChoiceDoesNothing() {
        ProgramFixture program;
        Contacts& window = program.start();
        program.services.queueFileChoice(QString());
        program.click(window.But_Import);
        QVERIFY(!window.importDialog());
        QVERIFY(program.services.messages.isEmpty());
    }

    void importAndExportAreRefusedWithoutThePassword() {
        ProgramFixture program;
        program.writeContacts(1, {"Ann"}, *book::MakePasswordVerifier("secret"));
        program.services.queuePassword("wrong");
        Contacts& window = program.start();
        // No file is asked for: the double would stop the test at an unexpected prompt.
        program.click(window.But_Import);
        window.ExportContactsAsCsv();
        QCOMPARE(program.services.messages,
                 (QStringList{"You are not authorized to import contacts\rinto this file.",
                              "You are not authorized to export the\rcontacts of this file."}));
        QVERIFY(!window.importDialog());
    }

    void unreadableFilesGetAPlainMessage_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("a binary file named like a vCard file")
            << "photo.vcf" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11)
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
        QVERIFY(!window.importDialog());
        QCOMPARE(program.services.messages.size(), 1);
        QVERIFY2(program.services.messages.first().startsWith(
                     QDir::toNativeSeparators(program.path(fileName)) + " " + message) ||
                     program.services.messages.first().contains(message),
                 qPrintable(program.services.messages.first()));
        QVERIFY(!program.book.Changed);
    }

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
        program.writeContacts(2, {"Zed", "Ann"},
                              password.isEmpty() ? QString()
                                                 : *book::MakePasswordVerifier(password));
        Contacts& window = program.start();
        program.services.queueFileChoice(program.contactFile(2));
        if (!password.isEmpty())
            program.services.queuePassword(answer);
        program.click(window.But_Import);
        if (namesAfter.size() > 1) {
            QTRY_VERIFY(window.importDialog() && window.importDialog()->isVisible());
            QCOMPARE(column(window.importDialog()->Table_Preview, 1),
                     (QStringList{"new", "already there"}));
            program.click(window.importDialog()->But_ImportContacts);
        } else {
            QVERIFY(!window.importDialog());
            QCOMPARE(program.services.messages,
                     QStringList{"That is not the password of " +
                                 QDir::toNativeSeparators(program.contactFile(2)) +
                                 ". Nothing was imported."});
        }
        QTRY_COMPARE(program.listedNames(), namesAfter);
        QVERIFY(program.services.allAnswersUsed());
    }

    void unknownCsvHeaderLetsTheUserChooseColumns() {
        ProgramFixture program;
        program.writeFile(program.path("list.csv"),
                          "Firma;Telefon;Notiz\r\nAcme;555-1;Bolts\r\nZeta;555-2;\r\n");
        Contacts& window = program.start();
        program.services.queueFileChoice(program.path("list.csv"));
        program.click(window.But_Import);
        QTRY_VERIFY(window.importDialog() && window.importDialog()->isVisible());
        ImportDialog* preview = window.importDialog();
        QCOMPARE(column(preview->Table_Preview, 1),
                 (QStringList{"not imported: no name", "not imported: no name"}));
        QVERIFY(!preview->But_ImportContacts->isEnabled());

        auto* nameColumn = preview->findChild<QComboBox*>("Column_Name");
        auto* voiceColumn = preview->findChild<QComboBox*>("Column_Voice");
        QVERIFY(nameColumn && voiceColumn);
        nameColumn->setCurrentText("Firma");
        voiceColumn->setCurrentText("Telefon");
        QCOMPARE(column(preview->Table_Preview, 1), (QStringList{"new", "new"}));
        program.click(preview->But_ImportContacts);
        QTRY_COMPARE(program.listedNames(), (QStringList{"Acme", "Zeta"}));
        QCOMPARE(program.book.table.field(1, book::Voice), QString("555-1"));
        QVERIFY(program.book.table.field(1, book::Products1).isEmpty());
    }

    void contactsThatDoNotFitAreToldInTheSummary() {
        ProgramFixture program;
        QStringList names;
        for (int number = 1; number < book::RecordCount; ++number)
            names.append(QString("Name %1").arg(number, 3, 10, QLatin1Char('0')));
        program.writeContacts(1, names);
        program.writeFile(program.path("three.csv"), "Name,Contact\r\nX,\r\nY,\r\nZ,\r\n");
        Contacts& window = program.start();
        program.services.queueFileChoice(program.path("three.csv"));
        program.click(window.But_Import);
        QTRY_VERIFY(window.importDialog() && window.importDialog()->isVisible());
        program.click(window.importDialog()->But_ImportContacts);
        QTRY_COMPARE(program.services.messages,
                     QStringList{"Imported 1 contact: 1 new, 0 completed. 2 did not fit: the slot "
                                 "holds 500."});
    }

    void exportFromTheMenuImportsBackIntoAnEmptySlot_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("as vCard, the menu opened with the menu key")
            << "Action_ExportVCard" << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("as CSV, the menu opened with Shift+F10")
            << "Action_ExportCsv" << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }

    void exportFromTheMenuImportsBackIntoAnEmptySlot() {
        QFETCH(QString, action);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        ProgramFixture program;
        program.writeContacts(1, {"Ann", "", "Ann", "Bob; \"B\""});
        Contacts& window = program.start();
        for (int number : {1, 3, 4}) {
            for (int field = 2; field <= book::FieldCount; ++field)
                program.book.table.setField(number, field,
                                            QString("%1 of %2, é").arg(field).arg(number));
        }
        const QString exported = program.path(action.endsWith("VCard") ? "out.vcf" : "out.csv");
        program.services.queueFileChoice(exported);
        withNameListMenu(window, key, Qt::KeyboardModifiers(modifiers), [&](QMenu* menu) {
            QCOMPARE(menu->objectName(), QString("Menu_Export"));
            QAction* chosen = menu->findChild<QAction*>(action);
            QVERIFY(chosen);
            chosen->trigger();
        });
        QCOMPARE(program.services.messages,
                 QStringList{"Exported 3 contacts to " + QDir::toNativeSeparators(exported) + "."});

        program.services.messages.clear();
        program.click(window.But_File2);
        program.services.queueFileChoice(exported);
        program.click(window.But_Import);
        QTRY_VERIFY(window.importDialog() && window.importDialog()->isVisible());
        program.click(window.importDialog()->But_ImportContacts);
        QTRY_COMPARE(program.listedNames(), (QStringList{"Ann", "Ann", "Bob; \"B\""}));
        const QList<std::pair<int, int>> sameRecords{{1, 1}, {3, 2}, {4, 3}};
        ProgramFixture::StoredFile slot1 = program.readContacts(1);
        for (const auto& [from, to] : sameRecords) {
            for (int field = 1; field <= book::FieldCount; ++field)
                QCOMPARE(program.book.table.field(to, field),
                         field == 1 ? slot1.table.field(from, field)
                                    : QString("%1 of %2, é").arg(field).arg(from));
        }
    }

    void exportOfASlotWithAPasswordIsForItsOwnerAlone() {
        ProgramFixture program;
        program.writeContacts(1, {"Ann"}, *book::MakePasswordVerifier("secret"));
        program.services.queuePassword("secret");
        Contacts& window = program.start();
        const QString path = program.path("out.csv");
        program.services.queueFileChoice(path);
        window.ExportContactsAsCsv();
        QCOMPARE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());
        QVERIFY(FileBytes(path).contains("\r\nAnn,,555 Ann,"));
    }

    void failedExportIsReported() {
        ProgramFixture program;
        program.writeContacts(1, {"Ann"});
        Contacts& window = program.start();
        const QString path = program.path("missing/folder/out.vcf");
        program.services.queueFileChoice(path);
        window.ExportContactsAsVCard();
        QCOMPARE(program.services.messages.size(), 1);
        QVERIFY2(program.services.messages.first().startsWith(
                     "Could not export to " + QDir::toNativeSeparators(path) + ": "),
                 qPrintable(program.services.messages.first()));
        QVERIFY(program.services.messages.first().endsWith(". Nothing was written."));
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(TestInterchangeCommands)
#include "test_interchange_commands.moc"
