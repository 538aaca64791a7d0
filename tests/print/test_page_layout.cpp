// SPDX-License-Identifier: GPL-3.0-or-later
// The pages laid out without a printer: which contact stands on which page, the label places on
// their sheets, and cards that never break over a page.

#include "print/contact_lines.h"
#include "print/page_layout.h"
#include "print_fixture.h"

#include <QLocale>
#include <QtTest>

using print::Layout;
using print::Paper;

namespace {

// A plain measure: every character is as wide as a fifth of its point size in millimetres.
class CharacterMeasure : public print::TextMeasure {
public:
    double widthMm(const QString& text, const print::TextStyle& style) const override {
        return text.size() * style.points * 0.2;
    }
};

// The part of the page between the head and the foot of the phone list and the cards.
QRectF bodyOf(QSizeF paper) {
    return QRectF(15, 24, paper.width() - 30, paper.height() - 45);
}

bool contains(const QRectF& outer, const QRectF& inner) {
    constexpr double Slack = 1e-6;
    return inner.left() >= outer.left() - Slack && inner.right() <= outer.right() + Slack &&
           inner.top() >= outer.top() - Slack && inner.bottom() <= outer.bottom() + Slack;
}

} // namespace

class TestPageLayout : public QObject {
    Q_OBJECT

private slots:
    void pagesHoldTheContactsInOrder_data();
    void pagesHoldTheContactsInOrder();
    void labelsStandOnTheSheet_data();
    void labelsStandOnTheSheet();
    void aCardTallerThanAPageEndsInAnEllipsis();
    void cardsShowFieldsAndDetails();
    void textIsCutToItsWidth_data();
    void textIsCutToItsWidth();
    void sheetsAreNamedByPaperCountAndSize();
    void thePaperFollowsTheLocale_data();
    void thePaperFollowsTheLocale();
};

void TestPageLayout::pagesHoldTheContactsInOrder_data() {
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<Paper>("paper");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("firstLabel");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pages");
    // 49 rows a page of A4, 45 of Letter.
    for (const auto& [count, a4, letter] : {std::tuple{1, 1, 1},
                                            {21, 1, 1},
                                            {22, 1, 1},
                                            {30, 1, 1},
                                            {31, 1, 1},
                                            {49, 1, 2},
                                            {50, 2, 2},
                                            {500, 11, 12}}) {
        QTest::addRow("phone list of %d on A4", count)
            << Layout::PhoneList << Paper::A4 << 0 << 1 << count << a4;
        QTest::addRow("phone list of %d on Letter", count)
            << Layout::PhoneList << Paper::Letter << 0 << 1 << count << letter;
    }
    // Cards of five lines: six down each of the two columns of either paper.
    for (const auto& [count, pages] :
         {std::pair{1, 1}, {12, 1}, {13, 2}, {21, 2}, {22, 2}, {30, 3}, {31, 3}, {500, 42}}) {
        QTest::addRow("cards of %d on A4", count)
            << Layout::Cards << Paper::A4 << 0 << 1 << count << pages;
        QTest::addRow("cards of %d on Letter", count)
            << Layout::Cards << Paper::Letter << 0 << 1 << count << pages;
    }
    // 21 labels on an A4 sheet, 30 on a Letter sheet, whatever the paper of the lists.
    for (const auto& [count, a4, letter] :
         {std::tuple{1, 1, 1}, {21, 1, 1}, {22, 2, 1}, {30, 2, 1}, {31, 2, 2}, {500, 24, 17}}) {
        QTest::addRow("labels for %d on A4 sheets", count)
            << Layout::Labels << Paper::Letter << 0 << 1 << count << a4;
        QTest::addRow("labels for %d on Letter sheets", count)
            << Layout::Labels << Paper::A4 << 1 << 1 << count << letter;
    }
    QTest::newRow("labels from the last of an A4 sheet: the second on a new sheet")
        << Layout::Labels << Paper::A4 << 0 << 21 << 2 << 2;
    QTest::newRow("labels from the fifth of a Letter sheet: 26 fill it")
        << Layout::Labels << Paper::A4 << 1 << 5 << 26 << 1;
    QTest::newRow("labels from the fifth of a Letter sheet: 27 do not")
        << Layout::Labels << Paper::A4 << 1 << 5 << 27 << 2;
}

void TestPageLayout::pagesHoldTheContactsInOrder() {
    QFETCH(Layout, layout);
    QFETCH(Paper, paper);
    QFETCH(int, sheet);
    QFETCH(int, firstLabel);
    QFETCH(int, count);
    QFETCH(int, pages);
    const print::PageSet set = print::LayOutPages(
        NumberedJob(count, layout, paper, sheet, firstLabel), CharacterMeasure());
    QCOMPARE(set.pages.size(), pages);
    const Paper expectedPaper = layout == Layout::Labels ? print::LabelSheets[sheet].paper : paper;
    QCOMPARE(set.paper, print::PaperSize(expectedPaper));

    QList<int> printed;
    for (const print::Page& page : set.pages) {
        QVERIFY(!page.contacts.isEmpty());
        printed += page.contacts;
        for (const print::PlacedText& text : page.texts)
            QVERIFY(contains(QRectF(QPointF(), set.paper), text.box));
        // A card stands whole between the head and the foot of its page.
        for (const QRectF& frame : page.frames)
            QVERIFY2(contains(bodyOf(set.paper), frame),
                     qPrintable(QStringLiteral("a card at %1 mm to %2 mm")
                                    .arg(frame.top())
                                    .arg(frame.bottom())));
        if (layout == Layout::Cards)
            QCOMPARE(page.frames.size(), page.contacts.size());
    }
    QList<int> all(count);
    std::iota(all.begin(), all.end(), 0);
    QCOMPARE(printed, all);
}

void TestPageLayout::labelsStandOnTheSheet_data() {
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("place");
    QTest::addColumn<QRectF>("label"); // millimetres, as the sheet's maker gives them
    constexpr double In = 25.4;
    QTest::newRow("A4, the first label") << 0 << 1 << QRectF(7.2, 15.1, 63.5, 38.1);
    QTest::newRow("A4, the third label, end of the first row")
        << 0 << 3 << QRectF(7.2 + 2 * 66.0, 15.1, 63.5, 38.1);
    QTest::newRow("A4, the fourth label, start of the second row")
        << 0 << 4 << QRectF(7.2, 15.1 + 38.1, 63.5, 38.1);
    QTest::newRow("A4, the last label")
        << 0 << 21 << QRectF(7.2 + 2 * 66.0, 15.1 + 6 * 38.1, 63.5, 38.1);
    QTest::newRow("Letter, the first label")
        << 1 << 1 << QRectF(0.19 * In, 0.5 * In, 2.625 * In, 1 * In);
    QTest::newRow("Letter, the middle of the fifth row")
        << 1 << 14 << QRectF((0.19 + 2.75) * In, 4.5 * In, 2.625 * In, 1 * In);
    QTest::newRow("Letter, the last label")
        << 1 << 30 << QRectF((0.19 + 2 * 2.75) * In, 9.5 * In, 2.625 * In, 1 * In);
}

void TestPageLayout::labelsStandOnTheSheet() {
    QFETCH(int, sheet);
    QFETCH(int, place);
    QFETCH(QRectF, label);
    // One contact on the label chosen as the first to use.
    const print::PageSet set = print::LayOutPages(
        NumberedJob(1, Layout::Labels, Paper::A4, sheet, place), CharacterMeasure());
    QCOMPARE(set.pages.size(), 1);
    const QList<print::PlacedText>& texts = set.pages[0].texts;
    QCOMPARE(texts.size(), 4); // name, contact person, two street address lines
    QCOMPARE(texts[0].text, QStringLiteral("Contact N001"));
    QRectF lines;
    for (const print::PlacedText& text : texts) {
        QVERIFY(contains(label, text.box));
        QCOMPARE(text.box.left(), label.left() + 3);
        lines = lines.united(text.box);
    }
    // The lines stand in the middle of the label's height.
    QVERIFY(qAbs(lines.center().y() - label.center().y()) < 1e-6);
}

void TestPageLayout::aCardTallerThanAPageEndsInAnEllipsis() {
    print::PrintJob job = NumberedJob(3, Layout::Cards, Paper::A4);
    book::ContactDetails details;
    QStringList note;
    for (int line = 1; line <= 200; ++line)
        note.append(QStringLiteral("line %1").arg(line));
    details.note = note.join(QLatin1Char('\n'));
    job.contacts[1].setDetails(details);
    const print::PageSet set = print::LayOutPages(job, CharacterMeasure());
    // The long card takes the second column; the card after it the first column of a new page.
    QCOMPARE(set.pages.size(), 2);
    QCOMPARE(set.pages[0].contacts, QList<int>({0, 1}));
    QCOMPARE(set.pages[1].contacts, QList<int>({2}));
    const QRectF frame = set.pages[0].frames[1];
    QVERIFY(contains(bodyOf(set.paper), frame));
    QVERIFY(frame.height() > bodyOf(set.paper).height() - 5);
    QStringList texts;
    for (const print::PlacedText& text : set.pages[0].texts) {
        if (contains(frame, text.box))
            texts.append(text.text);
    }
    QCOMPARE(texts.last(), QString(QChar(0x2026)));
    QVERIFY(texts.contains(QStringLiteral("line 1")));
    QVERIFY(!texts.contains(QStringLiteral("line 200")));
}

void TestPageLayout::cardsShowFieldsAndDetails() {
    book::ContactRecord contact;
    contact.setField(book::Name, QStringLiteral("Ada"));
    contact.setField(book::Address2, QStringLiteral("London")); // the first line left empty
    contact.setField(book::Address3, QStringLiteral("England"));
    contact.setField(book::Products2, QStringLiteral("engines"));
    book::ContactDetails details;
    details.phones = {{QStringLiteral("cell"), QStringLiteral("555 1815")}};
    details.addresses = {{{}, QStringLiteral("\n\n12 St James's Square\nLondon\n\nSW1\nUK")}};
    details.birthday = QDate(1815, 12, 10);
    details.uid = QStringLiteral("urn:uuid:ada");
    details.note = QStringLiteral("first\nsecond");
    contact.setDetails(details);
    QLocale::setDefault(QLocale::c());

    QList<std::pair<QString, QString>> lines;
    for (const print::CardLine& line : print::CardLines(contact))
        lines.append({line.caption, line.value});
    const QList<std::pair<QString, QString>> expected{
        {"Street Address", "London"},
        {"", "England"},
        {"Products", "engines"},
        {"Phone (cell)", "555 1815"},
        {"Address", "12 St James's Square, London, SW1, UK"},
        {"Birthday", QLocale::c().toString(QDate(1815, 12, 10), QLocale::ShortFormat)},
        {"Note", "first"},
        {"", "second"},
    };
    QCOMPARE(lines, expected);
    QCOMPARE(print::LabelLines(contact), QStringList({"Ada", "London", "England"}));
}

void TestPageLayout::textIsCutToItsWidth_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width"); // at 9 points: 1.8 mm a character
    QTest::addColumn<QString>("fitted");
    QTest::addColumn<QStringList>("wrapped");
    QTest::newRow("text that fits stays whole")
        << "Ada Lovelace" << 21.6 << "Ada Lovelace" << QStringList{"Ada Lovelace"};
    QTest::newRow("text one character too long")
        << "Ada Lovelace" << 19.8 << QStringLiteral("Ada Lovela\u2026")
        << QStringList{"Ada", "Lovelace"};
    QTest::newRow("a word longer than a line is broken inside")
        << "Honorificabilitudinitatibus" << 18.0 << QStringLiteral("Honorific\u2026")
        << QStringList{"Honorifica", "bilitudini", "tatibus"};
    QTest::newRow("empty text") << "" << 10.0 << "" << QStringList{""};
}

void TestPageLayout::textIsCutToItsWidth() {
    QFETCH(QString, text);
    QFETCH(double, width);
    QFETCH(QString, fitted);
    QFETCH(QStringList, wrapped);
    const CharacterMeasure measure;
    const print::TextStyle style{9, false};
    QCOMPARE(print::FitToWidth(text, width, style, measure), fitted);
    QCOMPARE(print::WrapToWidth(text, width, style, measure), wrapped);
}

void TestPageLayout::sheetsAreNamedByPaperCountAndSize() {
    QLocale::setDefault(QLocale::c());
    QCOMPARE(print::SheetName(print::LabelSheets[0]), QStringLiteral("A4, 3 x 7, 63.5 x 38.1 mm"));
    QCOMPARE(print::SheetName(print::LabelSheets[1]),
             QStringLiteral("Letter, 3 x 10, 2.625 x 1 in"));
    // Numbers in the locale's form.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(print::SheetName(print::LabelSheets[0]), QStringLiteral("A4, 3 x 7, 63,5 x 38,1 mm"));
    QLocale::setDefault(QLocale::c());
}

void TestPageLayout::thePaperFollowsTheLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Paper>("paper");
    QTest::newRow("the United States use Letter")
        << QLocale(QLocale::English, QLocale::UnitedStates) << Paper::Letter;
    QTest::newRow("Germany uses A4") << QLocale(QLocale::German, QLocale::Germany) << Paper::A4;
    QTest::newRow("Britain uses A4, though imperial")
        << QLocale(QLocale::English, QLocale::UnitedKingdom) << Paper::A4;
    QTest::newRow("the C locale uses A4") << QLocale::c() << Paper::A4;
}

void TestPageLayout::thePaperFollowsTheLocale() {
    QFETCH(QLocale, locale);
    QFETCH(Paper, paper);
    QLocale::setDefault(locale);
    QCOMPARE(print::LocalePaper(), paper);
    QCOMPARE(print::LabelSheets[print::LocaleSheet()].paper, paper);
    QLocale::setDefault(QLocale::c());
}

QTEST_GUILESS_MAIN(TestPageLayout)
#include "test_page_layout.moc"
