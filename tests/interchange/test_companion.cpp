// SPDX-License-Identifier: GPL-3.0-or-later
// The companion file: what the contact file cannot hold, kept beside it and bound to it.

#include "book/contact_file.h"
#include "book/content_digest.h"
#include "interchange/card_details.h"
#include "interchange/companion_file.h"
#include "interchange/vcard.h"
#include "interchange_fixture.h"

#include <QBuffer>
#include <QStringDecoder>
#include <QTest>

using namespace interchange;

namespace {

// A table as the contact file's reader gives it back, from the file's bytes.
book::ContactTable readBack(const QByteArray& fileBytes) {
    QBuffer buffer;
    buffer.setData(fileBytes);
    buffer.open(QIODevice::ReadOnly);
    book::ContactTable table;
    book::ReadContactFile(buffer, table, [](const QString&) {});
    return table;
}

book::ContactDetails everyKindOfDetail() {
    book::ContactDetails details;
    details.phones = {{"cell", "+81 90 1234 5678"}, {"home", "03-1234"}};
    details.emails = {{"home", "sato@example.jp"}};
    details.addresses = {{"work", "\n\n1-2-3 Marunouchi\nChiyoda\nTokyo\n100-0005\nJapan"}};
    details.webSites = {{"", "https://example.jp/sato"}};
    details.birthday = QDate(1980, 1, 31);
    details.anniversary = QDate(2005, 6, 1);
    details.nickname = QStringLiteral("Taro");
    details.jobTitle = QStringLiteral("課長");
    details.department = QStringLiteral("Sales");
    details.note = QStringLiteral("third line\nfourth line\nfifth line");
    details.photo = QByteArrayLiteral("\xFF\xD8\xFF\xE0 not really a JPEG");
    details.photoType = QStringLiteral("image/jpeg");
    details.uid = QStringLiteral("urn:uuid:4fbe8971-0bc3-424c-9c26-36c3e1eff6b1");
    details.kept = {"CATEGORIES:friends,work\r\n", "X-CUSTOM;X-A=b:kept as it came\r\n"};
    return details;
}

book::ContactTable tableWithWholeContacts() {
    book::ContactTable table;
    table.setField(1, book::Name, QStringLiteral("Müller")); // the contact file holds it all
    table.setField(2, book::Name, QStringLiteral("佐藤"));
    table.setField(2, book::Voice, QStringLiteral("+81 3 1234 ✆"));
    table.record(2).setDetails(everyKindOfDetail());
    table.setField(3, book::Name, QStringLiteral("Иванов Пётр"));
    // A photo of many folded lines: every byte value, in an order that does not repeat soon.
    book::ContactDetails pictured;
    pictured.photo.resize(3001);
    for (qsizetype i = 0; i < pictured.photo.size(); ++i)
        pictured.photo[i] = static_cast<char>((i * 37 + i / 256) % 256);
    pictured.photoType = QStringLiteral("image/png");
    table.record(3).setDetails(pictured);
    table.setField(500, book::Name, QStringLiteral("Παπαδόπουλος"));
    book::ContactDetails last;
    last.birthday = QDate(1990, 12, 24);
    table.record(500).setDetails(last);
    return table;
}

book::ContactTable oneContactWithAPhoto() {
    book::ContactTable table;
    table.setField(1, book::Name, QStringLiteral("佐藤"));
    book::ContactDetails details;
    details.phones = {{"cell", "+81 90 1234"}};
    details.birthday = QDate(1980, 1, 31);
    details.photo = QByteArray("\x00\x01\x02\xFF", 4);
    details.photoType = QStringLiteral("image/png");
    details.uid = QStringLiteral("urn:uuid:4fbe8971-0bc3-424c-9c26-36c3e1eff6b1");
    details.kept = {"CATEGORIES:friends\r\n"};
    table.record(1).setDetails(details);
    return table;
}

} // namespace

class TestCompanion : public QObject {
    Q_OBJECT

private slots:
    // Saved as the program saves a slot, read as it reads one: every text and detail comes back.
    void theTwoFilesTogetherGiveEveryContactBackWhole() {
        const book::ContactTable table = tableWithWholeContacts();
        const QByteArray contactFile = book::EncodeContactFile(QString(), table).value;
        const QByteArray companion = WriteCompanion(table, contactFile);

        const book::Made<QList<CompanionCard>> cards = ReadCompanion(companion);
        QVERIFY(cards);
        QCOMPARE(cards.value.size(), 3); // Müller needs no card
        QVERIFY(WrittenWith(cards.value, book::ContentDigest(contactFile)));
        for (const QByteArray& line : companion.split('\n'))
            QVERIFY2(line.size() <= 76, line.constData()); // 75 octets and the CR
        book::ContactTable read = readBack(contactFile);
        QCOMPARE(read.field(2, book::Name), QStringLiteral("??"));
        const CompanionBinding binding =
            BindCompanion(cards.value, book::RecordLineDigests(contactFile), read);
        QCOMPARE(binding.applied, 3);
        QVERIFY(binding.setAside.isEmpty());
        for (int number : {1, 2, 3, 500}) {
            QCOMPARE(fieldsOf(read.record(number)), fieldsOf(table.record(number)));
            QVERIFY(read.record(number).details() == table.record(number).details());
        }
        QVERIFY(read == table);
        // Written again from what was read, the companion is the same file.
        QCOMPARE(WriteCompanion(read, contactFile), companion);
    }

    void aTableWithinTheContactFileNeedsNoCompanion() {
        book::ContactTable table;
        table.setField(1, book::Name, QStringLiteral("Ærø Çelik €"));
        table.setField(2, book::Fax, QStringLiteral("中")); // a free record: nothing to keep
        QVERIFY(WriteCompanion(table, book::EncodeContactFile(QString(), table).value).isEmpty());
    }

    // A record changed outside Dexmoor takes the contact file's values; its card is set aside
    // whole, and every other card still applies.
    void aCardWhoseRecordChangedIsSetAside_data() {
        QTest::addColumn<int>("changedRecord");
        QTest::addColumn<QString>("newName");
        QTest::newRow("a record renamed in the file") << 2 << "Suzuki";
        QTest::newRow("a record emptied in the file") << 3 << "";
        QTest::newRow("the last record renamed") << 500 << "Papadopoulos";
    }
    void aCardWhoseRecordChangedIsSetAside() {
        QFETCH(int, changedRecord);
        QFETCH(QString, newName);
        const book::ContactTable table = tableWithWholeContacts();
        const QByteArray contactFile = book::EncodeContactFile(QString(), table).value;
        const QList<CompanionCard> cards = ReadCompanion(WriteCompanion(table, contactFile)).value;

        book::ContactTable edited = readBack(contactFile);
        edited.setField(changedRecord, book::Name, newName);
        const QByteArray editedFile = book::EncodeContactFile(QString(), edited).value;
        QVERIFY(!WrittenWith(cards, book::ContentDigest(editedFile)));
        book::ContactTable read = readBack(editedFile);
        const CompanionBinding binding =
            BindCompanion(cards, book::RecordLineDigests(editedFile), read);
        QCOMPARE(binding.applied, 2);
        QCOMPARE(binding.setAside.size(), 1);
        QCOMPARE(binding.setAside.first().record, changedRecord);
        QVERIFY(binding.setAside.first().raw.startsWith("BEGIN:VCARD"));
        QCOMPARE(read.field(changedRecord, book::Name), newName);
        QVERIFY(!read.record(changedRecord).hasDetails());
        for (int number : {2, 3, 500}) {
            if (number != changedRecord)
                QVERIFY(read.record(number) == table.record(number));
        }
    }

    // The companion's reader takes a card's photo straight to its bytes: every photo, and every
    // property beside it, comes out as the same card read as text gives it.
    void aPhotoReadsAsTheCardReadAsTextGivesIt_data() {
        QTest::addColumn<QByteArray>("properties");
        QTest::addColumn<QByteArray>("photo");
        QTest::addColumn<QString>("photoType");
        const QByteArray bytes("\x00\x01\x02\xFF", 4);
        QTest::newRow("a data: URI folded over two lines")
            << QByteArray("VERSION:4.0\r\nPHOTO:data:image/png;base64,AAE\r\n C/w==\r\n") << bytes
            << QStringLiteral("image/png");
        QTest::newRow("a data: URI in capitals")
            << QByteArray("VERSION:4.0\r\nPHOTO:DATA:image/PNG;BASE64,AAEC/w==\r\n") << bytes
            << QStringLiteral("image/png");
        QTest::newRow("ENCODING=b, folded, with its type")
            << QByteArray("VERSION:3.0\r\nPHOTO;ENCODING=b;TYPE=GIF:AAEC\r\n /w==\r\n") << bytes
            << QStringLiteral("image/gif");
        QTest::newRow("2.1 base64 in lines of its own, with blanks")
            << QByteArray("VERSION:2.1\r\nPHOTO;BASE64:AA EC\r\n\t/w\r\n==\r\n") << bytes
            << QStringLiteral("image/jpeg");
        QTest::newRow("ENCODING=b whose value is a data: URI")
            << QByteArray("VERSION:3.0\r\nPHOTO;ENCODING=b:data:image/png;base64,AAEC/w==\r\n")
            << bytes << QStringLiteral("image/png");
        QTest::newRow("a character out of place is kept as it came")
            << QByteArray("VERSION:4.0\r\nPHOTO:data:image/png;base64,AA*C\r\n") << QByteArray()
            << QString();
        QTest::newRow("a blank in a data: URI is kept as it came")
            << QByteArray("VERSION:4.0\r\nPHOTO:data:image/png;base64,AAEC /w==\r\n")
            << QByteArray() << QString();
        QTest::newRow("padding amid the digits is kept as it came")
            << QByteArray("VERSION:3.0\r\nPHOTO;ENCODING=b:AA=C/w==\r\n") << QByteArray()
            << QString();
        QTest::newRow("base64 of no byte is kept as it came")
            << QByteArray("VERSION:3.0\r\nPHOTO;ENCODING=b:A\r\n") << QByteArray() << QString();
        QTest::newRow("a second photo is kept as it came")
            << QByteArray("VERSION:4.0\r\nPHOTO:data:image/png;base64,AAEC/w==\r\n"
                          "PHOTO:data:image/gif;base64,AAAA\r\n")
            << bytes << QStringLiteral("image/png");
        QTest::newRow("a link first leaves the picture to the photo after it")
            << QByteArray("VERSION:4.0\r\nPHOTO:https://example.jp/a.png\r\n"
                          "PHOTO:data:image/png;base64,AAEC/w==\r\n")
            << bytes << QStringLiteral("image/png");
    }

    void aPhotoReadsAsTheCardReadAsTextGivesIt() {
        QFETCH(QByteArray, properties);
        QFETCH(QByteArray, photo);
        QFETCH(QString, photoType);
        const QByteArray card = "BEGIN:VCARD\r\n" + properties + "NOTE:a\r\nEND:VCARD\r\n";
        const book::Made<QList<CompanionCard>> read = ReadCompanion(card);
        QVERIFY(read);
        const book::ContactDetails& details = read.value.first().details;
        QCOMPARE(details.photo, photo);
        QCOMPARE(details.photoType, photoType);
        const book::Made<QList<VCard>> asText = ReadVCards(card);
        QVERIFY(asText);
        CardChoice fields;
        fields.note = asText.value.first().properties.size() - 1;
        QCOMPARE(details, DetailsFromCard(asText.value.first(), fields));
        QCOMPARE(read.value.first().raw, card);
    }

    // A photo's base64 is made straight into the file's lines: folded at 75 octets, each line
    // full but the last, and unfolded it is the whole base64 of the bytes, padding included.
    void aPhotoIsWrittenAsItsBase64InFullLines_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("photoType");
        QTest::newRow("one byte, padded twice") << 1 << QStringLiteral("image/jpeg");
        QTest::newRow("two bytes, padded once") << 2 << QStringLiteral("image/jpeg");
        // "PHOTO:data:image/x-icon;base64," is 31 octets: 33 bytes fill the line exactly.
        QTest::newRow("a line of exactly 75 octets stays whole")
            << 33 << QStringLiteral("image/x-icon");
        QTest::newRow("a fold between two groups of digits")
            << 34 << QStringLiteral("image/x-icon");
        QTest::newRow("a fold inside a group of digits") << 36 << QStringLiteral("image/jpeg");
        QTest::newRow("a photo of 20 KB") << 20 * 1024 << QStringLiteral("image/jpeg");
        QTest::newRow("a type in letters beyond ASCII, longer than a line")
            << 100 << QStringLiteral("image/") + QString(40, QChar(0x00E9));
    }

    void aPhotoIsWrittenAsItsBase64InFullLines() {
        QFETCH(int, size);
        QFETCH(QString, photoType);
        book::ContactDetails details;
        details.photo.resize(size);
        for (int i = 0; i < size; ++i)
            details.photo[i] = static_cast<char>(i * 151 + i / 7);
        details.photoType = photoType;
        book::ContactTable table;
        table.setField(1, book::Name, QStringLiteral("Sato"));
        table.record(1).setDetails(details);
        const QByteArray companion =
            WriteCompanion(table, book::EncodeContactFile(QString(), table).value);

        const qsizetype start = companion.indexOf("PHOTO:");
        const qsizetype end = companion.indexOf("\r\nEND:VCARD");
        QVERIFY(start >= 0 && end > start);
        const QList<QByteArray> lines = companion.mid(start, end - start).split('\n');
        const bool ascii = photoType == QString::fromLatin1(photoType.toLatin1());
        QByteArray unfolded;
        for (int l = 0; l < lines.size(); ++l) {
            QByteArray line = lines[l];
            if (l + 1 < lines.size()) {
                QVERIFY(line.endsWith('\r'));
                line.chop(1);
            }
            QVERIFY2(line.size() <= 75, line.constData());
            if (ascii && l + 1 < lines.size())
                QCOMPARE(line.size(), 75);
            QStringDecoder utf8(QStringConverter::Utf8);
            const QString decoded = utf8(line);
            QVERIFY2(!utf8.hasError(), "a line ends inside a character");
            if (l > 0) {
                QVERIFY(line.startsWith(' '));
                line.remove(0, 1);
            }
            unfolded += line;
        }
        QCOMPARE(unfolded,
                 "PHOTO:data:" + photoType.toUtf8() + ";base64," + details.photo.toBase64());
    }

    // What a person who opens the file sees, line by line: the photo among the details, before
    // the UID and what the card kept as it came.
    void aCompanionCardIsPlainVCard4() {
        const book::ContactTable table = oneContactWithAPhoto();
        const QByteArray contactFile = book::EncodeContactFile(QString(), table).value;
        const QString digest = book::DigestText(book::ContentDigest(contactFile));
        const QString lines = book::DigestText(book::RecordLineDigests(contactFile)[0]);
        QCOMPARE(QString::fromUtf8(WriteCompanion(table, contactFile)),
                 QStringLiteral("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:佐藤\r\nX-DEXMOOR-RECORD:1\r\n"
                                "X-DEXMOOR-LINES:%1\r\nX-DEXMOOR-FILE:%2\r\n"
                                "X-DEXMOOR-FIELD;X-FIELD=name:佐藤\r\n"
                                "TEL;VALUE=text;TYPE=cell:+81 90 1234\r\nBDAY:19800131\r\n"
                                "PHOTO:data:image/png;base64,AAEC/w==\r\n"
                                "UID:urn:uuid:4fbe8971-0bc3-424c-9c26-36c3e1eff6b1\r\n"
                                "CATEGORIES:friends\r\nEND:VCARD\r\n")
                     .arg(lines, digest));
    }

    // Companions saved before kept the photo last in each card: they read as they did.
    void aCompanionWithThePhotoLastReadsTheSame() {
        const book::ContactTable table = oneContactWithAPhoto();
        const QByteArray contactFile = book::EncodeContactFile(QString(), table).value;
        QByteArray photoLast = WriteCompanion(table, contactFile);
        const QByteArray photo = "PHOTO:data:image/png;base64,AAEC/w==\r\n";
        QVERIFY(photoLast.contains(photo));
        photoLast.replace(photo, QByteArray());
        photoLast.replace("END:VCARD", photo + "END:VCARD");

        const book::Made<QList<CompanionCard>> cards = ReadCompanion(photoLast);
        QVERIFY(cards);
        book::ContactTable read = readBack(contactFile);
        const CompanionBinding binding =
            BindCompanion(cards.value, book::RecordLineDigests(contactFile), read);
        QCOMPARE(binding.applied, 1);
        QVERIFY(read == table);
    }
};

QTEST_MAIN(TestCompanion)
#include "test_companion.moc"
