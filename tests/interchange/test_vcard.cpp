// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/card_choice.h"
#include "interchange/card_details.h"
#include "interchange/card_mapping.h"
#include "interchange/import_source.h"
#include "interchange/vcard.h"
#include "interchange_fixture.h"

#include <QBuffer>
#include <QStringDecoder>

// Reading vCards as exporters write them, the eleven fields taken from them, writing them back.

class TestVCard : public QObject {
    Q_OBJECT

private slots:
    // A slot with a _data partner runs once per row of it; one without, such as
    // keepsBase64AndNestedCardsWhole, runs once.
    void mapsFixtureCards_data();
    void mapsFixtureCards();
    void decodesEncodingsAndLineEnds_data();
    void decodesEncodingsAndLineEnds();
    void readsParameterSpellingsAlike_data();
    void readsParameterSpellingsAlike();
    void unescapesValues_data();
    void unescapesValues();
    void keepsBase64AndNestedCardsWhole();
    void readsAPhotoGivenAsADataUri_data();
    void readsAPhotoGivenAsADataUri();
    void decodesAPhotoOnlyFromSoundBase64_data();
    void decodesAPhotoOnlyFromSoundBase64();
    void labelsAValueByItsTypes_data();
    void labelsAValueByItsTypes();
    void refusesWhatIsNoVCard_data();
    void refusesWhatIsNoVCard();
    void cardWithoutEndStopsWhereTheNextBegins_data();
    void cardWithoutEndStopsWhereTheNextBegins();
    void writesAnUnchangedCardBackByteForByte();
    void foldsLongLinesAtWholeCharacters_data();
    void foldsLongLinesAtWholeCharacters();
    void recordSurvivesWritingAndReading();
    void newCardsGetTheirOwnUid();
    void patchChangesOnlyTheChangedField();
    void patchAddsAndRemovesProperties();
    void patchOfTheCompanyKeepsThePersonsName();
    void patchWritesTelUrisOnlyWhereValid_data();
    void patchWritesTelUrisOnlyWhereValid();
    void patchOfA40CardSaysWhetherItIsACompany();
};

void TestVCard::mapsFixtureCards_data() {
    QTest::addColumn<QString>("file");
    // Index of the card in its file, counted from 0.
    QTest::addColumn<int>("card");
    // The expected fields go by position: the first is book::Name, the third book::Voice, the
    // fourth book::Fax and the ninth book::Products1. Both this list and leftOut are compared as
    // lists, so their order counts.
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("leftOut");

    QTest::newRow("2.1 quoted-printable: soft breaks inside a character and an escape")
        << "vcard21_quoted_printable.vcf" << 0
        << fields11({"Jörg Müller", "", "+49 30 3333", "+49 30 1111", "", "Hauptstraße 5",
                     "Berlin 10115", "Germany", "Wood screws", "Brass hinges", "joerg@example.org"})
        << QStringList{"extra numbers", "longer notes", "extra e-mail and web addresses"};
    QTest::newRow("2.1 labelled Windows-1252 in quoted-printable")
        << "vcard21_windows1252.vcf" << 0 << fields11({"Françoise Léger", "", "01 23 45 67 89"})
        << QStringList{};
    QTest::newRow("2.1 without charset in Windows-1252, with a company")
        << "vcard21_windows1252.vcf" << 1 << fields11({"Café du Nord", "Renée Café"})
        << QStringList{};
    // With a company in the card, the company is the first field and the person the second. Three
    // fields have to take five address lines, so the first three, "100 Main Street", "Building B"
    // and "Suite 4", are joined with commas into one.
    QTest::newRow("3.0 with folding, escapes, work numbers first and a five-line address")
        << "vcard30.vcf" << 0
        << fields11({"Example Tools, Inc.", "Ann Example", "555-0101", "555-0103", "",
                     "100 Main Street, Building B, Suite 4", "Springfield, IL 62702", "USA",
                     "Hammers and nails, mostly", "Garden tools", "ann@example.com"})
        << QStringList{"departments",
                       "extra numbers",
                       "extra addresses",
                       "longer notes",
                       "extra e-mail and web addresses",
                       "birthdays and anniversaries"};
    QTest::newRow("4.0 tel URIs, the preferred number and e-mail, a name from N alone")
        << "vcard40.vcf" << 0
        << fields11({"Dr. Sam Q. Sample Jr.", "", "+1-555-0111", "", "+1-555-0112", "", "", "", "",
                     "", "sam.sample@example.com"})
        << QStringList{"extra numbers", "extra e-mail and web addresses"};
    // The address stands in twice: as the name, which would otherwise be empty, and in its own
    // field at the end.
    QTest::newRow("4.0 with nothing but an e-mail address is named by it")
        << "vcard40.vcf" << 1
        << fields11(
               {"nobody@example.com", "", "", "", "", "", "", "", "", "", "nobody@example.com"})
        << QStringList{};
    // A number does not stand in for a name as an e-mail address does: the first field stays empty
    // and the number is found in the third.
    QTest::newRow("4.0 without any name gives an empty Name")
        << "vcard40.vcf" << 2
        << fields11({"", "", "555-0199", "", "", "", "", "", "A number without a name"})
        << QStringList{};
    QTest::newRow("UTF-16 with a byte-order mark")
        << "vcard_utf16_bom.vcf" << 0 << fields11({"Zoë Ångström", "", "+46 8 555 0120"})
        << QStringList{};
    QTest::newRow("Apple labels: a data line, main before mobile, a company card")
        << "vcard_apple_labels.vcf" << 0
        << fields11({"Northwind Widgets", "", "555-0132", "", "555-0130", "1 Harbour Road",
                     "Unit 7", "Port Town 4000"})
        << QStringList{"extra numbers", "photos"};
    QTest::newRow("2.1 unfolded base64 photo and a nested card with CR CR LF line ends")
        << "vcard21_base64_agent.vcf" << 0 << fields11({"Dana Director", "", "555-0140"})
        << QStringList{"photos", "other details"};
}

void TestVCard::mapsFixtureCards() {
    QFETCH(QString, file);
    QFETCH(int, card);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, leftOut);

    QBuffer buffer;
    buffer.setData(fixtureBytes(file));
    const book::Made<QList<interchange::VCard>> read = interchange::ReadVCards(buffer);
    QVERIFY2(read.result.ok, qPrintable(read.result.reason));
    // A file read into too few cards fails here, before the index below runs past the end of the
    // list.
    QVERIFY(card < read.value.size());
    interchange::CardReading reading;
    // The second argument takes what the record has no room for; other tests call RecordFromCard
    // with the card alone.
    const book::ContactRecord record = interchange::RecordFromCard(read.value[card], &reading);
    QCOMPARE(fieldsOf(record), fields);
    QCOMPARE(reading.leftOut, leftOut);
}

void TestVCard::decodesEncodingsAndLineEnds_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    // The mark is a literal of its own because B and E are hexadecimal digits and would be read
    // into \xBF. The last line has no line end, so END has to be recognised at the end of the
    // input too.
    QTest::newRow("a UTF-8 byte-order mark and lone CR line ends")
        << QByteArray("\xEF\xBB\xBF"
                      "BEGIN:VCARD\rVERSION:3.0\rFN:J\xC3\xBCrgen\rEND:VCARD")
        << "Jürgen";
    // 9F is ü in Mac Roman but Ÿ in Windows-1252, so the charset named in the parameter has to win
    // over the fallback.
    QTest::newRow("CHARSET=MACINTOSH")
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN;CHARSET=MACINTOSH:J\x9Frgen\nEND:VCARD\n")
        << "Jürgen";
    // =FC is one byte, ü in ISO-8859-1 and no valid UTF-8. The escapes are turned into bytes first
    // and the charset is applied to those.
    QTest::newRow("CHARSET=ISO-8859-1 in quoted-printable, every byte encoded")
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN;ENCODING=QUOTED-PRINTABLE;CHARSET=ISO-8859-1:"
                      "=4A=FC=72=67=65=6E\nEND:VCARD\n")
        << "Jürgen";
    // FC cannot stand in UTF-8, which brings in the fallback. 80 tells Windows-1252 from
    // ISO-8859-1: it is the euro sign in the first and a control character in the second.
    QTest::newRow("bytes that are not UTF-8 and have no charset are Windows-1252")
        << QByteArray("BEGIN:VCARD\nVERSION:3.0\nFN:J\xFCrgen \x80\nEND:VCARD\n") << "Jürgen €";
    // Just the line break is taken out, so both blanks before "Meier" stay in the name.
    QTest::newRow("2.1 folding keeps the white space it folds before")
        << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nFN:J\xC3\xBCrgen\r\n  Meier\r\nEND:VCARD\r\n")
        << "Jürgen  Meier";
    // The fold parts C3 from BC, the two bytes of ü. Lines have to be joined as bytes before any
    // decoding, or each half would be decoded alone and the letter lost.
    QTest::newRow("3.0 folding takes off the one space it added")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:J\xC3\r\n \xBCrgen\r\nEND:VCARD\r\n")
        << "Jürgen";
}

void TestVCard::decodesEncodingsAndLineEnds() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    const auto read = interchange::ReadVCards(bytes);
    QVERIFY2(read.result.ok, qPrintable(read.result.reason));
    QCOMPARE(read.value.size(), 1);
    // first() finds a property by its name, here the text after charset and encoding have been
    // undone.
    QCOMPARE(read.value.first().first("FN")->value, name);
}

void TestVCard::readsParameterSpellingsAlike_data() {
    QTest::addColumn<QByteArray>("line");
    // A token without "=" counts as a TYPE value, in this 3.0 card too.
    QTest::newRow("bare 2.1 tokens") << QByteArray("TEL;WORK;FAX:1");
    QTest::newRow("one TYPE with two values") << QByteArray("TEL;TYPE=work,fax:1");
    // The comma parts two types even though it stands inside the quotes.
    QTest::newRow("one quoted TYPE") << QByteArray("TEL;TYPE=\"WORK,FAX\":1");
    QTest::newRow("TYPE twice, in lower case") << QByteArray("tel;type=Work;type=fax:1");
}

void TestVCard::readsParameterSpellingsAlike() {
    QFETCH(QByteArray, line);
    const auto read =
        interchange::ReadVCards("BEGIN:VCARD\r\nVERSION:3.0\r\n" + line + "\r\nEND:VCARD\r\n");
    QVERIFY(read.result.ok);
    const interchange::VCardProperty* phone = read.value.first().first("TEL");
    QVERIFY(phone);
    // The property is found as TEL though one row writes "tel", and the types come back in lower
    // case and in the order written.
    QCOMPARE(phone->parameterValues("TYPE"), (QStringList{"work", "fax"}));
    QCOMPARE(phone->value, QString("1"));
}

void TestVCard::unescapesValues_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("components");
    // The doubled backslashes are C++ spelling: the card holds a backslash followed by n or N.
    QTest::newRow("line breaks in both letter cases")
        << QByteArray("NOTE:a\\nb\\Nc") << QStringList{"a\nb\nc"};
    QTest::newRow("escaped backslash, comma, semicolon and a stray colon")
        << QByteArray("NOTE:a\\\\b\\,c\\;d\\:e") << QStringList{"a\\b,c;d:e"};
    // The line is parted at the semicolons first and unescaped after that, so "\;" stays inside
    // the street. Empty components are kept, which gives the seven of an address; dropping them
    // would move the town to another place.
    QTest::newRow("unescaped semicolons part a structured value")
        << QByteArray("ADR:;;1 Main St\\; rear;Town;;;")
        << QStringList{"", "", "1 Main St; rear", "Town", "", "", ""};
    // The colon of "a:b" is inside quotes and is passed over, and the second colon after the
    // quotes belongs to the value "c:d".
    QTest::newRow("the value starts at the first colon outside quotes")
        << QByteArray("X-THING;X-P=\"a:b\":c:d") << QStringList{"c:d"};
    // "\t" is no escape of a vCard, so the path keeps both its characters and gets no tab.
    QTest::newRow("an unknown escape keeps its backslash")
        << QByteArray("NOTE:C:\\temp") << QStringList{"C:\\temp"};
}

void TestVCard::unescapesValues() {
    QFETCH(QByteArray, line);
    QFETCH(QStringList, components);
    const auto read =
        interchange::ReadVCards("BEGIN:VCARD\nVERSION:3.0\n" + line + "\nEND:VCARD\n");
    QVERIFY(read.result.ok);
    // BEGIN and END are not in the list of properties, so the last one is the line under test.
    QCOMPARE(read.value.first().properties.last().components, components);
}

void TestVCard::keepsBase64AndNestedCardsWhole() {
    const auto read = interchange::ReadVCards(fixtureBytes("vcard21_base64_agent.vcf"));
    QVERIFY(read.result.ok);
    const interchange::VCard& card = read.value.first();
    QStringList names;
    for (const auto& property : card.properties)
        names.append(property.name);
    // The names inside the nested card do not appear, so a search for TEL in the outer card cannot
    // find the number of the nested one.
    QCOMPARE(names, (QStringList{"VERSION", "N", "PHOTO", "AGENT", "TEL"}));
    // The value is still base64 text here, its lines joined without breaks or blanks; decoding is
    // left to DetailsFromCard.
    QCOMPARE(card.first("PHOTO")->value,
             QString("R0lGODdhAQABAIAAAP///////ywAAAAAAQABAAACAkQBADs="
                     "R0lGODdhAQABAIAAAP///////ywAAAAAAQABAAACAkQBADs="));
    const interchange::VCardProperty* agent = card.first("AGENT");
    // rawLines keeps the line ends as they came, here CR CR LF, with the nested card from its
    // BEGIN to its END, so the property can be written back unchanged.
    QVERIFY(agent->rawLines.startsWith("AGENT:\r\r\nBEGIN:VCARD\r\r\n"));
    QVERIFY(agent->rawLines.endsWith("END:VCARD\r\r\n"));
    QVERIFY(agent->value.contains("TEL:555-0141"));
    // The fixture is one card, and its raw text has to be the file byte for byte.
    QCOMPARE(card.raw, fixtureBytes("vcard21_base64_agent.vcf"));
}

// A 4.0 photo is a data: URI: read as it stands (its media type's semicolon splits nothing), and
// only media properties are read so; a text that looks like one is still unescaped text.
void TestVCard::readsAPhotoGivenAsADataUri_data() {
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("photoType");
    const QByteArray gif = "R0lGODdhAQABAIAAAP///////ywAAAAAAQABAAACAkQBADs=";
    // Each fold is a line break and one blank. Both have to go, as a blank left in the middle
    // would make the base64 unsound and the photo would be refused.
    QTest::newRow("folded over three lines")
        << QByteArray("PHOTO:data:image/gif;base64,R0lGODdhAQABAIAAAP///\r\n "
                      "////ywAAAAAAQAB\r\n AAACAkQBADs=\r\n")
        << "image/gif";
    // The scheme, the media type and the word base64 are matched in either letter case, and the
    // type is given in lower case.
    QTest::newRow("in capitals, as some exporters write it")
        << "PHOTO:DATA:IMAGE/GIF;BASE64," + gif + "\r\n"
        << "image/gif";
    QTest::newRow("with a parameter of its own")
        << "PHOTO;PREF=1:data:image/gif;base64," + gif + "\r\n"
        << "image/gif";
}

void TestVCard::readsAPhotoGivenAsADataUri() {
    QFETCH(QByteArray, property);
    QFETCH(QString, photoType);
    const auto read =
        interchange::ReadVCards("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann\r\n" + property +
                                "NOTE:data:text/plain;base64,see\\, here\r\nEND:VCARD\r\n");
    QVERIFY(read.result.ok);
    const interchange::VCard& card = read.value.first();
    const interchange::VCardProperty* photo = card.first("PHOTO");
    QVERIFY(photo);
    // A split at the semicolon of "image/gif;base64" would give two components.
    QCOMPARE(photo->components.size(), 1);
    QCOMPARE(photo->components.first(), photo->value);
    // ChooseProperties settles which properties fill the record's fields, and DetailsFromCard uses
    // that choice to collect the rest, the photo among it.
    const book::ContactDetails details =
        interchange::DetailsFromCard(card, interchange::ChooseProperties(card));
    QCOMPARE(details.photo,
             QByteArray::fromBase64("R0lGODdhAQABAIAAAP///////ywAAAAAAQABAAACAkQBADs="));
    QCOMPARE(details.photoType, photoType);
    QCOMPARE(card.first("NOTE")->value, QStringLiteral("data:text/plain;base64,see, here"));
}

// A photo's base64 is read strictly: padding only at its end, no character outside the alphabet;
// a photo that is not sound base64 is no picture, and stays in the card as it came.
void TestVCard::decodesAPhotoOnlyFromSoundBase64_data() {
    QTest::addColumn<QByteArray>("base64");
    QTest::addColumn<QByteArray>("photo");
    // The digits / + 9 h stand for 63, 62, 61 and 33. Their 24 bits make the bytes FF EF 61, and
    // the row also covers the two signs in which base64url differs.
    QTest::newRow("three bytes without padding")
        << QByteArray("/+9h") << QByteArray("\xFF\xEF\x61");
    QTest::newRow("two bytes padded once") << QByteArray("/+8=") << QByteArray("\xFF\xEF");
    QTest::newRow("one byte padded twice") << QByteArray("/w==") << QByteArray("\xFF");
    QTest::newRow("one byte left unpadded") << QByteArray("YWJjZA") << QByteArray("abcd");
    QTest::newRow("two bytes left unpadded") << QByteArray("/+8") << QByteArray("\xFF\xEF");
    // Four digits make "abc". The fifth holds 6 bits, too few for a byte, and is dropped without
    // refusing the photo.
    QTest::newRow("a last digit that makes no byte") << QByteArray("YWJjZ") << QByteArray("abc");
    // Six digits and one padding sign make 7 characters. The same digits without padding are
    // accepted in a row above, so padding, once written, has to be complete.
    QTest::newRow("padding on a length that is no multiple of four")
        << QByteArray("YWJjZA=") << QByteArray();
    QTest::newRow("padding in the middle") << QByteArray("YW==YWJj") << QByteArray();
    QTest::newRow("three padding characters") << QByteArray("Y===") << QByteArray();
    QTest::newRow("a character outside the alphabet") << QByteArray("YW*j") << QByteArray();
    // In base64url these four characters would be the bytes of the first row, FF EF 61.
    QTest::newRow("the URL-safe alphabet") << QByteArray("_-9h") << QByteArray();
}

void TestVCard::decodesAPhotoOnlyFromSoundBase64() {
    QFETCH(QByteArray, base64);
    QFETCH(QByteArray, photo);
    const auto read = interchange::ReadVCards("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann\r\n"
                                              "PHOTO:data:image/png;base64," +
                                              base64 + "\r\nEND:VCARD\r\n");
    QVERIFY(read.result.ok);
    const interchange::VCard& card = read.value.first();
    const book::ContactDetails details =
        interchange::DetailsFromCard(card, interchange::ChooseProperties(card));
    QCOMPARE(details.photo, photo);
    QCOMPARE(details.photoType, photo.isEmpty() ? QString() : QStringLiteral("image/png"));
    // A photo that was refused is counted once among the kept properties, so it is not lost; one
    // that was decoded is not kept a second time.
    QCOMPARE(details.kept.size(), photo.isEmpty() ? 1 : 0);
}

// A value's label is its types as the card gives them, lower-cased and in their order, "internet"
// left out (every e-mail address is one).
void TestVCard::labelsAValueByItsTypes_data() {
    QTest::addColumn<QByteArray>("parameters");
    QTest::addColumn<QString>("label");
    QTest::newRow("one type written in capitals") << QByteArray(";TYPE=WORK") << "work";
    QTest::newRow("two types in one parameter") << QByteArray(";TYPE=work,home") << "work, home";
    // The types are collected across parameters, and the PREF between them neither ends the list
    // nor enters the label.
    QTest::newRow("each type in a parameter of its own")
        << QByteArray(";TYPE=home;PREF=1;TYPE=work") << "home, work";
    QTest::newRow("internet left out of two") << QByteArray(";TYPE=INTERNET,home") << "home";
    QTest::newRow("internet its only type") << QByteArray(";TYPE=internet") << "";
    QTest::newRow("no type") << QByteArray(";PREF=1") << "";
}

void TestVCard::labelsAValueByItsTypes() {
    QFETCH(QByteArray, parameters);
    QFETCH(QString, label);
    const auto read = interchange::ReadVCards("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann\r\nEMAIL" +
                                              parameters + ":ann@example.org\r\nEND:VCARD\r\n");
    QVERIFY(read.result.ok);
    // No property chosen for a field: the address is one of the details.
    const book::ContactDetails details =
        interchange::DetailsFromCard(read.value.first(), interchange::CardChoice{});
    QCOMPARE(details.emails.size(), 1);
    QCOMPARE(details.emails.first().label, label);
    QCOMPARE(details.emails.first().value, QStringLiteral("ann@example.org"));
}

void TestVCard::refusesWhatIsNoVCard_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("an empty file") << QByteArray() << "it holds no vCard";
    QTest::newRow("a text without any card")
        << QByteArray("Name,Phone\r\nAnn,1\r\n") << "it holds no vCard";
    // 11 characters and 3 more bytes make the length of 14. Without it the array would end before
    // the NUL and the row would test an unfinished card instead.
    QTest::newRow("a binary file")
        << QByteArray("BEGIN:VCARD\0\x01\x02", 14) << "it is not a text file";
    const QByteArray whole("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann\r\nEND:VCARD\r\n");
    // Two cards have been read in full by the time the NUL comes, and the whole input is refused
    // all the same.
    QTest::newRow("a NUL after whole cards")
        << whole + whole + QByteArray("\0", 1) << "it is not a text file";
    // The NUL is the 106th byte of its line, after "NOTE:" and 100 letters, so looking at the
    // start of a line or of the file does not find it.
    QTest::newRow("a NUL far into a long line of the second card")
        << whole + "BEGIN:VCARD\r\nNOTE:" + QByteArray(100, 'a') + QByteArray("\0", 1) +
               "b\r\nEND:VCARD\r\n"
        << "it is not a text file";
    QTest::newRow("a NUL in a line between cards")
        << whole + QByteArray("x\0y\r\n", 5) + whole << "it is not a text file";
    QTest::newRow("UTF-16 cut inside a character")
        << QByteArray("\xFF\xFE\x42\x00\x45", 5) << "its UTF-16 text is damaged";
}

void TestVCard::refusesWhatIsNoVCard() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const auto read = interchange::ReadVCards(bytes);
    QVERIFY(!read.result.ok);
    QCOMPARE(read.result.reason, reason);
    QVERIFY(read.value.isEmpty()); // not the cards before the fault
}

void TestVCard::cardWithoutEndStopsWhereTheNextBegins_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("cards"); // Name, whether it ended, its first line
    QTest::newRow("a card without END before two whole cards")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nTEL:1\r\n"
                      "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob\r\nEND:VCARD\r\n"
                      "BEGIN:VCARD\r\nFN:Cy\r\nEND:VCARD\r\n")
        << QStringList{"Ann open 1", "Bob ended 5", "Cy ended 9"};
    QTest::newRow("the last card without END ends with the file")
        << QByteArray("BEGIN:VCARD\nFN:Ann\nEND:VCARD\nBEGIN:VCARD\nFN:Bob\nTEL:2\n")
        << QStringList{"Ann ended 1", "Bob open 4"};
    QTest::newRow("a 2.1 card nested after AGENT stays inside its card")
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN:Dana\nAGENT:\nBEGIN:VCARD\nFN:Sec\n"
                      "END:VCARD\nTEL:1\nEND:VCARD\nBEGIN:VCARD\nFN:Eve\nEND:VCARD\n")
        << QStringList{"Dana ended 1", "Eve ended 10"};
    QTest::newRow("a card without END whose nested card has one")
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN:Dana\nAGENT:BEGIN:VCARD\nFN:Sec\n"
                      "END:VCARD\nBEGIN:VCARD\nFN:Eve\nEND:VCARD\n")
        << QStringList{"Dana open 1", "Eve ended 7"};
}

void TestVCard::cardWithoutEndStopsWhereTheNextBegins() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, cards);
    const auto found = interchange::ContactsFromVCards(bytes);
    QVERIFY(found.result.ok);
    QStringList read;
    for (const interchange::FoundContact& contact : found.value)
        read.append(
            QString("%1 %2 %3")
                .arg(contact.record.field(book::Name), contact.endMissing ? "open" : "ended")
                .arg(contact.line));
    QCOMPARE(read, cards);
    // The card as read holds its own lines only.
    const auto vcards = interchange::ReadVCards(bytes);
    QByteArray joined;
    for (const interchange::VCard& card : vcards.value)
        joined += card.raw;
    // If a card without END also took in the lines of the card after it, they would be counted
    // twice and the sum would be greater than the input.
    QCOMPARE(joined.size(), bytes.size());
}

void TestVCard::writesAnUnchangedCardBackByteForByte() {
    // The first card is compared with the whole file, so a fixture named here must hold one card
    // and nothing else.
    for (const char* file : {"vcard_apple_labels.vcf", "vcard21_quoted_printable.vcf"}) {
        const auto read = interchange::ReadVCards(fixtureBytes(file));
        QVERIFY(read.result.ok);
        QCOMPARE(interchange::WriteVCard(read.value.first()), fixtureBytes(file));
    }
}

void TestVCard::foldsLongLinesAtWholeCharacters_data() {
    QTest::addColumn<QString>("note");
    // "NOTE:" is five octets: after one more, every 75th octet falls inside a two-byte letter.
    QTest::newRow("two-byte letters after an odd start") << "x" + QString(100, QChar(0x00E9));
    // After the five octets of "NOTE:", 23 characters reach 74 octets and a 24th would need 77, so
    // the first line has to end before it is full.
    QTest::newRow("three-byte characters") << QString(60, QChar(0x20AC));
    // 17 characters after "NOTE:" reach 73 octets; the next would end at 77.
    QTest::newRow("four-byte characters") << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(40);
    // The two letters shift the edge: 7 octets and 22 characters make 73, and the 75th octet is
    // the second of the next character, where in the row above for three-byte characters it is the
    // first.
    QTest::newRow("three-byte characters after two octets") << "ab" + QString(60, QChar(0x20AC));
}

void TestVCard::foldsLongLinesAtWholeCharacters() {
    QFETCH(QString, note);
    book::ContactRecord record;
    record.setField(book::Name, "Long");
    record.setField(book::Products1, note);
    const QByteArray written = interchange::WriteVCard(interchange::CardFromRecord(record));
    // Makes sure that the text was folded at all; otherwise the checks below would say nothing
    // about folds.
    QVERIFY(written.contains("\r\n "));
    // Splitting at LF leaves the CR on each piece and an empty piece after the last line, on which
    // chop() does nothing.
    for (QByteArray line : written.split('\n')) {
        line.chop(1); // the CR
        QVERIFY2(line.size() <= 75, line.constData());
        // A new decoder remembers nothing of the line before. If a character were cut, the bytes
        // of it left at the start of the next line would count as an error there.
        QStringDecoder utf8(QStringConverter::Utf8);
        const QString decoded = utf8(line);
        QVERIFY2(!utf8.hasError(), "a line ends inside a character");
        QVERIFY(!decoded.contains(QChar::ReplacementCharacter));
    }
    const auto read = interchange::ReadVCards(written);
    QVERIFY(read.result.ok);
    // Reading takes out the blanks that folding put in, so the note comes back to the letter.
    QCOMPARE(interchange::RecordFromCard(read.value.first()).field(book::Products1), note);
}

void TestVCard::recordSurvivesWritingAndReading() {
    // The texts hold the characters that vCard gives a meaning: comma, semicolon and backslash.
    // Others leave a gap, as a second product line without a first or an empty middle address
    // line, and the line after the gap must not move up into it.
    const QList<QStringList> records{
        {"Smith & Sons; Ltd.", "Anne-Marie O'Neil", "+1 555 0100", "+1 555 0101", "+1 555 0102",
         "Unit 4, Mill Yard", "Back\\Lane", "Ørby 1234", "Nails, screws; bolts", "Cables",
         "anne@example.com"},
        {"Ann", "", "1", "", "", "", "", "", "", "Second line only", "https://example.com/a,b"},
        fields11(
            {"Bike Shop", "", "+49 30 4111", "", "", "Hauptstraße 5", "Berlin 10115", "Germany"}),
        fields11({"Doe, John", "", "", "", "", "Main Street 1", "", "Springfield, IL 62702"}),
        fields11({"Northwind", "Dr. Sam Q. Sample Jr.", "", "", "", "1 Rue de Rivoli",
                  "Paris, Île-de-France", "France"}),
    };
    for (const QString version : {"3.0", "4.0"}) {
        for (const QStringList& fields : records) {
            const book::ContactRecord record = recordOf(fields);
            const QByteArray written =
                interchange::WriteVCard(interchange::CardFromRecord(record, version));
            // The version comes directly after BEGIN, as 4.0 requires.
            QVERIFY(written.startsWith("BEGIN:VCARD\r\nVERSION:" + version.toLatin1() + "\r\n"));
            const auto read = interchange::ReadVCards(written);
            QVERIFY(read.result.ok);
            QCOMPARE(fieldsOf(interchange::RecordFromCard(read.value.first())), fields);
        }
    }
}

void TestVCard::newCardsGetTheirOwnUid() {
    const book::ContactRecord record = recordOf({"Ann"});
    const QString first = interchange::CardFromRecord(record).uid();
    QVERIFY(!first.isEmpty());
    // The same record gives another identifier at each call, so whoever needs a card's identity
    // has to keep the card, not make it again.
    QVERIFY(first != interchange::CardFromRecord(record).uid());
    const auto read =
        interchange::ReadVCards(interchange::WriteVCard(interchange::CardFromRecord(record)));
    QVERIFY(!read.value.first().uid().isEmpty());
}

namespace {

// The CR stays at the end of each piece, so comparing the lists also compares the line ends.
QList<QByteArray> linesOf(const QByteArray& card) {
    return card.split('\n');
}

} // namespace

void TestVCard::patchChangesOnlyTheChangedField() {
    const QByteArray original = fixtureBytes("vcard_apple_labels.vcf");
    const interchange::VCard card = interchange::ReadVCards(original).value.first();
    const book::ContactRecord before = interchange::RecordFromCard(card);
    book::ContactRecord after = before;
    after.setField(book::Voice, "555-0999");
    // PatchCard is given the record as read and as edited, and the difference tells it what to
    // rewrite. A before that was not read from this same card would make untouched fields look
    // changed.
    const QByteArray patched = interchange::WriteVCard(interchange::PatchCard(card, before, after));

    QList<QByteArray> expected = linesOf(original);
    // The group "item3." stays in front of the new number; a label tied to that group would
    // otherwise lose its value.
    expected.replace(expected.indexOf("item3.TEL:555-0132\r"), "item3.TEL:555-0999\r");
    // Comparing the full lists catches a line that was moved, added or spelt anew, not just the
    // one changed.
    QCOMPARE(linesOf(patched), expected);
    const auto reread = interchange::ReadVCards(patched);
    QCOMPARE(interchange::RecordFromCard(reread.value.first()).field(book::Voice),
             QString("555-0999"));
}

void TestVCard::patchAddsAndRemovesProperties() {
    const QByteArray original = fixtureBytes("vcard21_quoted_printable.vcf");
    const interchange::VCard card = interchange::ReadVCards(original).value.first();
    const book::ContactRecord before = interchange::RecordFromCard(card);
    book::ContactRecord after = before;
    after.setField(book::Fax, QString());
    after.setField(book::Data, "+49 30 4444");
    // The first two lines of the NOTE are the two product fields and its third line has no field.
    // A note rebuilt from the record alone would lose "Call before noon; thanks".
    after.setField(book::Products1, "Brass screws");
    const interchange::VCard patched = interchange::PatchCard(card, before, after);
    const QByteArray written = interchange::WriteVCard(patched);

    QVERIFY(!written.contains("+49 30 1111"));
    // The card had no such number, so a TEL is added, written with TYPE= although the card is 2.1.
    QVERIFY(written.contains("TEL;TYPE=MODEM:+49 30 4444\r\n"));
    // The rest of the note stays; the rewritten note is UTF-8 text, no longer quoted-printable.
    QVERIFY(written.contains("NOTE:Brass screws\\nBrass hinges\\nCall before noon\\; thanks\r\n"));
    // An untouched property keeps its own spelling: the bare INTERNET here, and in the next check
    // the quoted-printable with its soft break in the middle of the name.
    QVERIFY(written.contains("EMAIL;INTERNET:j.mueller@example.net\r\n"));
    QVERIFY(written.contains("N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BC=\r\nller"));
    const auto reread = interchange::ReadVCards(written);
    QCOMPARE(fieldsOf(interchange::RecordFromCard(reread.value.first())), fieldsOf(after));
}

void TestVCard::patchOfTheCompanyKeepsThePersonsName() {
    const interchange::VCard card =
        interchange::ReadVCards(fixtureBytes("vcard30.vcf")).value.first();
    const book::ContactRecord before = interchange::RecordFromCard(card);
    book::ContactRecord after = before;
    // In a card with a company, book::Name is the first component of ORG and not FN. The semicolon
    // in the new name is there to be escaped; left bare, "Tools GmbH" would read as a department.
    after.setField(book::Name, "Example; Tools GmbH");
    const QByteArray written = interchange::WriteVCard(interchange::PatchCard(card, before, after));
    // "Sales" is a part of ORG that the name does not cover and has to stay. The new line ends in
    // CR LF, while the untouched ones below keep the LF they came with.
    QVERIFY(written.contains("\nORG:Example\\; Tools GmbH;Sales\r\n"));
    QVERIFY(written.contains("\nFN:Ann Example\n"));
    QVERIFY(written.contains("\nN:Example;Ann;;;\n"));

    // In a 2.1 card, new text says it is UTF-8.
    const interchange::VCard old =
        interchange::ReadVCards(fixtureBytes("vcard21_windows1252.vcf")).value.first();
    const book::ContactRecord oldBefore = interchange::RecordFromCard(old);
    book::ContactRecord oldAfter = oldBefore;
    // This card has no company, so the same field is written to FN here.
    oldAfter.setField(book::Name, "Françoise Léger-Dupont");
    const QByteArray oldWritten =
        interchange::WriteVCard(interchange::PatchCard(old, oldBefore, oldAfter));
    QVERIFY(oldWritten.contains("\r\nFN;CHARSET=UTF-8:Françoise Léger-Dupont\r\n"));
    QCOMPARE(interchange::RecordFromCard(interchange::ReadVCards(oldWritten).value.first())
                 .field(book::Name),
             QString("Françoise Léger-Dupont"));
}

void TestVCard::patchWritesTelUrisOnlyWhereValid_data() {
    QTest::addColumn<QByteArray>("telLine"); // the card's TEL before; empty when it has none
    QTest::addColumn<QString>("number");
    QTest::addColumn<QByteArray>("written");
    const QByteArray uri = "TEL;TYPE=voice;VALUE=uri:tel:+49-30-4111\r\n";
    // A tel URI allows no blanks but does allow hyphens between digits, so +49 30 4112 becomes
    // +49-30-4112 and the line can stay a URI.
    QTest::newRow("blanks in an international number become hyphens")
        << uri << "+49 30 4112" << QByteArray("TEL;TYPE=voice;VALUE=uri:tel:+49-30-4112");
    // Without a leading + a tel URI would have to name the context in which the number holds. The
    // number is written as typed instead, and VALUE=uri goes, since it would no longer be true.
    QTest::newRow("a local number is written as text")
        << uri << "030 4112" << QByteArray("TEL;TYPE=voice:030 4112");
    QTest::newRow("an extension is written as text")
        << uri << "+49 30 4112 ext. 7" << QByteArray("TEL;TYPE=voice:+49 30 4112 ext. 7");
    // An international number would be valid as a URI here, but the line's existing form decides,
    // so a patch does not turn text into a URI.
    QTest::newRow("a number read as text stays text")
        << QByteArray("TEL;TYPE=voice:030 4111\r\n") << "+49 30 4112"
        << QByteArray("TEL;TYPE=voice:+49 30 4112");
    QTest::newRow("a new number in a 4.0 card is text as typed")
        << QByteArray() << "+1 555 0100" << QByteArray("TEL;TYPE=voice:+1 555 0100");
}

void TestVCard::patchWritesTelUrisOnlyWhereValid() {
    QFETCH(QByteArray, telLine);
    QFETCH(QString, number);
    QFETCH(QByteArray, written);
    const interchange::VCard card =
        interchange::ReadVCards("BEGIN:VCARD\r\nVERSION:4.0\r\nUID:u1\r\nFN:Ann\r\n" + telLine +
                                "END:VCARD\r\n")
            .value.first();
    const book::ContactRecord before = interchange::RecordFromCard(card);
    book::ContactRecord after = before;
    after.setField(book::Voice, number);
    const QByteArray patched = interchange::WriteVCard(interchange::PatchCard(card, before, after));
    // The line breaks on both sides make this a match of the whole line. Without them "+49 30
    // 4112" would also be found in "+49 30 4112 ext. 7".
    QVERIFY2(patched.contains("\r\n" + written + "\r\n"), patched.constData());
    // The old TEL has to be replaced, not joined by a second. The count is case-sensitive, so the
    // "tel:" of a URI does not add to it.
    QCOMPARE(patched.count("TEL"), 1);
}

void TestVCard::patchOfA40CardSaysWhetherItIsACompany() {
    const interchange::VCard person =
        interchange::ReadVCards("BEGIN:VCARD\r\nVERSION:4.0\r\nUID:u1\r\nFN:Ann Smith\r\n"
                                "N:Smith;Ann;;;\r\nEND:VCARD\r\n")
            .value.first();
    const book::ContactRecord ann = interchange::RecordFromCard(person);
    const book::ContactRecord shop = recordOf({"Bike Shop"});
    const QByteArray written = interchange::WriteVCard(interchange::PatchCard(person, ann, shop));
    // A company has no family and given name, so N goes, while ORG and KIND:org come in. UID
    // stays, as it is still the same contact.
    QCOMPARE(written, QByteArray("BEGIN:VCARD\r\nVERSION:4.0\r\nUID:u1\r\nFN:Bike Shop\r\n"
                                 "ORG:Bike Shop\r\nKIND:org\r\nEND:VCARD\r\n"));
    const interchange::VCard company = interchange::ReadVCards(written).value.first();
    QCOMPARE(interchange::RecordFromCard(company), shop);
    const QByteArray back = interchange::WriteVCard(interchange::PatchCard(company, shop, ann));
    // The way back removes ORG and KIND and makes N anew from the name, "Ann Smith" giving
    // Smith;Ann, so the two patches together return the first card byte for byte.
    QCOMPARE(back, QByteArray("BEGIN:VCARD\r\nVERSION:4.0\r\nUID:u1\r\nFN:Ann Smith\r\n"
                              "N:Smith;Ann;;;\r\nEND:VCARD\r\n"));
}

QTEST_GUILESS_MAIN(TestVCard)
#include "test_vcard.moc"
