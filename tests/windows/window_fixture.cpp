// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

#include "search_window/search.h"
#include "ui/application_font.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QtTest>

MainWindowFixture::MainWindowFixture() {
    book.Authorized = true;
    book.CurrentSlot = 1;
}

void MainWindowFixture::fillRecords(const QList<QStringList>& records) {
    for (int r = 0; r < records.size(); ++r) {
        for (int f = 0; f < records[r].size(); ++f)
            book.table.setField(r + 1, f + 1, records[r][f]);
    }
}

void MainWindowFixture::showContactWith(const book::ContactDetails& details) {
    fillRecords({{"Adams", "555 0100"}});
    book.table.record(1).setDetails(details);
    window.RefreshNameList();
    window.List_Names->setCurrentRow(0);
}

void setUpWindowTests() {
    ui::applyApplicationFont();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

QStringList listedNames(const QListWidget* list) {
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names.append(list->item(row)->text());
    return names;
}

Search* openSearch(MainWindowFixture& f) {
    f.window.show();
    QTest::mouseClick(f.window.But_Search, Qt::LeftButton);
    return f.window.searchWindow();
}

namespace {

QString captionOf(const QWidget* control) {
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    return {};
}

// The caption as drawn: "&" marks the access key, "&&" is a "&".
QString shownText(QString caption) {
    caption.replace(QLatin1String("&&"), QLatin1String("\x01"));
    caption.remove(QLatin1Char('&'));
    return caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The part of the control its caption is drawn in.
QRect captionRect(const QWidget* control) {
    QStyleOptionButton option;
    option.initFrom(control);
    if (qobject_cast<const QPushButton*>(control))
        return control->style()->subElementRect(QStyle::SE_PushButtonContents, &option, control);
    if (qobject_cast<const QCheckBox*>(control))
        return control->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, control);
    return control->contentsRect();
}

} // namespace

void addControlColumns() {
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place");
}

void addControlRow(const char* name, const char* className, const char* caption, int x, int y,
                   int width, int height) {
    QTest::newRow(name) << QByteArray(className) << QString::fromUtf8(caption)
                        << ui::twipsRect(x, y, width, height);
}

void verifyControlStandsAsDesigned(const std::function<QWidget*(MainWindowFixture&)>& windowOf) {
    QFETCH(QByteArray, className);
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    MainWindowFixture f;
    const QWidget* window = windowOf(f);
    QVERIFY(window);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const auto* control = window->findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    QVERIFY2(control->inherits(className), control->metaObject()->className());
    QCOMPARE(captionOf(control), caption);
    // The place in the window, also for a control inside a frame.
    QCOMPARE(QRect(control->mapTo(window, QPoint(0, 0)), control->size()), place);
}

void verifyCaptionsFit(const QWidget* window) {
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        const bool hasCaption = qobject_cast<const QAbstractButton*>(control) ||
                                qobject_cast<const QLabel*>(control) ||
                                qobject_cast<const QGroupBox*>(control);
        const QString text = shownText(captionOf(control));
        if (!hasCaption || text.isEmpty())
            continue;
        const QRect room = captionRect(control);
        const QFontMetrics metrics = control->fontMetrics();
        const QString what = control->objectName() + QLatin1String(": ") + text;
        QVERIFY2(metrics.horizontalAdvance(text) <= room.width(), qPrintable(what));
        QVERIFY2(metrics.height() <= room.height(), qPrintable(what));
    }
}
