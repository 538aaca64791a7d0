// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/sync_wording.h"
#include "print/contact_lines.h"
#include "search_window/search.h"
#include "ui/counted_text.h"
#include "window_fixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

// What the user reads passes through the installed translation: the window tables' captions in
// their window's context, the field captions in the field table's, and counts by plural form.
class TestTranslatedTexts : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void countIsWordedInEnglishWithoutTranslation_data();
    void countIsWordedInEnglishWithoutTranslation();
    void countTakesTheTranslationsPluralForm_data();
    void countTakesTheTranslationsPluralForm();
    void windowCaptionsAreTranslatedInTheirContexts();
    void aDetailKindIsNamedByOneTranslationWhereverItIsShown();
};

namespace {

// A translation that knows a few texts, each by its context and source; a count's form is
// chosen as German chooses it (one, or many).
class FakeTranslation : public QTranslator {
public:
    struct Text {
        const char* context;
        const char* source;
        QString one;
        QString many = {};
    };
    explicit FakeTranslation(QList<Text> texts) : texts(std::move(texts)) {}

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char*, int n) const override {
        for (const Text& text : texts) {
            if (qstrcmp(text.context, context) == 0 && qstrcmp(text.source, source) == 0)
                return n == 1 || text.many.isEmpty() ? text.one : text.many;
        }
        return {};
    }

private:
    QList<Text> texts;
};

std::unique_ptr<FakeTranslation> installed;

void install(QList<FakeTranslation::Text> texts) {
    installed = std::make_unique<FakeTranslation>(std::move(texts));
    QCoreApplication::installTranslator(installed.get());
}

const char* const Plural = QT_TRANSLATE_N_NOOP("TestTranslatedTexts", "%n contacts found");
const char* const Singular = "%n contact found";

} // namespace

void TestTranslatedTexts::cleanup() {
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    installed.reset();
}

void TestTranslatedTexts::countIsWordedInEnglishWithoutTranslation_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none takes the plural") << 0 << "0 contacts found";
    QTest::newRow("one takes the singular") << 1 << "1 contact found";
    QTest::newRow("two take the plural") << 2 << "2 contacts found";
    QTest::newRow("a large count is not grouped") << 12000 << "12000 contacts found";
}

void TestTranslatedTexts::countIsWordedInEnglishWithoutTranslation() {
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(ui::countedText("TestTranslatedTexts", Plural, Singular, count), expected);
}

void TestTranslatedTexts::countTakesTheTranslationsPluralForm_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one takes the translation's singular") << 1 << "1 Kontakt gefunden";
    QTest::newRow("many take the translation's plural") << 3 << "3 Kontakte gefunden";
    QTest::newRow("none take the translation's plural") << 0 << "0 Kontakte gefunden";
}

void TestTranslatedTexts::countTakesTheTranslationsPluralForm() {
    QFETCH(int, count);
    QFETCH(QString, expected);
    install({{"TestTranslatedTexts", Plural, QStringLiteral("%n Kontakt gefunden"),
              QStringLiteral("%n Kontakte gefunden")}});
    QCOMPARE(ui::countedText("TestTranslatedTexts", Plural, Singular, count), expected);
}

void TestTranslatedTexts::windowCaptionsAreTranslatedInTheirContexts() {
    install({{"Contacts", "&Update", QStringLiteral("&Aktualisieren")},
             {"Contacts", "Locked", QStringLiteral("Gesperrt")},
             {"Fields", "Voice #", QStringLiteral("Telefon")},
             {"Search", "&Search", QStringLiteral("&Suchen")},
             {"Search", "Phone Numbers", QStringLiteral("Telefonnummern")}});
    MainWindowFixture f;
    QCOMPARE(f.window.findChild<QPushButton*>(QStringLiteral("But_Update"))->text(),
             QStringLiteral("&Aktualisieren"));
    QCOMPARE(
        f.window.findChild<QWidget*>(QStringLiteral("Check_Locked"))->property("text").toString(),
        QStringLiteral("Gesperrt"));
    QCOMPARE(f.window.findChild<QLabel*>(QStringLiteral("Label2"))->text(),
             QStringLiteral("Telefon"));
    // A caption the translation does not know stays English.
    QCOMPARE(f.window.findChild<QPushButton*>(QStringLiteral("But_Delete"))->text(),
             QStringLiteral("&Delete"));
    Search* search = openSearch(f);
    QCOMPARE(search->findChild<QPushButton*>(QStringLiteral("But_Search"))->text(),
             QStringLiteral("&Suchen"));
    QCOMPARE(
        search->findChild<QWidget*>(QStringLiteral("Check_Phones"))->property("text").toString(),
        QStringLiteral("Telefonnummern"));
}

// The row below the boxes, the printed card and the sync preview's conflict all read the
// kind's one translated name.
void TestTranslatedTexts::aDetailKindIsNamedByOneTranslationWhereverItIsShown() {
    install({{"DetailKinds", "Nickname", QStringLiteral("Spitzname")}});
    MainWindowFixture f;
    book::ContactDetails details;
    details.nickname = QStringLiteral("Addy");
    f.showContactWith(details);
    auto* row = f.window.findChild<QLineEdit*>(QStringLiteral("Text_Nickname"));
    QVERIFY(row);
    QCOMPARE(row->accessibleName(), QStringLiteral("Spitzname"));

    QStringList printed;
    for (const print::CardLine& line : print::CardLines(f.book.table.record(1)))
        printed.append(line.caption + QLatin1Char('=') + line.value);
    QVERIFY2(printed.contains(QStringLiteral("Spitzname=Addy")),
             qPrintable(printed.join(QLatin1Char('|'))));

    cardsync::PlannedContact conflict;
    conflict.step = cardsync::Step::Conflict;
    conflict.mineDetails = details;
    conflict.detailsMerge.conflicts = {book::DetailKind::Nickname};
    QCOMPARE(DescribeStep(conflict).here, QStringLiteral("yours: Spitzname Addy"));
}

QTEST_MAIN(TestTranslatedTexts)
#include "test_translated_texts.moc"
