// SPDX-License-Identifier: GPL-3.0-or-later
#include "search_window/search.h"
#include "ui/frame.h"
#include "ui/twips.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

// The search window: its controls, the search over the ticked field groups, and how it is shown,
// left and discarded.
class TestSearchWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpWindowTests(); }

    void controlStandsAsDesigned_data();
    void controlStandsAsDesigned();
    void windowIsFixedAndTitled();
    void frameTitleAloneIsGrey();
    void searchListsTheMatchingContacts_data();
    void searchListsTheMatchingContacts();
    void enterInTheSearchTextRunsTheSearch();
    void typingSearchesAndAsksAboutEditsOnce_data();
    void typingSearchesAndAsksAboutEditsOnce();
    void searchButtonShowsTheWindowBesideTheMainWindowAndHidesIt();
    void leavingTheSearchListsEveryNameAgain_data();
    void leavingTheSearchListsEveryNameAgain();
};

namespace {

void tickOnly(Search* search, const QStringList& groups) {
    for (QCheckBox* box : search->findChildren<QCheckBox*>())
        box->setChecked(groups.contains(box->objectName().mid(QStringLiteral("Check_").size())));
}

} // namespace

void TestSearchWindow::controlStandsAsDesigned_data() {
    addControlColumns();
    addControlRow("Label1", "QLabel", "Search Text", 120, 120, 915, 195);
    addControlRow("Text_Search", "QLineEdit", "", 120, 360, 1875, 285);
    addControlRow("Frame1", "QGroupBox", "Search Areas", 120, 780, 1875, 1635);
    addControlRow("Check_Names", "QCheckBox", "Names", 360, 1080, 795, 195);
    addControlRow("Check_Phones", "QCheckBox", "Phone Numbers", 360, 1320, 1455, 195);
    addControlRow("Check_Address", "QCheckBox", "Address", 360, 1560, 915, 195);
    addControlRow("Check_Products", "QCheckBox", "Products", 360, 1800, 975, 195);
    addControlRow("Check_Internet", "QCheckBox", "Internet", 360, 2040, 915, 195);
    addControlRow("But_Search", "QPushButton", "&Search", 120, 2580, 915, 315);
    addControlRow("But_Done", "QPushButton", "Done", 1080, 2580, 915, 315);
}

void TestSearchWindow::controlStandsAsDesigned() {
    verifyControlStandsAsDesigned(openSearch);
}

void TestSearchWindow::windowIsFixedAndTitled() {
    MainWindowFixture f;
    Search* search = openSearch(f);
    QVERIFY(search);
    QCOMPARE(search->windowTitle(), QStringLiteral("Search"));
    QCOMPARE(search->size(), ui::twipsSize(2100, 3015));
    QCOMPARE(search->minimumSize(), ui::twipsSize(2100, 3015));
    // Larger, the text and the frame widen, the buttons keep to the bottom.
    const QRect done = search->But_Done->geometry();
    const int textWidth = search->Text_Search->width();
    search->resize(search->size() + QSize(120, 80));
    QCOMPARE(search->Text_Search->width(), textWidth + 120);
    QCOMPARE(search->But_Done->geometry(), done.translated(120, 80));
    QVERIFY(search->Frame1->geometry().bottom() < search->But_Search->geometry().top());
    search->resize(ui::twipsSize(2100, 3015));
    QCOMPARE(search->But_Done->geometry(), done);
    QVERIFY(!(search->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(search->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!search->windowIcon().isNull());
    QVERIFY(search->But_Search->isDefault());
    QVERIFY(search->Check_Names->isChecked());
    QVERIFY(!search->Check_Phones->isChecked());
    QVERIFY(!search->Check_Address->isChecked());
    QVERIFY(search->Check_Products->isChecked());
    QVERIFY(!search->Check_Internet->isChecked());
    verifyCaptionsFit(search);
}

// The darkest grey a control draws, without what lies in it: its text's colour, where a stroke
// covers whole pixels.
static int darkestGrey(QWidget* control) {
    QImage picture(control->size(), QImage::Format_RGB32);
    control->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    int darkest = 255;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            darkest = std::min(darkest, qGray(picture.pixel(x, y)));
    return darkest;
}

void TestSearchWindow::frameTitleAloneIsGrey() {
    MainWindowFixture f;
    Search* search = openSearch(f);
    QVERIFY(search);
    // The check boxes lie in the frame (a screen reader names their group) but keep the
    // window's black text.
    QCOMPARE(search->Check_Phones->parentWidget(), search->Frame1);
    const int title = darkestGrey(search->Frame1);
    QVERIFY2(title >= 0x38 && title <= 0x60, qPrintable(QString::number(title)));
    const int caption = darkestGrey(search->Check_Phones);
    QVERIFY2(caption < 0x20, qPrintable(QString::number(caption)));
}

void TestSearchWindow::searchListsTheMatchingContacts_data() {
    QTest::addColumn<bool>("authorized");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("listed");

    const QStringList names{"Names"};
    QTest::newRow("three small letters find names and contact persons in any letter case")
        << true << "lan" << names << QStringList{"Bertram Lanz", "Dora Lang", "Ivan Petrov"};
    QTest::newRow("blanks around the text are ignored")
        << true << "  LAN " << names << QStringList{"Bertram Lanz", "Dora Lang", "Ivan Petrov"};
    QTest::newRow("a contact matching in fax and products is listed once")
        << true << "4711" << QStringList{"Phones", "Products"} << QStringList{"Clara Müller"};
    QTest::newRow("an empty text lists every contact in use")
        << true << "" << names
        << QStringList{"Bertram Lanz", "Clara Müller", "Dora Lang", "Ivan Petrov",
                       "ÜBERSEE HANDEL"};
    QTest::newRow("a free record whose fax matches gives an empty entry")
        << true << "9988" << QStringList{"Phones"} << QStringList{""};
    QTest::newRow("a small umlaut finds a capital one")
        << true << "über" << names << QStringList{"ÜBERSEE HANDEL"};
    QTest::newRow("address lines are searched when ticked")
        << true << "planweg" << QStringList{"Address"} << QStringList{"Dora Lang"};
    QTest::newRow("the product lines are searched when ticked alone")
        << true << "fax machines" << QStringList{"Products"} << QStringList{"Clara Müller"};
    QTest::newRow("the internet address is searched when ticked")
        << true << "example" << QStringList{"Internet"} << QStringList{"ÜBERSEE HANDEL"};
    QTest::newRow("unticked groups are not searched")
        << true << "planweg" << QStringList{"Names", "Phones", "Products", "Internet"}
        << QStringList();
    QTest::newRow("all boxes unticked list nothing")
        << true << "" << QStringList() << QStringList();
    QTest::newRow("nothing is listed without the password")
        << false << "" << names << QStringList();
}

void TestSearchWindow::searchListsTheMatchingContacts() {
    QFETCH(bool, authorized);
    QFETCH(QString, text);
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, listed);
    MainWindowFixture f;
    // Fields: name, contact, voice, fax, data, three address lines, two product lines, internet.
    f.fillRecords({
        {"Bertram Lanz", "Olga Weiss"},
        {"Ivan Petrov", "Frans Lanzer"},
        {"Clara Müller", "", "", "0221 4711", "", "", "", "", "Fax machines 4711"},
        {"", "", "", "0221 9988"},
        {"ÜBERSEE HANDEL", "", "", "", "", "", "", "", "", "", "uebersee.example"},
        {"Dora Lang", "", "", "", "", "Planweg 3"},
    });
    f.book.Authorized = authorized;
    Search* search = openSearch(f);
    QVERIFY(search);
    tickOnly(search, ticked);
    f.window.Text_Contact->setText(QStringLiteral("shown before"));

    search->Text_Search->setText(text);
    QTest::mouseClick(search->But_Search, Qt::LeftButton);

    QCOMPARE(listedNames(f.window.List_Names), listed);
    QCOMPARE(int(f.book.ListedCount), listed.size());
    QCOMPARE(f.window.Label_CNUmber->text(), QString::number(listed.size()));
    QVERIFY(f.window.Text_Contact->text().isEmpty());
}

void TestSearchWindow::enterInTheSearchTextRunsTheSearch() {
    MainWindowFixture f;
    f.fillRecords({{"Adams"}, {"Bode"}});
    f.window.RefreshNameList();
    Search* search = openSearch(f);
    QVERIFY(search);
    QTest::keyClicks(search->Text_Search, QStringLiteral("bo"));
    QTest::keyClick(search->Text_Search, Qt::Key_Return);
    QCOMPARE(listedNames(f.window.List_Names), QStringList{"Bode"});

    // Enter on Done is Done: the full list returns and the window hides.
    QTest::keyClick(search->But_Done, Qt::Key_Return);
    QCOMPARE(listedNames(f.window.List_Names), (QStringList{"Adams", "Bode"}));
    QVERIFY(!search->isVisible());
}

void TestSearchWindow::typingSearchesAndAsksAboutEditsOnce_data() {
    QTest::addColumn<ui::Answer>("answer"); // to "Store the changes"
    QTest::addColumn<QStringList>("listedAfterTyping");
    QTest::newRow("No drops the edits once, and typing goes on searching")
        << ui::Answer::No << QStringList{"Bode"};
    QTest::newRow("Cancel keeps the boxes, and typing asks no more")
        << ui::Answer::Cancel << QStringList{"Adams", "Bode"};
}

void TestSearchWindow::typingSearchesAndAsksAboutEditsOnce() {
    QFETCH(ui::Answer, answer);
    QFETCH(QStringList, listedAfterTyping);
    MainWindowFixture f;
    f.fillRecords({{"Adams"}, {"Bode"}});
    f.window.RefreshNameList();
    f.window.Check_Locked->setChecked(false);
    f.window.Text_Name->setText(QStringLiteral("Cleo"));
    Search* search = openSearch(f);
    QVERIFY(search);
    f.services.queueAnswer(answer);
    QTest::keyClicks(search->Text_Search, QStringLiteral("b"));
    QTRY_COMPARE(f.services.questions.size(), 1);
    QTest::keyClicks(search->Text_Search, QStringLiteral("o"));
    QTRY_COMPARE(listedNames(f.window.List_Names), listedAfterTyping);
    QTest::qWait(1000); // well past the pause after the last key
    QCOMPARE(f.services.questions, QStringList{"Store the changes to Cleo?"});
    QVERIFY(f.services.allAnswersUsed());
}

void TestSearchWindow::searchButtonShowsTheWindowBesideTheMainWindowAndHidesIt() {
    MainWindowFixture f;
    f.fillRecords({{"Adams"}, {"Bode"}});
    f.window.RefreshNameList();
    f.window.moveToTwips(1500, 1200);
    Search* search = openSearch(f);
    QVERIFY(search);
    QVERIFY(search->isVisible());
    QCOMPARE(search->windowModality(), Qt::NonModal);
    QCOMPARE(search->pos(), ui::twipsPoint(1500 + 8500, 1200));
    QVERIFY(search->Text_Search->text().isEmpty());

    search->Text_Search->setText(QStringLiteral("ada"));
    QTest::mouseClick(search->But_Search, Qt::LeftButton);
    QCOMPARE(listedNames(f.window.List_Names), QStringList{"Adams"});

    QTest::mouseClick(f.window.But_Search, Qt::LeftButton);
    QVERIFY(!search->isVisible());
    QCOMPARE(listedNames(f.window.List_Names), (QStringList{"Adams", "Bode"}));

    // Shown again: beside the window where it stands now, the text emptied.
    f.window.moveToTwips(3000, 600);
    QTest::mouseClick(f.window.But_Search, Qt::LeftButton);
    QCOMPARE(f.window.searchWindow(), search);
    QVERIFY(search->isVisible());
    QCOMPARE(search->pos(), ui::twipsPoint(3000 + 8500, 600));
    QVERIFY(search->Text_Search->text().isEmpty());
}

void TestSearchWindow::leavingTheSearchListsEveryNameAgain_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Done hides the window, which keeps its ticks") << "Done";
    QTest::newRow("Escape is Done") << "Escape";
    QTest::newRow("closing discards the window, which comes back with the first ticks") << "close";
}

void TestSearchWindow::leavingTheSearchListsEveryNameAgain() {
    QFETCH(QString, how);
    const bool closeWindow = how == QLatin1String("close");
    MainWindowFixture f;
    f.fillRecords({{"Adams"}, {"Bode"}});
    QPointer<Search> search = openSearch(f);
    QVERIFY(search);
    tickOnly(search, {"Phones"});
    QTest::mouseClick(search->But_Search, Qt::LeftButton);
    QVERIFY(listedNames(f.window.List_Names).isEmpty());

    if (closeWindow)
        QVERIFY(search->close());
    else if (how == QLatin1String("Escape"))
        QTest::keyClick(search->Check_Phones, Qt::Key_Escape);
    else
        QTest::mouseClick(search->But_Done, Qt::LeftButton);
    QCOMPARE(listedNames(f.window.List_Names), (QStringList{"Adams", "Bode"}));
    QVERIFY(f.window.isVisible());
    if (closeWindow)
        QTRY_VERIFY(!search && !f.window.searchWindow());
    else
        QVERIFY(!search->isVisible());

    Search* shown = openSearch(f);
    QVERIFY(shown);
    QCOMPARE(shown->Check_Names->isChecked(), closeWindow);
    QCOMPARE(shown->Check_Phones->isChecked(), !closeWindow);
    QCOMPARE(shown->Check_Products->isChecked(), closeWindow);
}

QTEST_MAIN(TestSearchWindow)
#include "test_search_window.moc"
