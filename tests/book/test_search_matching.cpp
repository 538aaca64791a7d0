// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/search_matching.h"

#include <QTest>

using namespace book;

class TestSearchMatching : public QObject {
    Q_OBJECT

private slots:
    void typedTextFindsTheFieldThatHoldsIt_data();
    void typedTextFindsTheFieldThatHoldsIt();
};

void TestSearchMatching::typedTextFindsTheFieldThatHoldsIt_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");

    // Upper-casing "ß" the Unicode way gives "SS", which no field holding "ß" contains.
    QTest::newRow("a street typed in small letters finds it with its sharp s")
        << "straße" << QStringList{"Berger", "Adler"};
    QTest::newRow("a capitalised street finds it in capitals with its sharp s")
        << "Straße" << QStringList{"Berger", "Adler"};
    QTest::newRow("a double s does not find a sharp s") << "hauptSTRASSE" << QStringList{};
    QTest::newRow("a small umlaut finds its capital") << "ringwüg" << QStringList{"Carl"};
    QTest::newRow("a text in no field finds nothing") << "Bahnhof" << QStringList{};
    QTest::newRow("small Greek letters find their capitals") << "οδόσ ερμού" << QStringList{"Dora"};
    // A letter beyond the basic plane is two units in a text; they fold together.
    QTest::newRow("a small letter of two units finds its capital")
        << QString::fromUtf8("\xF0\x90\x90\xA8\xF0\x90\x90\xA9") << QStringList{"Emil"};
    QTest::newRow("the start of a field finds it") << "HAUPTS" << QStringList{"Berger"};
    QTest::newRow("the last letters of a field find it") << "tRAßE 12" << QStringList{"Adler"};
    QTest::newRow("a text longer than the field that begins with it finds nothing")
        << "Hauptstraße 5 und 6" << QStringList{};
    QTest::newRow("an empty text finds every record whose group holds something")
        << "" << QStringList{"Berger", "Adler", "Carl", "Dora", "Emil"};
}

void TestSearchMatching::typedTextFindsTheFieldThatHoldsIt() {
    QFETCH(QString, typed);
    QFETCH(QStringList, found);

    ContactTable table;
    table.setField(1, Name, QStringLiteral("Berger"));
    table.setField(1, Address1, QStringLiteral("Hauptstraße 5"));
    table.setField(2, Name, QStringLiteral("Adler"));
    table.setField(2, Address2, QStringLiteral("LINDENSTRAßE 12"));
    table.setField(3, Name, QStringLiteral("Carl"));
    table.setField(3, Address1, QStringLiteral("RINGWÜG 2"));
    table.setField(4, Name, QStringLiteral("Dora"));
    table.setField(4, Address1, QStringLiteral("ΟΔΌΣ ΕΡΜΟΎ 8"));
    table.setField(5, Name, QStringLiteral("Emil"));
    // Two capital letters beyond the basic plane (Deseret), then a street.
    table.setField(5, Address1, QString::fromUtf8("\xF0\x90\x90\x80\xF0\x90\x90\x81 Lane 4"));

    SearchGroups groups{};
    groups[AddressGroup] = true;
    QCOMPARE(table.NamesOf(SearchRecords(table, SearchTextFrom(typed), groups)), found);
}

QTEST_GUILESS_MAIN(TestSearchMatching)
#include "test_search_matching.moc"
