// SPDX-License-Identifier: GPL-3.0-or-later
// The printed pages as a PDF, read back with poppler-utils as a reader of the paper would read
// them: every contact on its page and whole there, the labels where the sheet has them; and the
// print dialog that chooses them.

#include "print/page_painter.h"
#include "print/print_dialog.h"
#include "print_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using print::Layout;
using print::Paper;

namespace {

constexpr double PointsPerMm = 72 / 25.4;

struct Word {
    QRectF box; // millimetres from the page's top left corner
    QString text;
};

// The words of every page, read with pdftotext -bbox: a page of words each.
QList<QList<Word>> wordsOfPages(const QString& pdf) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
    tool.waitForFinished(60000);
    const QString html = QString::fromUtf8(tool.readAllStandardOutput());
    QList<QList<Word>> pages;
    static const QRegularExpression element(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto match = element.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        if (found.captured(0) == QLatin1String("<page ")) {
            pages.append(QList<Word>());
            continue;
        }
        const QPointF topLeft(found.captured(1).toDouble(), found.captured(2).toDouble());
        const QPointF bottomRight(found.captured(3).toDouble(), found.captured(4).toDouble());
        pages.last().append(
            {QRectF(topLeft / PointsPerMm, bottomRight / PointsPerMm), found.captured(5)});
    }
    return pages;
}

// The text of every page as pdftotext -layout gives it; pages end in a form feed.
QStringList textOfPages(const QString& pdf) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
    tool.waitForFinished(60000);
    QStringList pages = QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QString pdfInfo(const QString& pdf, const QString& field) {
    QProcess tool;
    tool.start(QStringLiteral("pdfinfo"), {pdf});
    tool.waitForFinished(60000);
    const QString info = QString::fromUtf8(tool.readAllStandardOutput());
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

QString number(int contact) {
    return QStringLiteral("%1").arg(contact, 3, 10, QLatin1Char('0'));
}

} // namespace

class TestPrintedPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyContactStandsWholeOnItsPage_data();
    void everyContactStandsWholeOnItsPage();
    void labelsPrintWhereTheSheetHasThem_data();
    void labelsPrintWhereTheSheetHasThem();
    void theDialogPreviewsTheChosenPages();
    void theDialogAsksForThePdfWithItsChoice();

private:
    // The job's PDF, written into the test's folder.
    QString writePdf(const print::PrintJob& job);

    QTemporaryDir folder;
    int written = 0;
};

void TestPrintedPages::initTestCase() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("poppler-utils is not installed (./test installs it)");
    QVERIFY(folder.isValid());
    QLocale::setDefault(QLocale::c());
}

QString TestPrintedPages::writePdf(const print::PrintJob& job) {
    const book::Made<QByteArray> pdf = print::PdfOfJob(job);
    if (!pdf)
        return {};
    const QString path = folder.filePath(QStringLiteral("pages%1.pdf").arg(++written));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf.value) != pdf.value.size())
        return {};
    return path;
}

void TestPrintedPages::everyContactStandsWholeOnItsPage_data() {
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<Paper>("paper");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("pageSize"); // as pdfinfo names it
    for (const auto& [count, pages] :
         {std::pair{1, 1}, {21, 1}, {22, 1}, {30, 1}, {31, 1}, {500, 11}})
        QTest::addRow("phone list of %d on A4", count)
            << Layout::PhoneList << Paper::A4 << 0 << count << pages << "(A4)";
    QTest::newRow("phone list of 500 on Letter")
        << Layout::PhoneList << Paper::Letter << 0 << 500 << 12 << "(letter)";
    for (const auto& [count, pages] :
         {std::pair{1, 1}, {21, 2}, {22, 2}, {30, 3}, {31, 3}, {500, 42}})
        QTest::addRow("cards of %d on Letter", count)
            << Layout::Cards << Paper::Letter << 0 << count << pages << "(letter)";
    for (const auto& [count, pages] :
         {std::pair{1, 1}, {21, 1}, {22, 2}, {30, 2}, {31, 2}, {500, 24}})
        QTest::addRow("labels for %d on A4 sheets", count)
            << Layout::Labels << Paper::Letter << 0 << count << pages << "(A4)";
    for (const auto& [count, pages] : {std::pair{1, 1}, {30, 1}, {31, 2}, {500, 17}})
        QTest::addRow("labels for %d on Letter sheets", count)
            << Layout::Labels << Paper::A4 << 1 << count << pages << "(letter)";
}

void TestPrintedPages::everyContactStandsWholeOnItsPage() {
    QFETCH(Layout, layout);
    QFETCH(Paper, paper);
    QFETCH(int, sheet);
    QFETCH(int, count);
    QFETCH(int, pages);
    QFETCH(QString, pageSize);
    const QString pdf = writePdf(NumberedJob(count, layout, paper, sheet));
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")).toInt(), pages);
    QVERIFY2(pdfInfo(pdf, QStringLiteral("Page size")).endsWith(pageSize),
             qPrintable(pdfInfo(pdf, QStringLiteral("Page size"))));

    const QStringList text = textOfPages(pdf);
    QCOMPARE(text.size(), pages);
    // What of a contact each layout prints; all of it on one page, in the list's order.
    QStringList marks{QStringLiteral("N"), QStringLiteral("V"), QStringLiteral("mail")};
    if (layout != Layout::PhoneList)
        marks = QStringList{QStringLiteral("N"), QStringLiteral("P"), QStringLiteral("T")};
    if (layout == Layout::Cards)
        marks += {QStringLiteral("V"), QStringLiteral("mail")};
    int page = 0;
    for (int contact = 1; contact <= count; ++contact) {
        const QString name = QStringLiteral("N") + number(contact);
        while (page < text.size() && !text[page].contains(name))
            ++page;
        QVERIFY2(page < text.size(), qPrintable(name + " is not printed, or not in order"));
        for (const QString& mark : marks)
            QVERIFY2(text[page].contains(mark + number(contact)),
                     qPrintable(QStringLiteral("%1 of contact %2 is not on page %3 with its name")
                                    .arg(mark)
                                    .arg(contact)
                                    .arg(page + 1)));
        if (layout == Layout::PhoneList) {
            // One line a contact: the name, the number and the e-mail address in columns.
            const QRegularExpression row(
                QStringLiteral("Contact N%1 +555 V%1 +mail%1@example.org").arg(number(contact)));
            QVERIFY2(text[page].contains(row), qPrintable(text[page].left(2000)));
        }
    }
    // The lists carry the slot's name, the date and their page numbers; labels nothing else.
    for (int index = 0; index < text.size(); ++index) {
        const bool headed = layout != Layout::Labels;
        QCOMPARE(text[index].contains(QStringLiteral("Clients")), headed);
        QCOMPARE(text[index].contains(QStringLiteral("2026")), headed);
        QCOMPARE(text[index].contains(QStringLiteral("Page %1 of %2").arg(index + 1).arg(pages)),
                 headed);
    }
}

void TestPrintedPages::labelsPrintWhereTheSheetHasThem_data() {
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("firstLabel");
    QTest::addColumn<int>("count");
    QTest::newRow("a full A4 sheet") << 0 << 1 << 21;
    QTest::newRow("a full Letter sheet") << 1 << 1 << 30;
    QTest::newRow("an A4 sheet from its eighth label on, and a second sheet") << 0 << 8 << 16;
    QTest::newRow("a Letter sheet from its last label on") << 1 << 30 << 2;
}

void TestPrintedPages::labelsPrintWhereTheSheetHasThem() {
    QFETCH(int, sheet);
    QFETCH(int, firstLabel);
    QFETCH(int, count);
    const QString pdf = writePdf(NumberedJob(count, Layout::Labels, Paper::A4, sheet, firstLabel));
    QVERIFY(!pdf.isEmpty());
    const QList<QList<Word>> pages = wordsOfPages(pdf);
    // The sheets as their makers measure them, in millimetres.
    struct Sheet {
        int columns, rows;
        double labelWidth, labelHeight, left, top, columnPitch, rowPitch;
    };
    constexpr double In = 25.4;
    const Sheet labels = sheet == 0
                             ? Sheet{3, 7, 63.5, 38.1, 7.2, 15.1, 66.0, 38.1}
                             : Sheet{3, 10, 2.625 * In, In, 0.19 * In, 0.5 * In, 2.75 * In, In};
    const int perSheet = labels.columns * labels.rows;
    QCOMPARE(pages.size(), (firstLabel - 1 + count + perSheet - 1) / perSheet);
    constexpr double Tolerance = 1; // millimetre
    for (int contact = 1; contact <= count; ++contact) {
        const int place = (firstLabel - 1 + contact - 1) % perSheet;
        const QList<Word>& words = pages[(firstLabel - 1 + contact - 1) / perSheet];
        const QRectF label(labels.left + (place % labels.columns) * labels.columnPitch,
                           labels.top + (place / labels.columns) * labels.rowPitch,
                           labels.labelWidth, labels.labelHeight);
        QRectF lines;
        QString firstWord;
        for (int index = 0; index < words.size(); ++index) {
            const QString& text = words[index].text;
            if (!text.endsWith(number(contact)) || text.size() != 4)
                continue;
            // The words that name this contact (N007, P007, T007) and the word before each.
            lines = lines.united(words[index].box).united(words[index - 1].box);
            if (text.startsWith(QLatin1Char('N')))
                firstWord = words[index - 1].text + QLatin1Char('@') +
                            QString::number(words[index - 1].box.left() - label.left(), 'f', 2);
        }
        const QString where = QStringLiteral("contact %1 at %2 mm, %3 mm; its label at %4, %5")
                                  .arg(contact)
                                  .arg(lines.left())
                                  .arg(lines.top())
                                  .arg(label.left())
                                  .arg(label.top());
        QVERIFY2(!lines.isEmpty(), qPrintable(where));
        QVERIFY2(label.contains(lines), qPrintable(where));
        // The lines start 3 mm in from the label's left edge and stand in its middle.
        QVERIFY2(qAbs(lines.left() - (label.left() + 3)) <= Tolerance, qPrintable(where));
        QVERIFY2(qAbs(lines.center().y() - label.center().y()) <= Tolerance, qPrintable(where));
        QVERIFY2(firstWord.startsWith(QStringLiteral("Contact@")), qPrintable(firstWord));
    }
}

void TestPrintedPages::theDialogPreviewsTheChosenPages() {
    PrintDialog dialog(NumberedJob(30, Layout::PhoneList, Paper::A4, 0));
    dialog.show();
    QCOMPARE(dialog.Combo_Sheet->count(), 2);
    QCOMPARE(dialog.Combo_Sheet->itemText(0), QStringLiteral("A4, 3 x 7, 63.5 x 38.1 mm"));
    QCOMPARE(dialog.Combo_Sheet->itemText(1), QStringLiteral("Letter, 3 x 10, 2.625 x 1 in"));
    // The sheet and the first label are choices of the labels only.
    QVERIFY(!dialog.Combo_Sheet->isEnabled());
    QVERIFY(!dialog.Spin_FirstLabel->isEnabled());
    QTRY_COMPARE(dialog.previewPageCount(), 1);
    QCOMPARE(dialog.Label_Pages->text(), QStringLiteral("Pages: 1"));

    dialog.Combo_Layout->setCurrentIndex(dialog.Combo_Layout->findText(QStringLiteral("Cards")));
    QTRY_COMPARE(dialog.previewPageCount(), 3);
    QCOMPARE(dialog.Label_Pages->text(), QStringLiteral("Pages: 3"));

    dialog.Combo_Layout->setCurrentIndex(
        dialog.Combo_Layout->findText(QStringLiteral("Address labels")));
    QVERIFY(dialog.Combo_Sheet->isEnabled());
    QVERIFY(dialog.Spin_FirstLabel->isEnabled());
    QCOMPARE(dialog.Spin_FirstLabel->maximum(), 21);
    QTRY_COMPARE(dialog.previewPageCount(), 2);
    dialog.Combo_Sheet->setCurrentIndex(1);
    QCOMPARE(dialog.Spin_FirstLabel->maximum(), 30);
    QTRY_COMPARE(dialog.previewPageCount(), 1);
    dialog.Spin_FirstLabel->setValue(30);
    QTRY_COMPARE(dialog.previewPageCount(), 2);
    // A first label past the smaller sheet's last is that sheet's last: 20 labels used of the
    // first sheet, 21 and 9 on the next two.
    dialog.Combo_Sheet->setCurrentIndex(0);
    QCOMPARE(dialog.Spin_FirstLabel->value(), 21);
    QTRY_COMPARE(dialog.previewPageCount(), 3);
}

void TestPrintedPages::theDialogAsksForThePdfWithItsChoice() {
    PrintDialog dialog(NumberedJob(3, Layout::Cards, Paper::Letter, 1, 4));
    dialog.show();
    QCOMPARE(dialog.Combo_Layout->currentText(), QStringLiteral("Cards"));
    dialog.Combo_Layout->setCurrentIndex(
        dialog.Combo_Layout->findText(QStringLiteral("Address labels")));
    QCOMPARE(dialog.Combo_Sheet->currentIndex(), 1);
    QCOMPARE(dialog.Spin_FirstLabel->value(), 4);
    auto* pdf = dialog.findChild<QPushButton*>(QStringLiteral("But_ExportPdf"));
    QVERIFY(pdf);
    QTest::mouseClick(pdf, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.outcome().step, print::PrintOutcome::Step::ExportPdf);
    QCOMPARE(dialog.outcome().choice.layout, Layout::Labels);
    QCOMPARE(dialog.outcome().choice.sheet, 1);
    QCOMPARE(dialog.outcome().choice.firstLabel, 4);
}

QTEST_MAIN(TestPrintedPages)
#include "test_printed_pages.moc"
