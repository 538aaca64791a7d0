// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/details_area.h"
#include "search_window/search.h"
#include "ui/twips.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

// The main window: its controls, the name list, the slot buttons, the lock box and New.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpWindowTests(); }

    void controlStandsAsDesigned_data();
    void controlStandsAsDesigned();
    void windowIsFixedAndTitled();
    void largerWindowGivesTheRoomToTheListAndTheBoxes_data();
    void largerWindowGivesTheRoomToTheListAndTheBoxes();
    void productsBoxHoldsBothLinesAndTheNote();
    void detailsAreaShowsAndStoresTheOtherDetails();
    void detailsCanBeAddedInASlotWithoutAny();
    void captionsFitTheirBoxes();
    void recordBoxesFollowFieldOrderAndCarryTheirLabels();
    void lockBoxSwitchesEveryBox();
    void nameListShowsTheNamesInUse_data();
    void nameListShowsTheNamesInUse();
    void refreshingTheListEmptiesTheRecordBoxes();
    void newEmptiesTheBoxesOnly();
    void accessKeyPressesItsButton();
    void slotButtonsShowTheSlotNames();
    void slotNameTakesAtMostElevenCharacters();
    void importIsOfferedAndTheNameListHasAMenu();
    void eachKeyDoesItsCommandWhereNoBoxTakesIt_data();
    void eachKeyDoesItsCommandWhereNoBoxTakesIt();
    void buttonsTellTheirKeys();
};

void TestMainWindow::controlStandsAsDesigned_data() {
    addControlColumns();
    addControlRow("But_File1", "QPushButton", "", 60, 60, 1275, 255);
    addControlRow("But_File2", "QPushButton", "", 1440, 60, 1275, 255);
    addControlRow("But_File3", "QPushButton", "", 2820, 60, 1335, 255);
    addControlRow("But_File4", "QPushButton", "", 4260, 60, 1335, 255);
    addControlRow("But_File5", "QPushButton", "", 5700, 60, 1275, 255);
    addControlRow("But_File6", "QPushButton", "", 7080, 60, 1230, 255);
    addControlRow("CurrentFileName", "QLineEdit", "", 60, 480, 1215, 285);
    addControlRow("Label1", "QLabel", "Contacts", 1320, 540, 675, 195);
    addControlRow("Label_CNUmber", "QLabel", "0", 2220, 540, 315, 195);
    addControlRow("List_Names", "QListWidget", "", 60, 840, 2535, 2985);
    addControlRow("Label4", "QLabel", "Name", 2760, 480, 495, 255);
    addControlRow("Text_Name", "QLineEdit", "", 2760, 720, 3135, 285);
    addControlRow("Label7", "QLabel", "Contact", 6000, 480, 615, 255);
    addControlRow("Text_Contact", "QLineEdit", "", 6000, 720, 2295, 285);
    addControlRow("Label2", "QLabel", "Voice #", 2760, 1080, 615, 255);
    addControlRow("Text_Voice", "QLineEdit", "", 2760, 1335, 1755, 285);
    addControlRow("Label3", "QLabel", "Fax #", 4620, 1080, 495, 255);
    addControlRow("Text_Fax", "QLineEdit", "", 4620, 1320, 1815, 285);
    addControlRow("Label5", "QLabel", "Data #", 6540, 1080, 615, 255);
    addControlRow("Text_Data", "QLineEdit", "", 6540, 1320, 1755, 285);
    addControlRow("Label8", "QLabel", "Street Address", 2760, 1680, 1095, 255);
    addControlRow("Text_Address1", "QLineEdit", "", 2760, 1920, 2895, 285);
    addControlRow("Text_Address2", "QLineEdit", "", 2760, 2160, 2895, 285);
    addControlRow("Text_Address3", "QLineEdit", "", 2760, 2400, 2895, 285);
    addControlRow("Label9", "QLabel", "Products", 5760, 1680, 615, 255);
    addControlRow("Text_Products1", "QLineEdit", "", 5760, 1920, 2535, 285);
    addControlRow("Text_Products2", "QLineEdit", "", 5760, 2160, 2535, 285);
    addControlRow("Label6", "QLabel", "Internet Address", 2760, 2760, 1215, 255);
    addControlRow("Text_Internet", "QLineEdit", "", 2760, 3000, 3255, 285);
    addControlRow("Check_Locked", "QCheckBox", "Locked", 2760, 3600, 855, 255);
    addControlRow("But_New", "QPushButton", "&New", 3960, 3540, 735, 315);
    addControlRow("But_Update", "QPushButton", "&Update", 4740, 3540, 735, 315);
    addControlRow("But_Delete", "QPushButton", "&Delete", 5520, 3540, 735, 315);
    addControlRow("But_Search", "QPushButton", "&Search", 6300, 3540, 735, 315);
    addControlRow("But_About", "QPushButton", "&About", 6420, 2700, 915, 315);
    addControlRow("But_Password", "QPushButton", "&Password", 7380, 2700, 915, 315);
    addControlRow("But_Import", "QPushButton", "&Import", 6420, 3060, 915, 315);
    addControlRow("But_Save", "QPushButton", "Sa&ve", 7380, 3060, 915, 315);
    addControlRow("But_Exit", "QPushButton", "&Exit", 7380, 3420, 915, 315);
}

void TestMainWindow::controlStandsAsDesigned() {
    verifyControlStandsAsDesigned([](MainWindowFixture& f) -> QWidget* { return &f.window; });
}

void TestMainWindow::windowIsFixedAndTitled() {
    MainWindowFixture f;
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Dexmoor"));
    // The table's size to start with and at the least; larger and maximized as the user likes.
    QCOMPARE(f.window.size(), ui::twipsSize(8415, 3945));
    QCOMPARE(f.window.minimumSize(), ui::twipsSize(8415, 3945));
    QVERIFY(f.window.maximumSize().width() > 4000);
    QVERIFY(f.window.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(f.window.windowFlags() & Qt::WindowMinimizeButtonHint);
    // The icon comes once the window has been drawn, for the window manager and task bar.
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QTRY_VERIFY(!f.window.windowIcon().isNull());
    QCOMPARE(f.window.Label_CNUmber->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(f.window.But_File1->palette().color(QPalette::Button), QColor(192, 192, 192));
    QVERIFY(f.window.Check_Locked->isChecked());
}

void TestMainWindow::largerWindowGivesTheRoomToTheListAndTheBoxes_data() {
    QTest::addColumn<QSize>("extra"); // beyond the table's size, in pixels
    QTest::newRow("wider only") << QSize(300, 0);
    QTest::newRow("taller only") << QSize(0, 200);
    QTest::newRow("a pixel larger each way") << QSize(1, 1);
    QTest::newRow("as large as a full screen") << QSize(1920 - 561, 1050 - 263);
}

void TestMainWindow::largerWindowGivesTheRoomToTheListAndTheBoxes() {
    QFETCH(QSize, extra);
    MainWindowFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const QList<QWidget*> controls = f.window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QHash<QWidget*, QRect> designed;
    for (QWidget* control : controls)
        designed.insert(control, control->geometry());

    f.window.resize(f.window.size() + extra);
    QTRY_COMPARE(f.window.size(), ui::twipsSize(8415, 3945) + extra);
    auto* products = f.window.findChild<QWidget*>(QStringLiteral("Text_Products"));
    QVERIFY(products && products->isVisible());
    QVERIFY(!f.window.Text_Products1->isVisible() && !f.window.Text_Products2->isVisible());
    // The one box stands for both lines.
    designed.insert(products,
                    designed[f.window.Text_Products1].united(designed[f.window.Text_Products2]));
    auto grew = [&](QWidget* control, bool wider, bool taller) {
        const QRect was = designed[control];
        const QRect now = control->geometry();
        QVERIFY2((now.width() > was.width()) == wider, qPrintable(control->objectName()));
        QVERIFY2((now.height() > was.height()) == taller, qPrintable(control->objectName()));
    };
    const bool taller = extra.height() > 0;
    grew(f.window.List_Names, extra.width() >= 3, taller);
    for (QLineEdit* box : {f.window.Text_Name, f.window.Text_Contact, f.window.Text_Address1,
                           f.window.Text_Internet})
        grew(box, extra.width() >= 3, false);
    grew(f.window.But_Exit, false, false);
    QCOMPARE(products->geometry().top(), designed[products].top());
    grew(products, extra.width() >= 3, taller);
    // The lowest row keeps its distance to the bottom edge; the command buttons keep together,
    // each as far from the right edge as it was.
    QCOMPARE(f.window.height() - f.window.But_New->geometry().bottom(),
             ui::twipsSize(8415, 3945).height() - designed[f.window.But_New].bottom());
    for (QPushButton* button : {f.window.But_New, f.window.But_Update, f.window.But_Delete,
                                f.window.But_Search, f.window.But_About, f.window.But_Password,
                                f.window.But_Import, f.window.But_Save, f.window.But_Exit})
        QVERIFY2(f.window.width() - button->geometry().right() ==
                     ui::twipsSize(8415, 3945).width() - designed[button].right(),
                 qPrintable(button->objectName()));
    if (extra.width() >= 3)
        QVERIFY(f.window.Text_Contact->geometry().right() >
                designed[f.window.Text_Contact].right());

    // Inside the window, and no two controls on each other.
    QList<QWidget*> shown;
    for (QWidget* control : f.window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisible())
            continue;
        QVERIFY2(f.window.rect().contains(control->geometry()), qPrintable(control->objectName()));
        shown.append(control);
    }
    for (QWidget* one : shown) {
        for (QWidget* other : shown) {
            if (one != other && one->geometry().intersects(other->geometry()))
                QVERIFY2(designed.value(one).intersects(designed.value(other)),
                         qPrintable(one->objectName() + " on " + other->objectName()));
        }
    }

    // Back at the table's size, every control is where the table puts it again.
    f.window.resize(ui::twipsSize(8415, 3945));
    QTRY_COMPARE(f.window.size(), ui::twipsSize(8415, 3945));
    for (QWidget* control : controls)
        QCOMPARE(control->geometry(), designed[control]);
    designed.remove(products);
    QVERIFY(f.window.Text_Products1->isVisible() && !products->isVisible());
}

void TestMainWindow::productsBoxHoldsBothLinesAndTheNote() {
    MainWindowFixture f;
    f.fillRecords({{"Adams", "", "", "", "", "", "", "", "lamps", "shades"}});
    book::ContactDetails details;
    details.note = QStringLiteral("first note line\nsecond note line");
    f.book.table.record(1).setDetails(details);
    f.window.RefreshNameList();
    f.window.Check_Locked->setChecked(false);
    f.window.show();
    f.window.resize(f.window.size() + QSize(100, 100));
    f.window.List_Names->setCurrentRow(0);
    auto* products = f.window.findChild<QPlainTextEdit*>(QStringLiteral("Text_Products"));
    QVERIFY(products);
    QCOMPARE(products->toPlainText(),
             QStringLiteral("lamps\nshades\nfirst note line\nsecond note line"));
    QVERIFY(!products->isReadOnly());
    QVERIFY(!f.window.hasUnstoredEdits());

    products->setPlainText(QStringLiteral("lamps\nbulbs\nfirst note line"));
    QCOMPARE(f.window.Text_Products2->text(), QStringLiteral("bulbs"));
    QVERIFY(f.window.hasUnstoredEdits());
    f.window.But_Update_Click();
    QCOMPARE(f.book.table.field(1, book::Products2), QStringLiteral("bulbs"));
    QCOMPARE(f.book.table.record(1).details().note, QStringLiteral("first note line"));
    f.window.UndoLastChange();
    QCOMPARE(f.book.table.record(1).details().note, details.note);

    // New empties it with the boxes.
    f.window.List_Names->setCurrentRow(0);
    f.window.But_New_Click();
    QCOMPARE(products->toPlainText(), QStringLiteral("\n"));
}

namespace {

book::ContactDetails someDetails() {
    book::ContactDetails details;
    details.phones = {{"work", "555 1"}};
    details.emails = {{"home", "ada@example.org"}};
    details.birthday = QDate(1990, 5, 1);
    details.nickname = QStringLiteral("Ad");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer bytes(&details.photo);
    bytes.open(QIODevice::WriteOnly);
    picture.save(&bytes, "PNG");
    details.photoType = QStringLiteral("image/png");
    details.note = QStringLiteral("a note");
    return details;
}

template <typename T = QLineEdit> T* detail(MainWindowFixture& f, const char* name) {
    return f.window.Details_Area->findChild<T*>(QLatin1String(name));
}

} // namespace

void TestMainWindow::detailsAreaShowsAndStoresTheOtherDetails() {
    MainWindowFixture f;
    f.fillRecords({{"Adams"}, {"Bode"}});
    const book::ContactDetails details = someDetails();
    f.book.table.record(1).setDetails(details);
    f.window.RefreshNameList();
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // Below the table's controls, and the window grows by it once for the slot.
    QVERIFY(f.window.Details_Area->isVisible());
    QVERIFY(f.window.Details_Area->geometry().top() > f.window.But_New->geometry().bottom());
    QVERIFY(f.window.height() > ui::twipsSize(8415, 3945).height());
    QCOMPARE(f.window.minimumSize(), f.window.size());
    const QSize withDetails = f.window.size();

    f.window.List_Names->setCurrentRow(0);
    QCOMPARE(detail(f, "Text_Phone1")->text(), QStringLiteral("555 1"));
    QCOMPARE(detail(f, "Text_PhoneLabel1")->text(), QStringLiteral("work"));
    QCOMPARE(detail(f, "Text_Email1")->text(), QStringLiteral("ada@example.org"));
    QCOMPARE(detail(f, "Text_Birthday")->text(), QStringLiteral("1990-05-01"));
    QCOMPARE(detail(f, "Text_Nickname")->text(), QStringLiteral("Ad"));
    QVERIFY(!detail<QLabel>(f, "Label_Photo")->pixmap().isNull());
    QCOMPARE(detail<QPlainTextEdit>(f, "Text_Note")->toPlainText(), QStringLiteral("a note"));
    QVERIFY(detail(f, "Text_Phone1")->isReadOnly()); // locked
    QVERIFY(!f.window.hasUnstoredEdits());
    // The area's boxes show their text as the record boxes do, locked and unlocked.
    auto textColour = [](QWidget* box) { return box->palette().color(QPalette::Text); };
    auto sameColourAsTheRecordBoxes = [&] {
        for (QWidget* box : {static_cast<QWidget*>(detail(f, "Text_Phone1")),
                             static_cast<QWidget*>(detail(f, "Text_PhoneLabel1")),
                             static_cast<QWidget*>(detail(f, "Text_Birthday")),
                             static_cast<QWidget*>(detail<QPlainTextEdit>(f, "Text_Note"))})
            QCOMPARE(textColour(box), textColour(f.window.Text_Name));
    };
    sameColourAsTheRecordBoxes();
    f.window.Check_Locked->setChecked(false);
    QCOMPARE(textColour(f.window.Text_Name), QColor(255, 0, 0));
    sameColourAsTheRecordBoxes();
    f.window.Check_Locked->setChecked(true);

    // A contact without details: the area stays, empty, and the window does not jump.
    f.window.List_Names->setCurrentRow(1);
    QVERIFY(!detail(f, "Text_Phone1"));
    QCOMPARE(f.window.size(), withDetails);

    // Edited, removed and added like the boxes: asked about, stored by Update, undone.
    f.window.Check_Locked->setChecked(false);
    f.window.List_Names->setCurrentRow(0);
    QTest::keyClicks(detail(f, "Text_Phone1"), QStringLiteral("9"));
    QTest::mouseClick(detail<QPushButton>(f, "But_RemoveEmail1"), Qt::LeftButton);
    QTest::mouseClick(detail<QPushButton>(f, "But_RemovePhoto"), Qt::LeftButton);
    QTest::mouseClick(detail<QPushButton>(f, "But_AddEmail"), Qt::LeftButton);
    QTest::keyClicks(detail(f, "Text_Email1"), QStringLiteral("a@example.org"));
    QVERIFY(f.window.hasUnstoredEdits());
    f.services.queueAnswer(ui::Answer::Cancel);
    f.window.List_Names->setCurrentRow(1);
    QCOMPARE(f.services.questions, QStringList{"Store the changes to Adams?"});
    f.window.But_Update_Click();
    const book::ContactDetails stored = f.book.table.record(1).details();
    QCOMPARE(stored.phones.value(0).value, QStringLiteral("555 19"));
    QCOMPARE(stored.emails.size(), 1);
    QCOMPARE(stored.emails[0].value, QStringLiteral("a@example.org"));
    QVERIFY(stored.photo.isEmpty());
    QCOMPARE(stored.birthday, details.birthday);
    QVERIFY(!f.window.hasUnstoredEdits());
    f.window.UndoLastChange();
    QVERIFY(f.book.table.record(1).details() == details);

    // Taller, the area takes the height first; the table's controls stay where they are.
    const QRect newButton = f.window.But_New->geometry();
    const int areaHeight = f.window.Details_Area->height();
    f.window.resize(withDetails + QSize(0, 40));
    QTRY_COMPARE(f.window.Details_Area->height(), areaHeight + 40);
    QCOMPARE(f.window.But_New->geometry(), newButton);
}

void TestMainWindow::detailsCanBeAddedInASlotWithoutAny() {
    MainWindowFixture f;
    f.fillRecords({{"Adams"}});
    f.window.RefreshNameList();
    f.window.show();
    QVERIFY(f.window.Details_Area->isHidden());
    QCOMPARE(f.window.size(), ui::twipsSize(8415, 3945));
    auto* add = f.window.findChild<QAction*>(QStringLiteral("Action_AddDetails"));
    QVERIFY(add && f.window.List_Names->actions().contains(add) == false);
    f.window.Check_Locked->setChecked(false);
    f.window.List_Names->setCurrentRow(0);
    add->trigger();
    QVERIFY(!f.window.Details_Area->isHidden());
    QTest::mouseClick(detail<QPushButton>(f, "But_AddPhone"), Qt::LeftButton);
    QTest::keyClicks(detail(f, "Text_Phone1"), QStringLiteral("555 7"));
    QTest::mouseClick(detail<QPushButton>(f, "But_AddBirthday"), Qt::LeftButton);
    QTest::keyClicks(detail(f, "Text_Birthday"), QStringLiteral("2001-02-03"));
    f.window.But_Update_Click();
    QCOMPARE(f.book.table.record(1).details().phones.value(0).value, QStringLiteral("555 7"));
    QCOMPARE(f.book.table.record(1).details().birthday, QDate(2001, 2, 3));
}

void TestMainWindow::captionsFitTheirBoxes() {
    MainWindowFixture f;
    for (int slot = 1; slot <= book::SlotCount; ++slot)
        f.book.setSlotName(slot, QStringLiteral("DEFAULT"));
    f.book.ListedCount = 500;
    f.window.RefreshSlotButtons();
    f.window.Label_CNUmber->setText(QStringLiteral("500"));
    f.window.show();
    verifyCaptionsFit(&f.window);
}

void TestMainWindow::recordBoxesFollowFieldOrderAndCarryTheirLabels() {
    MainWindowFixture f;
    // What a screen reader says for each box, and the label it finds beside it (the lines under
    // another's label have none and carry a name of their own).
    const QStringList names{"Name",     "Contact",        "Voice #",          "Fax #",
                            "Data #",   "Street Address", "Street Address 2", "Street Address 3",
                            "Products", "Products 2",     "Internet Address"};
    const QStringList labels{
        "Name", "Contact", "Voice #",  "Fax #", "Data #",          "Street Address",
        "",     "",        "Products", "",      "Internet Address"};
    const auto& boxes = f.window.recordBoxes();
    QWidget* focusable = boxes[0];
    for (int field = 0; field < book::FieldCount; ++field) {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(boxes[field]);
        QCOMPARE(box->text(QAccessible::Name), names[field]);
        QStringList labelledBy;
        for (const auto& relation : box->relations(QAccessible::Label))
            labelledBy.append(relation.first->text(QAccessible::Name));
        QCOMPARE(labelledBy.join(QLatin1Char('|')), labels[field]);
        QCOMPARE(boxes[field]->objectName(), QLatin1String(book::FieldInfo(field + 1).boxName));
        QCOMPARE(focusable, boxes[field]);
        do
            focusable = focusable->nextInFocusChain();
        while (!(focusable->focusPolicy() & Qt::TabFocus));
    }
    QCOMPARE(focusable, f.window.Check_Locked);
}

void TestMainWindow::lockBoxSwitchesEveryBox() {
    MainWindowFixture f;
    QList<QLineEdit*> boxes(f.window.recordBoxes().begin(), f.window.recordBoxes().end());
    boxes.append(f.window.CurrentFileName);
    const QColor systemText = QApplication::palette().color(QPalette::Text);
    f.window.show();

    // What a screen reader is told of a box, and what it can type into it.
    auto accessibleState = [](QLineEdit* box) {
        return QAccessible::queryAccessibleInterface(box)->state();
    };
    auto typeAloud = [](QLineEdit* box, int offset, const QString& text) {
        QAccessible::queryAccessibleInterface(box)->editableTextInterface()->insertText(offset,
                                                                                        text);
    };

    QTest::mouseClick(f.window.Check_Locked, Qt::LeftButton);
    QVERIFY(!f.window.Check_Locked->isChecked());
    for (QLineEdit* box : boxes) {
        QVERIFY2(!box->isReadOnly(), qPrintable(box->objectName()));
        QVERIFY2(accessibleState(box).editable && !accessibleState(box).readOnly,
                 qPrintable(box->objectName()));
        QCOMPARE(box->palette().color(QPalette::Text), QColor(255, 0, 0));
        QTest::keyClicks(box, QStringLiteral("a"));
        typeAloud(box, 1, QStringLiteral("b"));
        QCOMPARE(box->text(), QStringLiteral("ab"));
    }

    QTest::mouseClick(f.window.Check_Locked, Qt::LeftButton);
    QVERIFY(f.window.Check_Locked->isChecked());
    for (QLineEdit* box : boxes) {
        QVERIFY2(box->isReadOnly(), qPrintable(box->objectName()));
        QVERIFY2(accessibleState(box).readOnly && !accessibleState(box).editable,
                 qPrintable(box->objectName()));
        QCOMPARE(box->palette().color(QPalette::Text), systemText);
        QTest::keyClicks(box, QStringLiteral("cd"));
        typeAloud(box, 0, QStringLiteral("cd"));
        QCOMPARE(box->text(), QStringLiteral("ab"));
    }
}

void TestMainWindow::nameListShowsTheNamesInUse_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("authorized");
    QTest::addColumn<QList<QStringList>>("records");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("small and capital initials sort together")
        << "en_US" << true << QList<QStringList>{{"Bert"}, {"anna"}, {"Zoe"}, {"Anna"}, {"carl"}}
        << QStringList{"anna", "Anna", "Bert", "carl", "Zoe"};
    QTest::newRow("small and capital initials sort together in the C locale too")
        << "C" << true << QList<QStringList>{{"Bert"}, {"anna"}, {"Zoe"}, {"carl"}}
        << QStringList{"anna", "Bert", "carl", "Zoe"};
    QTest::newRow("an accented initial sorts beside its base letter")
        << "de_DE" << true << QList<QStringList>{{"zack"}, {"Ärger"}, {"Arger"}, {"Bach"}}
        << QStringList{"Arger", "Ärger", "Bach", "zack"};
    QTest::newRow("an accented initial sorts beside its base letter in the C locale too")
        << "C" << true << QList<QStringList>{{"Zoe"}, {"Émilie"}, {"Frank"}, {"Dora"}}
        << QStringList{"Dora", "Émilie", "Frank", "Zoe"};
    QTest::newRow("a capital name stored before the small one is listed after it")
        << "en_US" << true << QList<QStringList>{{"Anna"}, {"anna"}} << QStringList{"anna", "Anna"};
    QTest::newRow("a small name stored before the capital one is listed before it")
        << "en_US" << true << QList<QStringList>{{"anna"}, {"Anna"}} << QStringList{"anna", "Anna"};
    QTest::newRow("equal names are listed twice")
        << "en_US" << true << QList<QStringList>{{"Meyer"}, {"Adams"}, {"Meyer"}}
        << QStringList{"Adams", "Meyer", "Meyer"};
    QTest::newRow("a free record is not listed whatever its other fields hold")
        << "en_US" << true << QList<QStringList>{{"Adams"}, {"", "Olga", "", "555 0101"}, {"Bode"}}
        << QStringList{"Adams", "Bode"};
    QTest::newRow("one contact is counted as one")
        << "en_US" << true << QList<QStringList>{{"Adams"}} << QStringList{"Adams"};
    QTest::newRow("nothing is listed without the password")
        << "en_US" << false << QList<QStringList>{{"Adams"}, {"Bode"}} << QStringList();
}

void TestMainWindow::nameListShowsTheNamesInUse() {
    QFETCH(QString, locale);
    QFETCH(bool, authorized);
    QFETCH(QList<QStringList>, records);
    QFETCH(QStringList, listed);
    QLocale::setDefault(QLocale(locale));
    MainWindowFixture f;
    f.fillRecords(records);
    f.book.Authorized = authorized;
    f.book.ListedCount = 99;

    f.window.RefreshNameList();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    QCOMPARE(listedNames(f.window.List_Names), listed);
    QCOMPARE(int(f.book.ListedCount), listed.size());
    QCOMPARE(f.window.Label_CNUmber->text(), QString::number(listed.size()));
    const QString spokenCount = listed.size() == 1
                                    ? QStringLiteral("1 contact")
                                    : QStringLiteral("%1 contacts").arg(listed.size());
    QCOMPARE(f.window.Label_CNUmber->accessibleName(), spokenCount);
}

void TestMainWindow::refreshingTheListEmptiesTheRecordBoxes() {
    MainWindowFixture f;
    f.fillRecords({{"Adams", "Olga"}});
    f.book.Authorized = false;
    for (QLineEdit* box : f.window.recordBoxes())
        box->setText(QStringLiteral("left over"));
    f.window.RefreshNameList();
    for (QLineEdit* box : f.window.recordBoxes())
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
}

void TestMainWindow::newEmptiesTheBoxesOnly() {
    MainWindowFixture f;
    f.fillRecords({{"Adams", "Olga"}, {"Bode"}});
    f.window.RefreshNameList();
    const book::ContactTable before = f.book.table;
    for (QLineEdit* box : f.window.recordBoxes())
        box->setText(QStringLiteral("typed"));
    f.window.show();
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.services.queueAnswer(ui::Answer::No);

    QTest::mouseClick(f.window.But_New, Qt::LeftButton);

    QCOMPARE(f.services.questions, QStringList{"Store the changes to typed?"});
    for (QLineEdit* box : f.window.recordBoxes())
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    QVERIFY(f.book.table == before);
    QVERIFY(!f.book.Changed);
    QCOMPARE(listedNames(f.window.List_Names), (QStringList{"Adams", "Bode"}));
    // Typing goes on in the name box, not into the button.
    QTRY_COMPARE(QApplication::focusWidget(), f.window.Text_Name);
}

void TestMainWindow::accessKeyPressesItsButton() {
    MainWindowFixture f;
    f.window.show();
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.window.Text_Contact->setText(QStringLiteral("typed"));
    QTest::keyClick(&f.window, Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(f.window.Text_Contact->text().isEmpty());
}

void TestMainWindow::slotButtonsShowTheSlotNames() {
    MainWindowFixture f;
    const QStringList names{"DEFAULT", "WORK", "R&D", "", "CLUB", "FAMILY"};
    for (int slot = 1; slot <= book::SlotCount; ++slot)
        f.book.setSlotName(slot, names[slot - 1]);
    f.book.CurrentSlot = 3;

    f.window.RefreshSlotButtons();

    QCOMPARE(f.window.CurrentFileName->text(), QStringLiteral("R&D"));
    for (int slot = 1; slot <= book::SlotCount; ++slot) {
        QString caption = f.window.slotButton(slot)->text();
        QCOMPARE(caption.replace(QLatin1String("&&"), QLatin1String("&")), names[slot - 1]);
    }
    // The open slot's button shows that it is open, to the eye and to a screen reader.
    for (int slot = 1; slot <= book::SlotCount; ++slot) {
        QCOMPARE(f.window.slotButton(slot)->font().bold(), slot == 3);
        QCOMPARE(f.window.slotButton(slot)->accessibleDescription(),
                 slot == 3 ? QStringLiteral("open") : QString());
    }
    verifyCaptionsFit(&f.window);
    // A "&" typed in a slot name must not make the button take Alt+D from Delete.
    QVERIFY(QKeySequence::mnemonic(f.window.But_File3->text()).isEmpty());

    // A screen reader says what each button opens, also for a slot without a name.
    const QStringList spoken{"Slot 1: DEFAULT", "Slot 2: WORK", "Slot 3: R&D",
                             "Slot 4",          "Slot 5: CLUB", "Slot 6: FAMILY"};
    for (int slot = 1; slot <= book::SlotCount; ++slot)
        QCOMPARE(f.window.slotButton(slot)->accessibleName(), spoken[slot - 1]);
}

void TestMainWindow::slotNameTakesAtMostElevenCharacters() {
    MainWindowFixture f;
    f.window.Check_Locked->setChecked(false);
    QTest::keyClicks(f.window.CurrentFileName, QStringLiteral("ABCDEFGHIJKLMNO"));
    QCOMPARE(f.window.CurrentFileName->text(), QStringLiteral("ABCDEFGHIJK"));
}

void TestMainWindow::importIsOfferedAndTheNameListHasAMenu() {
    MainWindowFixture f;
    QVERIFY(f.window.But_Import->isEnabled());
    QCOMPARE(f.window.List_Names->contextMenuPolicy(), Qt::CustomContextMenu);
}

void TestMainWindow::eachKeyDoesItsCommandWhereNoBoxTakesIt_data() {
    QTest::addColumn<QString>("focus"); // the control the key is pressed in
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("effect");
    const int ctrl = Qt::ControlModifier;
    const int none = Qt::NoModifier;
    QTest::newRow("Ctrl+S in a box saves the open slot")
        << "Text_Contact" << int(Qt::Key_S) << ctrl << "saved";
    QTest::newRow("Ctrl+N in the list empties the boxes, the cursor in Name")
        << "List_Names" << int(Qt::Key_N) << ctrl << "new";
    QTest::newRow("Ctrl+F opens the search window, the cursor in its text")
        << "Text_Voice" << int(Qt::Key_F) << ctrl << "search";
    QTest::newRow("Ctrl+Q exits") << "List_Names" << int(Qt::Key_Q) << ctrl << "exit";
    QTest::newRow("F1 shows About") << "Text_Name" << int(Qt::Key_F1) << none << "about";
    QTest::newRow("Delete in the name list deletes the selected contact")
        << "List_Names" << int(Qt::Key_Delete) << none << "deleted";
    QTest::newRow("Delete in the name box deletes a character only")
        << "Text_Name" << int(Qt::Key_Delete) << none << "nothing";
    QTest::newRow("Ctrl+Z outside the boxes takes the last change back")
        << "List_Names" << int(Qt::Key_Z) << ctrl << "undone";
    QTest::newRow("Ctrl+Z in a box that takes typing undoes its typing only")
        << "Text_Fax" << int(Qt::Key_Z) << ctrl << "nothing";
    QTest::newRow("Ctrl+Y outside the boxes makes the change again")
        << "List_Names" << int(Qt::Key_Y) << ctrl << "redone";
    QTest::newRow("Ctrl+Shift+Z outside the boxes makes the change again")
        << "List_Names" << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier)
        << "redone";
}

void TestMainWindow::eachKeyDoesItsCommandWhereNoBoxTakesIt() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, effect);
    MainWindowFixture f;
    f.fillRecords({{"Adams", "Ann"}, {"Bode", "Bo"}});
    f.window.RefreshNameList();
    f.window.show();
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.window.Check_Locked->setChecked(false);
    // Bode deleted, and for the redo rows taken back; then Adams shown.
    f.window.List_Names->setCurrentRow(1);
    f.window.But_Delete_Click();
    if (effect == QLatin1String("redone"))
        f.window.UndoLastChange();
    f.window.List_Names->setCurrentRow(0);
    QCOMPARE(f.window.Text_Name->text(), QStringLiteral("Adams"));
    f.services.messages.clear();
    const book::ContactTable before = f.book.table;

    auto* target = f.window.findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    if (effect == QLatin1String("exit"))
        f.services.queueAnswer(ui::Answer::No); // not saving the delete of Bode
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    const QStringList namesNow = f.book.table.ListedNames();
    if (effect == QLatin1String("saved")) {
        QTRY_COMPARE(f.services.messages.size(), 1);
        QVERIFY(f.services.messages[0].contains(QStringLiteral("saved")));
        QVERIFY(!f.book.Changed);
    } else if (effect == QLatin1String("new")) {
        QVERIFY(f.window.Text_Name->text().isEmpty());
        QTRY_COMPARE(QApplication::focusWidget(), f.window.Text_Name);
    } else if (effect == QLatin1String("search")) {
        QTRY_VERIFY(f.window.searchWindow() && f.window.searchWindow()->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), f.window.searchWindow()->Text_Search);
    } else if (effect == QLatin1String("exit")) {
        QTRY_VERIFY(f.services.programEnded);
    } else if (effect == QLatin1String("about")) {
        QTRY_COMPARE(f.services.messages.size(), 1);
        QVERIFY(f.services.messages[0].startsWith(QStringLiteral("Dexmoor")));
    } else if (effect == QLatin1String("deleted")) {
        QVERIFY(namesNow.isEmpty());
    } else if (effect == QLatin1String("undone")) {
        QCOMPARE(namesNow, (QStringList{"Adams", "Bode"}));
    } else if (effect == QLatin1String("redone")) {
        QCOMPARE(namesNow, QStringList{QStringLiteral("Adams")});
    } else {
        QVERIFY(f.book.table == before);
        QVERIFY(f.services.messages.isEmpty());
    }
}

void TestMainWindow::buttonsTellTheirKeys() {
    MainWindowFixture f;
    const QList<QPair<QPushButton*, const char*>> keys{
        {f.window.But_New, "Ctrl+N"},    {f.window.But_Delete, "Delete"},
        {f.window.But_Search, "Ctrl+F"}, {f.window.But_About, "F1"},
        {f.window.But_Save, "Ctrl+S"},   {f.window.But_Exit, "Ctrl+Q"}};
    for (const auto& [button, key] : keys)
        QVERIFY2(button->toolTip().contains(QLatin1String(key)), qPrintable(button->toolTip()));
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
