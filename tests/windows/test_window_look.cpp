// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window opens on the screens, and its colours in light and dark schemes.

#include "main_window/contacts.h"
#include "ui/readable_colour.h"
#include "ui/screen_fit.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestWindowLook : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpWindowTests(); }

    void windowMovesTheLeastOntoTheScreenHoldingMostOfIt_data() {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QPoint>("placed"); // (-1, -1): no screen holds any of it

        const QList<QRect> one{QRect(0, 0, 1280, 1024)};
        const QList<QRect> two{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
        QTest::newRow("a window wholly on its screen stays")
            << QRect(100, 200, 561, 263) << one << QPoint(100, 200);
        QTest::newRow("a window at exactly 0, 0 stays")
            << QRect(0, 0, 561, 263) << one << QPoint(0, 0);
        QTest::newRow("a window sticking out on the right moves left only")
            << QRect(1000, 200, 561, 263) << one << QPoint(1280 - 561, 200);
        QTest::newRow("a window sticking out at the bottom moves up only")
            << QRect(100, 900, 561, 263) << one << QPoint(100, 1024 - 263);
        QTest::newRow("a window above and left of the screen moves down and right")
            << QRect(-50, -20, 561, 263) << one << QPoint(0, 0);
        QTest::newRow("a window across two screens goes onto the one holding most of it")
            << QRect(1100, 100, 561, 263) << two << QPoint(1280, 100);
        QTest::newRow("a window mostly on the left screen goes wholly onto it")
            << QRect(900, 100, 561, 263) << two << QPoint(1280 - 561, 100);
        QTest::newRow("a place kept at scale 1, on a screen halved by scale 2, comes back onto it")
            << QRect(400, 300, 561, 263) << QList<QRect>{QRect(0, 0, 1280 / 2, 1024 / 2)}
            << QPoint(640 - 561, 512 - 263);
        QTest::newRow("a window off every screen is left to the first-run place")
            << QRect(10000, 200, 561, 263) << one << QPoint(-1, -1);
    }
    void windowMovesTheLeastOntoTheScreenHoldingMostOfIt() {
        QFETCH(QRect, window);
        QFETCH(QList<QRect>, screens);
        QFETCH(QPoint, placed);
        const std::optional<QPoint> place = ui::placeOnScreens(window, screens);
        QCOMPARE(place.value_or(QPoint(-1, -1)), placed);
    }

    void textColoursContrastOnADarkBackground_data() {
        QTest::addColumn<QColor>("wanted");
        QTest::addColumn<QColor>("background");
        const QColor red(255, 0, 0);
        const QColor darkBlue(0, 0, 0x80);
        QTest::newRow("red on white stays exactly red") << red << QColor(Qt::white);
        QTest::newRow("dark blue on the light grey of a window stays exactly dark blue")
            << darkBlue << QColor(0xEF, 0xEF, 0xEF);
        QTest::newRow("red on a dark grey becomes a readable red")
            << red << QColor(0x2A, 0x2A, 0x2A);
        QTest::newRow("dark blue on a dark grey becomes a readable blue")
            << darkBlue << QColor(0x35, 0x35, 0x35);
        QTest::newRow("red on black reads as it is") << red << QColor(Qt::black);
    }
    void textColoursContrastOnADarkBackground() {
        QFETCH(QColor, wanted);
        QFETCH(QColor, background);
        const QColor shown = ui::readableOn(wanted, background);
        if (!ui::isDarkBackground(background)) {
            QCOMPARE(shown, wanted);
            return;
        }
        QVERIFY2(ui::contrastRatio(shown, background) >= 4.5, qPrintable(shown.name()));
        // The nearest such colour: the same hue, and one step darker would not read.
        QCOMPARE(shown.hslHue(), wanted.hslHue());
        if (shown == wanted)
            return;
        const QColor darker =
            QColor::fromHsl(shown.hslHue(), shown.hslSaturation(), shown.lightness() - 1);
        QVERIFY(ui::contrastRatio(darker, background) < 4.5);
    }

    void aDarkSchemeGetsReadableRedAndBlue_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("the light scheme keeps the design's colours exactly") << false;
        QTest::newRow("a dark scheme gets colours that contrast with it") << true;
    }
    void aDarkSchemeGetsReadableRedAndBlue() {
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        QPalette scheme = before;
        if (dark) {
            scheme.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
            scheme.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
            scheme.setColor(QPalette::Text, Qt::white);
            scheme.setColor(QPalette::WindowText, Qt::white);
        }
        QApplication::setPalette(scheme);
        MainWindowFixture f;
        f.window.Check_Locked->setChecked(false);
        const QColor red = f.window.Text_Name->palette().color(QPalette::Text);
        const QColor blue = f.window.Label_CNUmber->palette().color(QPalette::WindowText);
        const QPalette slotButton = f.window.But_File1->palette();
        QApplication::setPalette(before);

        // The first slot button keeps its grey, and its caption reads on it.
        QCOMPARE(slotButton.color(QPalette::Button), QColor(0xC0, 0xC0, 0xC0));
        QVERIFY(ui::contrastRatio(slotButton.color(QPalette::ButtonText),
                                  slotButton.color(QPalette::Button)) >= 4.5);
        if (!dark) {
            QCOMPARE(red, QColor(255, 0, 0));
            QCOMPARE(blue, QColor(0, 0, 0x80));
            return;
        }
        QVERIFY2(ui::contrastRatio(red, scheme.color(QPalette::Base)) >= 4.5,
                 qPrintable(red.name()));
        QVERIFY2(ui::contrastRatio(blue, scheme.color(QPalette::Window)) >= 4.5,
                 qPrintable(blue.name()));
        QVERIFY(red.red() > red.blue() && blue.blue() > blue.red());
    }
};

QTEST_MAIN(TestWindowLook)
#include "test_window_look.moc"
