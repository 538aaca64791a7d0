// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/card_mapping.h"
#include "interchange/csv_contacts.h"
#include "interchange/csv_export.h"
#include "interchange/csv_table.h"
#include "interchange/import_source.h"
#include "interchange_fixture.h"

#include <functional>

// What each export writes, compared byte for byte with a stored file: a reader that takes bare
// commas or a missing fold would let a writer's fault through a write-then-read test.

using Writer = std::function<QByteArray(const QList<book::ContactRecord>&)>;
Q_DECLARE_METATYPE(Writer)

namespace {

// A person with a company, a company alone, "Family, Given", a suffix; escapes, a city line in
// each shape, tel URIs and text numbers, and a note long enough to fold inside characters.
QList<book::ContactRecord> exported() {
    return {
        recordOf({"Example Tools, Inc.", "Dr. Ann Q. Example III", "+49 30 4111", "030 4112",
                  "+1 (555) 010-0199", "100 Main Street", "Suite 4; rear", "Springfield, IL 62702",
                  "Hammers, nails; screws", "Back\\slash", "ann@example.com"}),
        recordOf({"Bike Shop", "", "555-0100", "", "", "Hauptstraße 5", "Berlin 10115", "Germany",
                  "Bikes", "", "https://bike.example/a,b"}),
        recordOf(
            {"Doe, John", "", "", "", "", "", "", "", "x" + QString(40, QChar(0x00E9)),
             QString(30, QChar(0x20AC)) + QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80"),
             "john@example.org"}),
        recordOf({"John Doe III", "", "", "+44 20 7946 0958", "", "Flat 2, 10 Downing Street",
                  "London SW1A 2AA"}),
    };
}

// vCards with UIDs of their own, so that the file can be stored.
Writer vcards(const QString& version, const QString& uidStart) {
    return [version, uidStart](const QList<book::ContactRecord>& records) {
        QByteArray bytes;
        for (int i = 0; i < records.size(); ++i)
            bytes += interchange::WriteVCard(
                interchange::CardFromRecord(records[i], version, uidStart + QString::number(i)));
        return bytes;
    };
}

} // namespace

class TestExport : public QObject {
    Q_OBJECT

private slots:
    void writesExactlyTheStoredFile_data();
    void writesExactlyTheStoredFile();
    void otherProgramsColumnsReadBackAsTheSameFields_data();
    void otherProgramsColumnsReadBackAsTheSameFields();
    void aPhotoIsWrittenInEachVersionsFormAmongTheDetails_data();
    void aPhotoIsWrittenInEachVersionsFormAmongTheDetails();
};

void TestExport::writesExactlyTheStoredFile_data() {
    QTest::addColumn<Writer>("write");
    QTest::addColumn<QString>("file");
    QTest::newRow("vCard 3.0") << vcards("3.0", "uid-") << "expected/export_3.0.vcf";
    QTest::newRow("vCard 4.0") << vcards("4.0", "urn:uuid:e8e3b0a4-5b7e-4c39-9d1c-00000000000")
                               << "expected/export_4.0.vcf";
    QTest::newRow("our own CSV") << Writer(interchange::WriteContactsCsv)
                                 << "expected/export_own.csv";
    QTest::newRow("Google Contacts' CSV")
        << Writer(interchange::WriteGoogleCsv) << "expected/export_google.csv";
    QTest::newRow("Outlook's desktop CSV")
        << Writer(interchange::WriteOutlookCsv) << "expected/export_outlook.csv";
}

void TestExport::writesExactlyTheStoredFile() {
    QFETCH(Writer, write);
    QFETCH(QString, file);
    const QByteArray written = write(exported());
    QCOMPARE(written, fixtureBytes(file));
}

void TestExport::otherProgramsColumnsReadBackAsTheSameFields_data() {
    QTest::addColumn<Writer>("write");
    QTest::newRow("Google Contacts' CSV") << Writer(interchange::WriteGoogleCsv);
    QTest::newRow("Outlook's desktop CSV") << Writer(interchange::WriteOutlookCsv);
}

void TestExport::otherProgramsColumnsReadBackAsTheSameFields() {
    QFETCH(Writer, write);
    // Their columns hold a name in its parts: "Family, Given" comes back as "Given Family".
    QList<book::ContactRecord> records = exported();
    records.removeAt(2);
    const auto table = interchange::ReadCsv(write(records));
    QVERIFY(table.result.ok);
    QCOMPARE(interchange::DetectCsvDialect(table.value.header), interchange::CsvDialect::Known);
    const QList<interchange::FoundContact> found = interchange::ContactsFromCsv(table.value, {});
    QCOMPARE(found.size(), records.size());
    for (int i = 0; i < records.size(); ++i)
        QCOMPARE(fieldsOf(found[i].record), fieldsOf(records[i]));
}

// A contact's photo is its bytes: ENCODING=b with the image's type in 3.0, a data: URI in 4.0,
// folded like any line, after the other details and before what the card kept as it came.
void TestExport::aPhotoIsWrittenInEachVersionsFormAmongTheDetails_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<QByteArray>("card");
    QTest::newRow("vCard 3.0") << "3.0"
                               << QByteArray(
                                      "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:uid-1\r\n"
                                      "FN:Sato\r\nN:Sato;;;;\r\nNICKNAME:Taro\r\n"
                                      "PHOTO;ENCODING=b;TYPE=PNG:AAECAwQFBgcICQoLDA0ODxAREhMU"
                                      "FRYXGBkaGxwdHh8gISIjJ\r\n"
                                      " CUmJygpKissLS4vMDEyMzQ1Njc4OTo7\r\n"
                                      "CATEGORIES:friends\r\nEND:VCARD\r\n");
    QTest::newRow("vCard 4.0") << "4.0"
                               << QByteArray("BEGIN:VCARD\r\nVERSION:4.0\r\nUID:uid-1\r\n"
                                             "FN:Sato\r\nN:Sato;;;;\r\nNICKNAME:Taro\r\n"
                                             "PHOTO:data:image/png;base64,AAECAwQFBgcICQoLDA0ODxA"
                                             "REhMUFRYXGBkaGxwdHh8gISI\r\n"
                                             " jJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7\r\n"
                                             "CATEGORIES:friends\r\nEND:VCARD\r\n");
}

void TestExport::aPhotoIsWrittenInEachVersionsFormAmongTheDetails() {
    QFETCH(QString, version);
    QFETCH(QByteArray, card);
    book::ContactRecord record = recordOf({"Sato"});
    book::ContactDetails details;
    details.nickname = QStringLiteral("Taro");
    for (char byte = 0; byte < 60; ++byte)
        details.photo.append(byte);
    details.photoType = QStringLiteral("image/png");
    details.uid = QStringLiteral("uid-1");
    details.kept = {"CATEGORIES:friends\r\n"};
    record.setDetails(details);
    const QByteArray written = interchange::WriteContactsVCards({record}, version);
    QCOMPARE(written, card);
    const auto read = interchange::ContactsFromVCards(written);
    QVERIFY(read.result.ok);
    QCOMPARE(read.value.size(), 1);
    QCOMPARE(read.value.first().record.details(), details);
}

QTEST_GUILESS_MAIN(TestExport)
#include "test_export.moc"
