// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/card_mapping.h"
#include "interchange/csv_contacts.h"
#include "interchange/csv_table.h"
#include "interchange/import_source.h"
#include "interchange_fixture.h"

#include <QBuffer>

// Reading CSV files of the address books people export from, and writing our own.

Q_DECLARE_METATYPE(interchange::CsvDialect)

class TestCsv : public QObject {
    Q_OBJECT

private slots:
    void mapsDialects_data();
    void mapsDialects();
    void splitsCells_data();
    void splitsCells();
    void splitsCellsWhereverTheScanMeetsThem_data();
    void splitsCellsWhereverTheScanMeetsThem();
    void aRowReadForItsFirstCellsKeepsTheRest_data();
    void aRowReadForItsFirstCellsKeepsTheRest();
    void namesTheLineOfAnUnclosedQuote();
    void readsRowsWhereverTheTextIsCut_data();
    void readsRowsWhereverTheTextIsCut();
    void refusesWhatIsNoTable_data();
    void refusesWhatIsNoTable();
    void guessesColumnsOfOwnAndLabelledHeaders();
    void ownExportReadsBackTheSameFields();
    void lineBreaksInCellsBecomeCommas();
    void aRowPassedOverIsNamedAsItsCard_data();
    void aRowPassedOverIsNamedAsItsCard();
    void columnsNoFieldTakesStayWithTheContact_data();
    void columnsNoFieldTakesStayWithTheContact();
};

void TestCsv::mapsDialects_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("row");
    QTest::addColumn<interchange::CsvDialect>("dialect");
    QTest::addColumn<QList<int>>("columns"); // chosen by the user, for a header we do not know
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("leftOut");
    using interchange::CsvDialect;

    QTest::newRow("current Google: labels, joined values, a multi-line address and note")
        << "google_csv_current.csv" << 0 << CsvDialect::Known << QList<int>{}
        << fields11({"Grace Hopper", "", "555-0200", "555-0202", "", "12 Elm St, Apt 3",
                     "Arlington, VA 22201", "USA", "Compilers", "Navy", "grace@example.com"})
        << QStringList{"extra numbers"};
    QTest::newRow("current Google: a company with a website and no e-mail")
        << "google_csv_current.csv" << 1 << CsvDialect::Known << QList<int>{}
        << fields11(
               {"Initech", "", "555-0210", "", "", "", "", "", "", "", "https://initech.example"})
        << QStringList{};
    QTest::newRow("older Google: the primary e-mail marked, a data line, a formatted address")
        << "google_csv_old.csv" << 0 << CsvDialect::Known << QList<int>{}
        << fields11({"Bletchley", "Alan Turing", "555-0300", "", "555-0301", "Bletchley Park",
                     "Milton Keynes", "", "", "", "turing@example.net"})
        << QStringList{"extra e-mail and web addresses", "birthdays and anniversaries",
                       "job titles"};
    QTest::newRow("Outlook desktop: business numbers first, ISDN as data, filler values ignored")
        << "outlook_desktop.csv" << 0 << CsvDialect::Known << QList<int>{}
        << fields11({"Contoso Ltd", "Mr. John Smith", "555-0400", "555-0401", "555-0403",
                     "1 Main St", "Redmond, WA 98052", "United States", "Office furniture", "",
                     "john@contoso.example"})
        << QStringList{"extra numbers", "extra e-mail and web addresses"};
    QTest::newRow("Outlook on the web: mobile before home, never the assistant's number")
        << "outlook_web.csv" << 0 << CsvDialect::Known << QList<int>{}
        << fields11({"Ada Lovelace", "", "555-0501", "", "", "5 Analytical Row", "London W1 1AA",
                     "United Kingdom", "", "", "ada@example.com"})
        << QStringList{"extra numbers", "birthdays and anniversaries"};
    QTest::newRow("Thunderbird: primary e-mail, work phone, a trailing empty column")
        << "thunderbird.csv" << 0 << CsvDialect::Known << QList<int>{}
        << fields11({"Kernel Co", "Linus Tee", "555-0600", "555-0602", "", "7 Kernel Way",
                     "Portland, OR 97201", "USA", "Operating systems", "", "linus@example.org"})
        << QStringList{"extra e-mail and web addresses", "extra numbers"};
    QTest::newRow("our own export, field by field")
        << "dexmoor_export.csv" << 2 << CsvDialect::Own << QList<int>{}
        << fields11({"Baker, Smith & Co", "Bea \"Bee\" Baker", "555-0702", "555-0703", "555-0704",
                     "3 Road", "Town", "Land", "Bread", "Cakes", "https://baker.example"})
        << QStringList{};
    QTest::newRow("our own header separated by tabs")
        << "own_header_tab_separated.csv" << 0 << CsvDialect::Own << QList<int>{}
        << fields11({"Baker, Smith & Co", "Bea \"Bee\" Baker", "555-0702", "555-0703", "555-0704",
                     "3 Road", "Town", "Land", "Bread", "Cakes", "https://baker.example"})
        << QStringList{};
    QTest::newRow("a header we do not know, in Windows-1252 with semicolons, read as chosen")
        << "unknown_header_semicolon.csv" << 0 << CsvDialect::Unknown
        << QList<int>{0, 1, 2, -1, -1, 3, -1, -1, 4, -1, -1}
        << fields11({"Bäckerei Müller", "Hans", "0711 555", "", "", "Hauptstr. 1", "", "",
                     "Brötchen; Kuchen"})
        << QStringList{};
}

void TestCsv::mapsDialects() {
    QFETCH(QString, file);
    QFETCH(int, row);
    QFETCH(interchange::CsvDialect, dialect);
    QFETCH(QList<int>, columns);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, leftOut);

    QBuffer buffer;
    buffer.setData(fixtureBytes(file));
    const book::Made<interchange::CsvTable> read = interchange::ReadCsv(buffer);
    QVERIFY2(read.result.ok, qPrintable(read.result.reason));
    QCOMPARE(interchange::DetectCsvDialect(read.value.header), dialect);
    interchange::ColumnChoice chosen;
    chosen.fill(-1);
    for (int i = 0; i < columns.size(); ++i)
        chosen[i] = columns[i];
    const QList<interchange::FoundContact> contacts =
        interchange::ContactsFromCsv(read.value, chosen);
    QVERIFY(row < contacts.size());
    QCOMPARE(fieldsOf(contacts[row].record), fields);
    QCOMPARE(contacts[row].leftOut, leftOut);
}

void TestCsv::splitsCells_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::newRow("quoted delimiters, doubled quotes and a line break inside a cell")
        << QByteArray("A,B\r\n\"x, y\",\"say \"\"hi\"\"\"\r\n\"two\r\nlines\",z\r\n")
        << QStringList{"A", "B"}
        << QList<QStringList>{{"x, y", "say \"hi\""}, {"two\r\nlines", "z"}};
    QTest::newRow("semicolons, LF line ends, no line end at the end")
        << QByteArray("A;B;C\nx,1;y;z\n\n;;\nlast;;") << QStringList{"A", "B", "C"}
        << QList<QStringList>{{"x,1", "y", "z"}, {"last", "", ""}};
    QTest::newRow("tabs and lone CR line ends")
        << QByteArray("A\tB\rx\ty\r") << QStringList{"A", "B"} << QList<QStringList>{{"x", "y"}};
    QTest::newRow("a trailing empty column and blanks around header names")
        << QByteArray(" A , B ,\r\n1,2,\r\n") << QStringList{"A", "B"}
        << QList<QStringList>{{"1", "2", ""}};
    QTest::newRow("a quote inside an unquoted cell stays")
        << QByteArray("A\r\n5\" disk\r\n") << QStringList{"A"} << QList<QStringList>{{"5\" disk"}};
    QTest::newRow("a file that is not UTF-8 throughout is Windows-1252 in every cell")
        << QByteArray("A,B\r\n\xC3\xBC,\x80\xFC\r\n") << QStringList{"A", "B"}
        << QList<QStringList>{{"\u00C3\u00BC", "\u20AC\u00FC"}};
}

void TestCsv::splitsCells() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, header);
    QFETCH(QList<QStringList>, rows);
    const auto read = interchange::ReadCsv(text);
    QVERIFY2(read.result.ok, qPrintable(read.result.reason));
    QCOMPARE(read.value.header, header);
    QCOMPARE(read.value.rows, rows);
}

void TestCsv::splitsCellsWhereverTheScanMeetsThem_data() {
    // The bytes are looked at in blocks: a cell of `lead` letters puts what follows at each
    // place of a block, its first byte, its last, and the bytes after the last whole block.
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QStringList>("cells");
    for (const int lead : {14, 15, 16, 17, 30, 31, 32, 33, 47, 63, 64, 65}) {
        const QByteArray letters(lead, 'x');
        const QString text = QString::fromLatin1(letters);
        QTest::newRow(
            qPrintable(QStringLiteral("a quoted delimiter and quote after %1 bytes").arg(lead)))
            << letters + ",\"a,\"\"b\"\"\",c\r\n"
            << QStringList{text, "a,\"b\"", "c"};
        QTest::newRow(qPrintable(QStringLiteral("letters of two and four bytes beside the "
                                                "delimiters after %1 bytes")
                                     .arg(lead)))
            << letters + "\xC3\xBC,\xF0\x9F\x98\x80,\xC3\xA9\r\n"
            << QStringList{text + "ü", "😀", "é"};
        QTest::newRow(qPrintable(QStringLiteral("a line break in a quoted cell and a quote "
                                                "in an unquoted one after %1 bytes")
                                     .arg(lead)))
            << "\"" + letters + "\r\n\",5\" disk,z\r\n"
            << QStringList{text + "\r\n", "5\" disk", "z"};
    }
}

void TestCsv::splitsCellsWhereverTheScanMeetsThem() {
    QFETCH(QByteArray, row);
    QFETCH(QStringList, cells);
    // Once with nothing after the row, once with a row after it.
    for (const QByteArray& after : {QByteArray(), QByteArray("last,,\r\n")}) {
        const auto read = interchange::ReadCsv("A,B,C\r\n" + row + after);
        QVERIFY2(read.result.ok, qPrintable(read.result.reason));
        QCOMPARE(read.value.rows.size(), after.isEmpty() ? 1 : 2);
        QCOMPARE(read.value.rows.first(), cells);
    }
}

void TestCsv::aRowReadForItsFirstCellsKeepsTheRest_data() {
    QTest::addColumn<QByteArray>("rows");
    QTest::newRow("quoted delimiters, doubled quotes and line breaks after the first cell")
        << QByteArray("a,\"x,y\",\"say \"\"hi\"\"\",\"two\r\nlines\"\r\nb,1,2,3\r\n");
    QTest::newRow("quotes inside unquoted cells and after a closing quote")
        << QByteArray("a,5\" disk,\"q\"x\"y,\"\"\r\nb,\"\",\",\"\n");
    QTest::newRow("an empty last cell, lone CR line ends, no line end at the end")
        << QByteArray("a,1,\rb,,\rc,\"\"\"\"");
    QTest::newRow("a first cell that is empty is read on")
        << QByteArray(",\"x\r\ny\",z\r\n,,\r\nd,e,f\r\n");
}

void TestCsv::aRowReadForItsFirstCellsKeepsTheRest() {
    // Read for its first cell, a row gives the cells it gives read whole, and the reading goes
    // on at the next row.
    QFETCH(QByteArray, rows);
    const QByteArray text = "A,B,C,D\r\n" + rows;
    const auto whole = interchange::ReadCsv(text);
    QVERIFY2(whole.result.ok, qPrintable(whole.result.reason));
    QList<QStringList> cut;
    QStringList beyond;
    const qsizetype firstCell = 1;
    const book::Result read = interchange::ForEachCsvRowView(
        interchange::TextFromBytes(text).value,
        [&](const QStringList&, const interchange::CsvRow& row) {
            beyond.append(row.text(row.size() - 1));
            cut.append(row.cells());
            return true;
        },
        nullptr, &firstCell);
    QVERIFY2(read.ok, qPrintable(read.reason));
    QCOMPARE(cut, whole.value.rows);
    QStringList lastCells;
    for (const QStringList& row : whole.value.rows)
        lastCells.append(row.last());
    QCOMPARE(beyond, lastCells);
}

void TestCsv::namesTheLineOfAnUnclosedQuote() {
    const QByteArray text("A,B\r\n1,\"2\n\"\r\n\"open,3\r\n4,5\r\n");
    const auto read = interchange::ReadCsv(text);
    QVERIFY(!read.result.ok);
    QCOMPARE(read.result.reason, QString("a quoted cell is never closed"));
    QCOMPARE(read.result.line, 4);
    // The same where the rows are read for their first cell alone, and the quote after it.
    const qsizetype firstCell = 1;
    const book::Result cut = interchange::ForEachCsvRowView(
        interchange::TextFromBytes(QByteArray("A,B\r\n1,\"2\n\"\r\nx,\"open,3\r\n4,5\r\n")).value,
        [](const QStringList&, const interchange::CsvRow&) { return true; }, nullptr, &firstCell);
    QVERIFY(!cut.ok);
    QCOMPARE(cut.reason, QString("a quoted cell is never closed"));
    QCOMPARE(cut.line, 4);
}

void TestCsv::readsRowsWhereverTheTextIsCut_data() {
    // A long file is decoded a mebibyte at a time: `rest` is cut after `cutAfter` bytes.
    QTest::addColumn<QByteArray>("rest");
    QTest::addColumn<int>("cutAfter");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<int>("failedLine"); // 0: read
    QTest::newRow("a doubled quote cut between its quotes")
        << QByteArray("\"x\"\"y\",z\r\n") << 3 << QStringList{"x\"y", "z"} << 0;
    QTest::newRow("a quote that closes a cell at the end of a part")
        << QByteArray("\"ab\",c\r\n") << 4 << QStringList{"ab", "c"} << 0;
    QTest::newRow("a letter of two bytes cut between them")
        << QByteArray("M\xC3\xBCller,z\r\n") << 2 << QStringList{"Müller", "z"} << 0;
    QTest::newRow("a CR LF cut between them counts one line")
        << QByteArray("a,b\r\n\"open\r\n") << 4 << QStringList{} << 4;
}

void TestCsv::readsRowsWhereverTheTextIsCut() {
    QFETCH(QByteArray, rest);
    QFETCH(int, cutAfter);
    QFETCH(QStringList, row);
    QFETCH(int, failedLine);
    const QByteArray header = "Name,Notes\r\n";
    const qsizetype padding = 1024 * 1024 - header.size() - 6 - cutAfter;
    const QByteArray text = header + "pad," + QByteArray(padding, 'p') + "\r\n" + rest;
    const auto read = interchange::ReadCsv(text);
    if (failedLine > 0) {
        QVERIFY(!read.result.ok);
        QCOMPARE(read.result.line, failedLine);
        return;
    }
    QVERIFY2(read.result.ok, qPrintable(read.result.reason));
    QCOMPARE(read.value.rows.size(), 2);
    QCOMPARE(read.value.rows[1], row);
}

void TestCsv::refusesWhatIsNoTable_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("an empty file") << QByteArray() << "it holds no header line";
    QTest::newRow("blank lines only") << QByteArray("\r\n\r\n") << "it holds no header line";
    QTest::newRow("a binary file") << QByteArray("PK\x03\x04\0\0", 6) << "it is not a text file";
}

void TestCsv::refusesWhatIsNoTable() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const auto read = interchange::ReadCsv(bytes);
    QVERIFY(!read.result.ok);
    QCOMPARE(read.result.reason, reason);
}

void TestCsv::guessesColumnsOfOwnAndLabelledHeaders() {
    const interchange::ColumnChoice columns =
        interchange::GuessColumns({"Internet Address", "x", "voice #", "NAME"});
    QCOMPARE(columns[book::Name - 1], 3);
    QCOMPARE(columns[book::Voice - 1], 2);
    QCOMPARE(columns[book::Internet - 1], 0);
    QCOMPARE(columns[book::Fax - 1], -1);
    QCOMPARE(interchange::DetectCsvDialect({"Internet Address", "x", "voice #", "NAME"}),
             interchange::CsvDialect::Known);
    QCOMPARE(interchange::DetectCsvDialect({"Firma", "Telefon"}), interchange::CsvDialect::Unknown);
}

void TestCsv::ownExportReadsBackTheSameFields() {
    const QList<book::ContactRecord> records{
        recordOf({"Ann", "", " 555 ", "", "", "a,b", "\"q\"", "x;y", "€ 5", "", "a@b.c"}),
        recordOf({"Zoë", "Ötzi", "1", "2", "3", "4", "5", "6", "7", "8", "9"}),
    };
    const QByteArray written = interchange::WriteContactsCsv(records);
    QVERIFY(written.startsWith("\xEF\xBB\xBFName,Contact,Voice,Fax,Data,Street Address 1,"));
    const auto read = interchange::ReadCsv(written);
    QVERIFY(read.result.ok);
    QCOMPARE(interchange::DetectCsvDialect(read.value.header), interchange::CsvDialect::Own);
    const auto contacts = interchange::ContactsFromCsv(read.value, {});
    QCOMPARE(contacts.size(), 2);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(fieldsOf(contacts[i].record), fieldsOf(records[i]));
}

void TestCsv::columnsNoFieldTakesStayWithTheContact_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QList<int>>("columns"); // chosen by the user, for a header we do not know
    QTest::addColumn<QStringList>("keptWith");
    QTest::addColumn<QStringList>("keptColumn"); // its header and value
    QTest::addColumn<QDate>("birthday");
    const QByteArray own = "Name,Contact,Voice,Fax,Data,Street Address 1,Street Address 2,"
                           "Street Address 3,Products 1,Products 2,Internet Address";
    QTest::newRow("our own export with columns added in a spreadsheet")
        << own + ",Favourite colour,Birthday\r\nAnn,,555,,,,,,,,,teal,1970-05-04\r\n"
        << QList<int>{} << QStringList{"column \"Favourite colour\"", "birthdays and anniversaries"}
        << QStringList{"Favourite colour", "teal"} << QDate(1970, 5, 4);
    QTest::newRow("an exporter's column of its own, a quote in its header")
        << QByteArray("First Name,Last Name,E-mail Address,\"Spouse \"\"S\"\"\"\r\n"
                      "Bea,Baker,bea@example.org,Bob\r\n")
        << QList<int>{} << QStringList{"column \"Spouse 'S'\""} << QStringList{"Spouse 'S'", "Bob"}
        << QDate();
    QTest::newRow("a header we do not know: the columns left unchosen")
        << QByteArray("Firma;Telefon;Farbe;Leer\r\nM\xc3\xbcller;0711;rot;\r\n")
        << QList<int>{0, -1, 1} << QStringList{"column \"Farbe\""} << QStringList{"Farbe", "rot"}
        << QDate();
}

// Kept under their headers: the preview says so, and our own export writes them again as
// columns of their own, which read back the same.
void TestCsv::columnsNoFieldTakesStayWithTheContact() {
    QFETCH(QByteArray, csv);
    QFETCH(QList<int>, columns);
    QFETCH(QStringList, keptWith);
    QFETCH(QStringList, keptColumn);
    QFETCH(QDate, birthday);
    interchange::ColumnChoice chosen;
    chosen.fill(-1);
    for (int i = 0; i < columns.size(); ++i)
        chosen[i] = columns[i];
    const auto read = interchange::ReadCsv(csv);
    QVERIFY2(read.result.ok, qPrintable(read.result.reason));
    const QList<interchange::FoundContact> found = interchange::ContactsFromCsv(read.value, chosen);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].leftOut, keptWith);
    const book::ContactDetails& details = found[0].record.details();
    QCOMPARE(details.birthday, birthday);
    QCOMPARE(details.kept.size(), 1);

    const QByteArray exported = interchange::WriteContactsCsv({found[0].record});
    const auto again = interchange::ReadCsv(exported);
    QVERIFY(again.result.ok);
    QCOMPARE(again.value.header.mid(book::FieldCount), QStringList{keptColumn[0]});
    QCOMPARE(again.value.rows.value(0).mid(book::FieldCount), QStringList{keptColumn[1]});
    const QList<interchange::FoundContact> back = interchange::ContactsFromCsv(again.value, {});
    QCOMPARE(back.size(), 1);
    QCOMPARE(fieldsOf(back[0].record), fieldsOf(found[0].record));
    QCOMPARE(back[0].record.details().kept, details.kept);
}

void TestCsv::lineBreaksInCellsBecomeCommas() {
    for (const QByteArray& header :
         {QByteArray("Name,Contact,Notes"), QByteArray("Firma,Person,X")}) {
        const auto read = interchange::ReadCsv(header + "\r\n\"Ann\r\nSmith\",\"B\nC\",x\r\n");
        QVERIFY(read.result.ok);
        interchange::ColumnChoice columns;
        columns.fill(-1);
        columns[book::Name - 1] = 0;
        columns[book::ContactPerson - 1] = 1;
        const auto contacts = interchange::ContactsFromCsv(read.value, columns);
        QCOMPARE(contacts.first().record.field(book::Name), QString("Ann, Smith"));
    }
}

void TestCsv::aRowPassedOverIsNamedAsItsCard_data() {
    // A row the import passes over is named from its cells alone: the same Name as its card's.
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QString>("name");
    QTest::newRow("the company comes before the person")
        << QByteArray("Name,Company,E-mail Address") << QByteArray(" Ann Lee , ACME ,a@x.org")
        << "ACME";
    QTest::newRow("a company that says nothing leaves the person")
        << QByteArray("Company,Name") << QByteArray("Unspecified, Ann Lee ") << "Ann Lee";
    QTest::newRow("an empty name column leaves the next one")
        << QByteArray("Company,Name,Full Name") << QByteArray("  ,,Bo Day") << "Bo Day";
    QTest::newRow("name parts in reading order, a comma made a space")
        << QByteArray("First Name,Last Name,Title,Suffix,Name")
        << QByteArray("Ann,\"Lee,Smith\",Dr.,Jr.,false") << "Dr. Ann Lee Smith Jr.";
    QTest::newRow("the full name comes before the name parts")
        << QByteArray("First Name,Last Name,Name,E-mail Address")
        << QByteArray("Ann,Lee,Annie L.,a@x.org") << "Annie L.";
    QTest::newRow("a later column of the same name part wins")
        << QByteArray("Last Name,Surname") << QByteArray("Lee,Day") << "Day";
    QTest::newRow("a name part of semicolons leaves the e-mail address")
        << QByteArray("First Name,E-mail Address") << QByteArray("\";;\", ann@x.org ")
        << "ann@x.org";
    QTest::newRow("a name part of a comma leaves the e-mail address")
        << QByteArray("First Name,E-mail Address") << QByteArray("\",\",ann@x.org") << "ann@x.org";
    QTest::newRow("the primary of Google's addresses")
        << QByteArray("E-mail 1 - Label,E-mail 1 - Value,E-mail 2 - Label,E-mail 2 - Value")
        << QByteArray("Home,a@x.org,* Work,b@x.org") << "b@x.org";
    QTest::newRow("a line break in the name")
        << QByteArray("Name,Notes") << QByteArray("\"Ann\nLee\",x") << "Ann, Lee";
    QTest::newRow("a row shorter than its header")
        << QByteArray("Notes,Company,Name") << QByteArray("x") << QString();
    QTest::newRow("a company that says nothing in capitals")
        << QByteArray("Company,Name") << QByteArray(" NORMAL ,Ann") << "Ann";
    QTest::newRow("a name beyond ASCII")
        << QByteArray("Company,Name") << QByteArray("Normal, Zoë Ång ") << "Zoë Ång";
}

void TestCsv::aRowPassedOverIsNamedAsItsCard() {
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, row);
    QFETCH(QString, name);
    QStringList passedOver;
    QStringList inUsedRoom;
    QStringList ofCards;
    const book::Result read = interchange::ForEachCsvRowView(
        header + "\r\n" + row + "\r\n",
        [&](const QStringList& columns, const interchange::CsvRow& cells) {
            const interchange::CsvCards cards(columns);
            passedOver.append(cards.name(cells));
            // The same in the room of a longer Name before it.
            inUsedRoom.append(cards.name(cells, QString(40, QLatin1Char('x'))));
            ofCards.append(
                interchange::RecordFromCard(cards.card(cells.cells())).field(book::Name));
            return true;
        });
    QVERIFY(read.ok);
    QCOMPARE(passedOver, ofCards);
    QCOMPARE(inUsedRoom, ofCards);
    QCOMPARE(passedOver, QStringList{name});
}

QTEST_GUILESS_MAIN(TestCsv)
#include "test_csv.moc"
