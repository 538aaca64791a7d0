// SPDX-License-Identifier: GPL-3.0-or-later
// Printing from the main window: Ctrl+P and the name list's menu hand the print dialog the
// listed contacts in the list's order; the PDF is written where the user asks, through the
// print part, which is loaded only then.

#include "book/password_verifier.h"
#include "program_fixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace {

// Whether a library whose file name starts so is mapped into this process.
bool loaded(const QString& fileName) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (QFileInfo(QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1)))
                .fileName()
                .startsWith(fileName))
            return true;
    }
    return false;
}

QString pdfText(const QString& pdf) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
    tool.waitForFinished(60000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

void chooseFromNameListMenu(Contacts& window, const char* action) {
    bool shown = false;
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            shown = true;
            QAction* chosen = menu->findChild<QAction*>(QString::fromLatin1(action));
            menu->close();
            if (chosen)
                chosen->trigger();
        }
    });
    QTest::keyClick(window.List_Names, Qt::Key_Menu);
    QTRY_VERIFY(shown);
}

} // namespace

class TestPrintCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void printHandsOverTheListedContactsInTheListsOrder();
    void thePdfHasTheLayoutLastChosen();
    void nothingToPrintIsSaid_data();
    void nothingToPrintIsSaid();
    void aPdfThatCannotBeWrittenIsReported();
};

void TestPrintCommands::initTestCase() {
    QVERIFY(book::InitPasswordVerifier());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils is not installed (./test installs it)");
}

void TestPrintCommands::printHandsOverTheListedContactsInTheListsOrder() {
    ProgramFixture program;
    program.writeContacts(1, {"Cleo", "Abe", "Bea", "Dan"});
    Contacts& window = program.start();
    // A search's result: Dan and Abe, listed sorted.
    window.ShowListedRecords({4, 2});
    program.dialogs.printOutcomes.enqueue({});
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(program.dialogs.printJobs.size(), 1);
    const print::PrintJob job = program.dialogs.printJobs[0];
    QStringList names;
    for (const book::ContactRecord& contact : job.contacts)
        names.append(contact.field(book::Name));
    QCOMPARE(names, QStringList({"Abe", "Dan"}));
    QCOMPARE(job.contacts[0].field(book::Voice), ProgramFixture::voiceOf("Abe"));
    QCOMPARE(job.slotName, QStringLiteral("DEFAULT"));
    QCOMPARE(job.date, QDate::currentDate());
    QCOMPARE(job.paper, print::Paper::Letter); // the locale's
    QCOMPARE(job.choice.layout, print::Layout::PhoneList);
    QCOMPARE(print::LabelSheets[job.choice.sheet].paper, print::Paper::Letter);
    QVERIFY(program.services.messages.isEmpty());

    // The menu's entry shows the same.
    program.dialogs.printOutcomes.enqueue({});
    chooseFromNameListMenu(window, "Action_Print");
    QCOMPARE(program.dialogs.printJobs.size(), 2);
    QCOMPARE(program.dialogs.printJobs[1].contacts, job.contacts);
    QVERIFY(!loaded(QStringLiteral("libdexmoor-print")));
}

void TestPrintCommands::thePdfHasTheLayoutLastChosen() {
    ProgramFixture program;
    program.writeContacts(1, {"Abe", "Bea"}, *book::MakePasswordVerifier("sesame"));
    program.services.queuePassword(QStringLiteral("sesame"));
    Contacts& window = program.start();
    // Nothing of printing is loaded before the first print.
    QVERIFY(!loaded(QStringLiteral("libdexmoor-print")));
    QVERIFY(!loaded(QStringLiteral("libQt6PrintSupport")));

    // Export as PDF from the dialog, the cards chosen there.
    print::PrintOutcome outcome;
    outcome.step = print::PrintOutcome::Step::ExportPdf;
    outcome.choice.layout = print::Layout::Cards;
    program.dialogs.printOutcomes.enqueue(outcome);
    const QString cards = program.temporary.filePath(QStringLiteral("cards.pdf"));
    program.services.queueFileChoice(cards);
    window.PrintListedContacts();
    QCOMPARE(program.services.messages.last(),
             "Exported the pages of 2 contacts to " + cards + ".");
    QVERIFY(loaded(QStringLiteral("libdexmoor-print")));
    QVERIFY(loaded(QStringLiteral("libQt6PrintSupport")));
    const QString text = pdfText(cards);
    QVERIFY2(text.contains(QStringLiteral("Voice #")) && text.contains(QStringLiteral("555 Abe")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Page 1 of 1")));
    // The slot's password keeps its contacts to their owner, on paper files too.
    QCOMPARE(QFileInfo(cards).permissions() & (QFile::ReadGroup | QFile::ReadOther),
             QFile::Permissions());

    // The menu's Export as PDF asks only for the file, and makes the cards again.
    const QString again = program.temporary.filePath(QStringLiteral("again.pdf"));
    program.services.queueFileChoice(again);
    chooseFromNameListMenu(window, "Action_ExportPdf");
    QCOMPARE(program.dialogs.printJobs.size(), 1);
    QCOMPARE(pdfText(again), text);
    QVERIFY(program.services.allAnswersUsed());
}

void TestPrintCommands::nothingToPrintIsSaid_data() {
    QTest::addColumn<bool>("wrongPassword");
    QTest::addColumn<QString>("message");
    QTest::newRow("a slot whose password was not given")
        << true << "You are not authorized to print the\rcontacts of this file.";
    QTest::newRow("an empty list") << false << "The list holds no contacts to print.";
}

void TestPrintCommands::nothingToPrintIsSaid() {
    QFETCH(bool, wrongPassword);
    QFETCH(QString, message);
    ProgramFixture program;
    if (wrongPassword) {
        program.writeContacts(1, {"Abe"}, *book::MakePasswordVerifier("sesame"));
        program.services.queuePassword(QStringLiteral("wrong"));
    }
    Contacts& window = program.start();
    program.services.messages.clear();
    // No dialog is shown (the double would end the test), and no file asked for.
    window.PrintListedContacts();
    window.ExportListedAsPdf();
    QCOMPARE(program.services.messages, QStringList({message, message}));
}

void TestPrintCommands::aPdfThatCannotBeWrittenIsReported() {
    ProgramFixture program;
    program.writeContacts(1, {"Abe"});
    Contacts& window = program.start();
    const QString path = program.temporary.filePath(QStringLiteral("no such folder/list.pdf"));
    program.services.queueFileChoice(path);
    window.ExportListedAsPdf();
    QCOMPARE(program.services.messages.size(), 1);
    QVERIFY2(program.services.messages[0].startsWith("Could not export to " + path + ": "),
             qPrintable(program.services.messages[0]));
    QVERIFY(program.services.messages[0].endsWith(". Nothing was written."));
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestPrintCommands)
#include "test_print_commands.moc"
