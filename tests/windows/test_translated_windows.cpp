// SPDX-License-Identifier: GPL-3.0-or-later
// Each window in each language Dexmoor ships: every caption fits its control at the window's
// first size, and no two controls of one window (or items of one menu) share an access key.

#include "interchange/csv_contacts.h"
#include "interchange/import_plan.h"
#include "interchange/import_source.h"
#include "main_window/import_dialog.h"
#include "main_window/link_dialog.h"
#include "main_window/slot_menu.h"
#include "main_window/sync_preview.h"
#include "search_window/search.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <memory>

namespace {

// The letter after a single '&', lower-cased; nothing when the text has no access key.
QChar accessKeyOf(const QString& text) {
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

QString captionOf(const QWidget* control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->buddy() ? label->text() : QString();
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return box->title();
    return {};
}

// Fails naming both captions when two controls that the user can reach at once share a key.
void verifyAccessKeysUnique(const QString& where, const QStringList& captions) {
    QHash<QChar, QString> taken;
    for (const QString& caption : captions) {
        const QChar key = accessKeyOf(caption);
        if (key.isNull())
            continue;
        const QString clash = where + QLatin1String(": \"") + taken.value(key) +
                              QLatin1String("\" and \"") + caption + QLatin1Char('"');
        QVERIFY2(!taken.contains(key), qPrintable(clash));
        taken.insert(key, caption);
    }
}

void verifyWindowAccessKeys(const QWidget* window) {
    QStringList captions;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (control->isVisibleTo(window) && control->isEnabled())
            captions << captionOf(control);
    }
    verifyAccessKeysUnique(window->objectName(), captions);
}

void verifyWindow(QWidget* window) {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    verifyCaptionsFit(window);
    if (QTest::currentTestFailed())
        return;
    verifyWindowAccessKeys(window);
}

// Opens a menu through `show` (which runs it), checks its items and closes it again.
void verifyMenuAccessKeys(const std::function<void()>& show) {
    QStringList captions;
    QString name;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        name = menu->objectName();
        for (const QAction* action : menu->actions())
            captions << action->text();
        menu->close();
    });
    show();
    QVERIFY2(!captions.isEmpty(), "the menu did not open");
    verifyAccessKeysUnique(name, captions);
}

} // namespace

class TestTranslatedWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpWindowTests(); }
    void cleanup();

    void windowsInEachLanguage_data();
    void mainWindowCaptionsFitAndKeysDiffer();
    void mainWindowCaptionsFitAndKeysDiffer_data() { windowsInEachLanguage_data(); }
    void searchWindowCaptionsFitAndKeysDiffer();
    void searchWindowCaptionsFitAndKeysDiffer_data() { windowsInEachLanguage_data(); }
    void dialogsKeysDiffer();
    void dialogsKeysDiffer_data() { windowsInEachLanguage_data(); }
    void slotMenuKeysDiffer();
    void slotMenuKeysDiffer_data() { windowsInEachLanguage_data(); }

private:
    void installLanguage();
    std::vector<std::unique_ptr<QTranslator>> installed;
};

void TestTranslatedWindows::windowsInEachLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const QString& language : QStringLiteral(DEXMOOR_LANGUAGES).split(QLatin1Char(',')))
        QTest::newRow(qPrintable(language)) << language;
}

// Dexmoor's translation and Qt's own, as the program installs them for the language.
void TestTranslatedWindows::installLanguage() {
    QFETCH(QString, language);
    if (language.isEmpty())
        return;
    auto own = std::make_unique<QTranslator>();
    QVERIFY2(own->load(QStringLiteral("dexmoor_") + language,
                       QStringLiteral(DEXMOOR_TRANSLATIONS_BUILD_FOLDER)),
             qPrintable(language));
    auto qt = std::make_unique<QTranslator>();
    QVERIFY(qt->load(QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    for (auto* translator : {own.get(), qt.get()})
        QCoreApplication::installTranslator(translator);
    installed.push_back(std::move(own));
    installed.push_back(std::move(qt));
}

void TestTranslatedWindows::cleanup() {
    for (const auto& translator : installed)
        QCoreApplication::removeTranslator(translator.get());
    installed.clear();
}

void TestTranslatedWindows::mainWindowCaptionsFitAndKeysDiffer() {
    installLanguage();
    MainWindowFixture f;
    book::ContactDetails details;
    details.nickname = QStringLiteral("Addy");
    f.showContactWith(details);
    verifyWindow(&f.window);
    verifyMenuAccessKeys([&] { f.window.List_Names_ContextMenu(QPoint(5, 5)); });
}

void TestTranslatedWindows::searchWindowCaptionsFitAndKeysDiffer() {
    installLanguage();
    MainWindowFixture f;
    Search* search = openSearch(f);
    QVERIFY(search);
    verifyWindow(search);
}

void TestTranslatedWindows::dialogsKeysDiffer() {
    installLanguage();
    LinkDialog link(QStringLiteral("Friends"), {});
    link.show();
    verifyWindowAccessKeys(&link);
    AddressBookDialog books({QStringLiteral("Contacts"), QStringLiteral("Work")});
    books.show();
    verifyWindowAccessKeys(&books);
    cardsync::SyncPlan plan;
    SyncPreview preview(QStringLiteral("Contacts"), plan);
    preview.show();
    verifyWindowAccessKeys(&preview);

    // The import preview of a file whose columns are guessed, as a CSV file gives it.
    const interchange::CsvTable csv{{"Name", "Phone"}, {{"Acme", "555-1"}}};
    book::ContactTable table;
    ImportDialog import(
        {QStringLiteral("list.csv"), csv.header, interchange::GuessColumns(csv.header),
         [&](const interchange::ColumnChoice& columns) {
             return interchange::PlanImport(table, interchange::ContactsFromCsv(csv, columns));
         }});
    import.show();
    verifyWindowAccessKeys(&import);
}

void TestTranslatedWindows::slotMenuKeysDiffer() {
    installLanguage();
    QWidget window;
    std::array<QPushButton*, book::SlotCount> buttons{};
    for (QPushButton*& button : buttons)
        button = new QPushButton(&window);
    SlotMenus menus(
        buttons,
        [](int) {
            return SlotMenus::SlotState{true, true, false};
        },
        nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    verifyMenuAccessKeys([&] {
        QKeyEvent menuKey(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
        QCoreApplication::sendEvent(buttons[0], &menuKey);
    });
}

QTEST_MAIN(TestTranslatedWindows)
#include "test_translated_windows.moc"
