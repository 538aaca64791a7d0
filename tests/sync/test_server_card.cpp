// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/server_card.h"

#include <QtTest>

using namespace cardsync;

namespace {

// A card as a server holds it, with what the eleven fields do not take: a second number, a
// note after the two Products lines, a department, a property no box shows.
const QByteArray LastSeen = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:rich-1\r\nFN:Rita Rich\r\n"
                            "ORG:Acme;Sales\r\nTEL;TYPE=VOICE:111\r\nTEL;TYPE=CELL:333\r\n"
                            "NOTE:first\\nsecond\\nthe note\r\nNICKNAME:Ri\r\n"
                            "X-CUSTOM;X-WHO=me:kept\\, as it came\r\nEND:VCARD\r\n";

QStringList linesOf(const QByteArray& card) {
    return QString::fromUtf8(card).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

} // namespace

class TestServerCard : public QObject {
    Q_OBJECT

private slots:
    void anEditIsPatchedIntoTheCardKindByKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("gone");
        QTest::addColumn<QStringList>("added");
        QTest::newRow("a number changed replaces the numbers only")
            << "phones" << QStringList{"TEL;TYPE=VOICE:111", "TEL;TYPE=CELL:333"}
            << QStringList{"TEL;TYPE=VOICE;TYPE=pref:111", "TEL;TYPE=cell:444"};
        QTest::newRow("a note changed keeps the Products lines before it")
            << "note" << QStringList{"NOTE:first\\nsecond\\nthe note"}
            << QStringList{"NOTE:first\\nsecond\\nanother note"};
        QTest::newRow("a department removed keeps the company")
            << "department" << QStringList{"ORG:Acme;Sales"} << QStringList{"ORG:Acme"};
        QTest::newRow("a birthday added is added")
            << "birthday" << QStringList{} << QStringList{"BDAY:1980-04-01"};
        QTest::newRow("a nickname removed is removed")
            << "nickname" << QStringList{"NICKNAME:Ri"} << QStringList{};
    }
    void anEditIsPatchedIntoTheCardKindByKind() {
        QFETCH(QString, kind);
        QFETCH(QStringList, gone);
        QFETCH(QStringList, added);
        const ReadCard seen = ReadServerCard(LastSeen);
        QVERIFY(seen.ok);
        PlannedContact contact;
        contact.step = Step::SendChange;
        contact.uid = seen.uid;
        contact.serverCard = LastSeen;
        contact.mine = contact.serverFields = seen.fields;
        contact.serverDetails = seen.details;
        contact.mineDetails = seen.details;
        book::ContactDetails& mine = contact.mineDetails;
        if (kind == QLatin1String("phones"))
            mine.phones = {{QStringLiteral("cell"), QStringLiteral("444")}};
        else if (kind == QLatin1String("note"))
            mine.note = QStringLiteral("another note");
        else if (kind == QLatin1String("department"))
            mine.department.clear();
        else if (kind == QLatin1String("birthday"))
            mine.birthday = QDate(1980, 4, 1);
        else if (kind == QLatin1String("nickname"))
            mine.nickname.clear();

        const CardToSend sent = CardForContact(contact);
        QCOMPARE(sent.uid, QStringLiteral("rich-1"));
        QStringList expected = linesOf(LastSeen);
        for (const QString& line : gone)
            expected.removeAll(line);
        expected.removeAll(QStringLiteral("END:VCARD"));
        QStringList lines = linesOf(sent.vcard);
        lines.removeAll(QStringLiteral("END:VCARD"));
        for (const QString& line : added)
            QVERIFY2(lines.removeAll(line) == 1, qPrintable(lines.join(QLatin1Char('|'))));
        QCOMPARE(lines, expected);
        const ReadCard back = ReadServerCard(sent.vcard);
        QCOMPARE(back.fields, seen.fields);
        QCOMPARE(back.details, mine);
    }
};

QTEST_GUILESS_MAIN(TestServerCard)
#include "test_server_card.moc"
