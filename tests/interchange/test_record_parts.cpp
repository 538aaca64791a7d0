// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/record_parts.h"
#include "interchange_fixture.h"

// The parts other formats want of what a record holds in one box: N's parts of a name, the
// company, the parts of a city line, a number as a tel URI.

class TestRecordParts : public QObject {
    Q_OBJECT

private slots:
    void splitsPersonNames_data();
    void splitsPersonNames();
    void tellsCompaniesFromPeople_data();
    void tellsCompaniesFromPeople();
    void splitsCityLines_data();
    void splitsCityLines();
    void writesTelUris_data();
    void writesTelUris();
};

void TestRecordParts::splitsPersonNames_data() {
    QTest::addColumn<QString>("person");
    QTest::addColumn<QString>("parts"); // family;given;additional;prefix;suffix
    QTest::newRow("given and family name") << "John Doe"
                                           << "Doe;John;;;";
    QTest::newRow("a generational suffix is not the family name") << "John Doe III"
                                                                  << "Doe;John;;;III";
    QTest::newRow("a suffix after a comma") << "John Doe, Jr."
                                            << "Doe;John;;;Jr.";
    QTest::newRow("family, given") << "Doe, John"
                                   << "Doe;John;;;";
    QTest::newRow("family, given and middle, suffix") << "Doe, John Paul, Ph.D."
                                                      << "Doe;John;Paul;;Ph.D.";
    QTest::newRow("two people: the first one's name, its title as prefix")
        << "Mr. John Richter, James Doe Sr."
        << "Richter;John;;Mr.;";
    QTest::newRow("titles and a middle initial") << "Prof. Dr. Sam Q. Sample Jr."
                                                 << "Sample;Sam;Q.;Prof. Dr.;Jr.";
    QTest::newRow("a family name with a particle") << "Ludwig van Beethoven"
                                                   << "van Beethoven;Ludwig;;;";
    QTest::newRow("family, given with a particle") << "van Beethoven, Ludwig"
                                                   << "van Beethoven;Ludwig;;;";
    QTest::newRow("a particle as the last word is the family name") << "Ann Le"
                                                                    << "Le;Ann;;;";
    QTest::newRow("one word alone is the family name") << "Madonna"
                                                       << "Madonna;;;;";
    QTest::newRow("a title alone stays the name") << "Dr."
                                                  << "Dr.;;;;";
    QTest::newRow("blanks around the words") << "  John   Doe "
                                             << "Doe;John;;;";
}

void TestRecordParts::splitsPersonNames() {
    QFETCH(QString, person);
    QFETCH(QString, parts);
    QCOMPARE(interchange::SplitPersonName(person).components().join(';'), parts);
}

void TestRecordParts::tellsCompaniesFromPeople_data() {
    QTest::addColumn<QStringList>("fields"); // Name, Contact
    QTest::addColumn<QString>("person");
    QTest::addColumn<QString>("company");
    QTest::newRow("a Name with a Contact is the company")
        << QStringList{"Northwind", "Ann Smith"} << "Ann Smith"
        << "Northwind";
    QTest::newRow("a word of trade makes a company") << QStringList{"Bike Shop"} << ""
                                                     << "Bike Shop";
    QTest::newRow("a legal form makes a company") << QStringList{"Baker, Smith & Co."} << ""
                                                  << "Baker, Smith & Co.";
    QTest::newRow("a legal form in dots") << QStringList{"Sportverein Nord e.V."} << ""
                                          << "Sportverein Nord e.V.";
    QTest::newRow("a person's name stays a person") << QStringList{"John Doe III"} << "John Doe III"
                                                    << "";
    QTest::newRow("a word of trade inside another word is not one")
        << QStringList{"Ann Shopwell"} << "Ann Shopwell"
        << "";
}

void TestRecordParts::tellsCompaniesFromPeople() {
    QFETCH(QStringList, fields);
    QFETCH(QString, person);
    QFETCH(QString, company);
    const interchange::RecordNames names = interchange::NamesOf(recordOf(fields));
    QCOMPARE(names.person, person);
    QCOMPARE(names.company, company);
}

void TestRecordParts::splitsCityLines_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("parts"); // street lines / locality / region / code / country
    QTest::newRow("city, region code")
        << QStringList{"100 Main Street", "Springfield, IL 62702", ""}
        << "100 Main Street / Springfield / IL / 62702 / ";
    QTest::newRow("city, region and a country")
        << QStringList{"1 Rue de Rivoli", "Paris, Île-de-France", "France"}
        << "1 Rue de Rivoli / Paris / Île-de-France /  / France";
    QTest::newRow("city code and a country")
        << QStringList{"Hauptstraße 5", "Berlin 10115", "Germany"}
        << "Hauptstraße 5 / Berlin /  / 10115 / Germany";
    QTest::newRow("a postal code of two words")
        << QStringList{"Flat 2, 10 Downing Street", "London SW1A 2AA", ""}
        << "Flat 2, 10 Downing Street / London /  / SW1A 2AA / ";
    QTest::newRow("two street lines before the city line")
        << QStringList{"Unit 4, Mill Yard", "Back Lane", "Ørby 1234"}
        << "Unit 4, Mill Yard|Back Lane / Ørby /  / 1234 / ";
    QTest::newRow("an empty line before the city line stays a street line")
        << QStringList{"1 Main St", "", "Springfield, IL 62702"}
        << "1 Main St| / Springfield / IL / 62702 / ";
    QTest::newRow("a house number is no postal code")
        << QStringList{"c/o Müller", "Hauptstraße 5", "Berlin"}
        << "c/o Müller|Hauptstraße 5|Berlin /  /  /  / ";
    QTest::newRow("a line in the import's shape but first stays a street line")
        << QStringList{"Springfield, IL 62702", "", ""} << "Springfield, IL 62702 /  /  /  / ";
    QTest::newRow("a postal code first is not a shape the import makes")
        << QStringList{"Hauptstraße 5", "10115 Berlin", ""}
        << "Hauptstraße 5|10115 Berlin /  /  /  / ";
    QTest::newRow("a street line with a comma and a number stays one")
        << QStringList{"Acme Corp", "Building 5, Floor 2", ""}
        << "Acme Corp|Building 5, Floor 2 /  /  /  / ";
    QTest::newRow("doubled blanks would not come back alike")
        << QStringList{"1 Main St", "Springfield,  IL 62702", ""}
        << "1 Main St|Springfield,  IL 62702 /  /  /  / ";
    QTest::newRow("a country line must follow a city line")
        << QStringList{"1 Main St", "Second floor", "USA"}
        << "1 Main St|Second floor|USA /  /  /  / ";
}

void TestRecordParts::splitsCityLines() {
    QFETCH(QStringList, lines);
    QFETCH(QString, parts);
    const interchange::AddressParts split = interchange::SplitAddress(lines);
    QCOMPARE(QStringList(
                 {split.street.join('|'), split.locality, split.region, split.code, split.country})
                 .join(" / "),
             parts);
}

void TestRecordParts::writesTelUris_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("uri"); // empty when it cannot be one
    QTest::newRow("blanks become hyphens") << "+49 30 4111"
                                           << "+49-30-4111";
    QTest::newRow("runs of separators become one hyphen") << " +1 (555) 123-4567 "
                                                          << "+1-555-123-4567";
    QTest::newRow("dots and slashes are separators") << "+33.1/23.45"
                                                     << "+33-1-23-45";
    QTest::newRow("a URI already") << "+1-555-0100"
                                   << "+1-555-0100";
    QTest::newRow("a local number has no known area") << "030 4111"
                                                      << "";
    QTest::newRow("a (0) is not dialled from abroad") << "+49 (0)30 4111"
                                                      << "";
    QTest::newRow("an extension") << "+1 555 0100 ext. 12"
                                  << "";
    QTest::newRow("a plus alone") << "+"
                                  << "";
}

void TestRecordParts::writesTelUris() {
    QFETCH(QString, number);
    QFETCH(QString, uri);
    QCOMPARE(interchange::TelUri(number).value_or(QString()), uri);
}

QTEST_GUILESS_MAIN(TestRecordParts)
#include "test_record_parts.moc"
