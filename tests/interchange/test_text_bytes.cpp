// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/import_source.h"
#include "interchange/text_bytes.h"

#include <QBuffer>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

// A file's text in UTF-16, as Outlook and phones export it, read a part at a time into the same
// UTF-8 as the file of that text in UTF-8.

namespace {

// The text in UTF-16 of that byte order ("LE" or "BE"), with or without a byte-order mark.
QByteArray utf16(const QString& text, const QString& order, bool mark) {
    // WriteBom puts the mark before the text: "B" in little-endian is FF FE 42 00 with the mark
    // and 42 00 without it.
    QStringEncoder encoder(
        order == QLatin1String("LE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
        mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

// A part size whose edge falls `cut` bytes into the code unit at `index` of the text.
qsizetype edgeAt(const QString& text, QStringView at, int cut = 0) {
    // A code unit takes two bytes, and the two bytes of a mark are not in the sum. The emoji of
    // Card is at index 33, so its first half lies at bytes 66 and 67: a cut of 1 gives 67, inside
    // that half, 2 gives 68, between the halves, and 3 gives 69, inside the second.
    const qsizetype index = text.indexOf(at);
    // A text that is not found would give -2 + cut. For a cut of up to 2 the test would take that
    // for the program's own part size and pass without trying the edge.
    Q_ASSERT(index >= 0);
    return 2 * index + cut;
}

// Holds characters of one, two and four bytes in UTF-8, the last a surrogate pair in UTF-16, so
// that a byte or a half lost at a part's edge changes the result.
const QString Card = QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Zoë \U0001F600 Ångström\r\n"
                                    "TEL:+46 8 555 0120\r\nEND:VCARD\r\n");

// What the preview shows of a plan, contact by contact.
QStringList shownOf(const interchange::ImportPlan& plan) {
    QStringList shown;
    for (const interchange::PlannedContact& contact : plan.contacts) {
        QStringList fields(contact.record.fields.begin(), contact.record.fields.end());
        // The two joined texts go into one arg() call, which fills %4 and %5 in a single pass. In
        // two calls, a "%5" inside a contact's field would itself be replaced.
        shown.append(
            QStringLiteral("%1 %2 line %3: %4 | %5")
                .arg(int(contact.outcome))
                .arg(contact.recordNumber)
                .arg(contact.line)
                .arg(fields.join(QLatin1Char('|')), contact.leftOut.join(QLatin1Char(','))));
    }
    return shown;
}

} // namespace

// QtTest runs a test slot once for every row that the slot of the same name ending in _data adds,
// and QFETCH takes the columns by name and exact type. That is why the sizes are written as
// qsizetype(0) and not as a plain 0.
class TestTextBytes : public QObject {
    Q_OBJECT

private slots:
    void readsUtf16AsItsUtf8_data();
    void readsUtf16AsItsUtf8();
    void refusesDamagedUtf16_data();
    void refusesDamagedUtf16();
    void importsUtf16FilesAsTheirUtf8_data();
    void importsUtf16FilesAsTheirUtf8();
};

void TestTextBytes::readsUtf16AsItsUtf8_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("order");
    QTest::addColumn<bool>("mark");
    QTest::addColumn<qsizetype>("partBytes"); // 0: as the program reads
    QTest::newRow("little-endian with a mark, in one part") << Card << "LE" << true << qsizetype(0);
    QTest::newRow("big-endian with a mark, in one part") << Card << "BE" << true << qsizetype(0);
    QTest::newRow("little-endian without a mark") << Card << "LE" << false << qsizetype(0);
    QTest::newRow("big-endian without a mark") << Card << "BE" << false << qsizetype(0);
    QTest::newRow("a surrogate pair cut between its halves")
        << Card << "LE" << true << edgeAt(Card, u"\U0001F600", 2);
    QTest::newRow("a surrogate pair cut inside its first half")
        << Card << "BE" << true << edgeAt(Card, u"\U0001F600", 1);
    QTest::newRow("a surrogate pair cut inside its second half")
        << Card << "LE" << false << edgeAt(Card, u"\U0001F600", 3);
    QTest::newRow("a CR LF cut between CR and LF")
        << Card << "LE" << true << edgeAt(Card, u"\nVERSION");
    QTest::newRow("a CR cut inside itself") << Card << "BE" << false << edgeAt(Card, u"\r\n", 1);
    QTest::newRow("every byte a part of its own") << Card << "BE" << true << qsizetype(1);
    QTest::newRow("every character a part of its own") << Card << "LE" << true << qsizetype(2);
    // The literal is in two pieces because B is a hexadecimal digit: written together, \xD83DB
    // would be read as one escape. Five code units make the 10 bytes of the part, so the lone half
    // is the last unit before the edge.
    QTest::newRow("a lone first half of a pair at a part's end, then the text goes on")
        << QStringLiteral("FN:A\xD83D") + QStringLiteral("B\r\n") << "LE" << true << qsizetype(10);
    // No further unit comes to show that the half is alone, so a half held back for the next part
    // has to be given out at the end of the input.
    QTest::newRow("a lone first half of a pair at the very end")
        << QStringLiteral("FN:A\xD83D") << "BE" << true << qsizetype(10);
}

void TestTextBytes::readsUtf16AsItsUtf8() {
    QFETCH(QString, text);
    QFETCH(QString, order);
    QFETCH(bool, mark);
    QFETCH(qsizetype, partBytes);
    const QByteArray bytes = utf16(text, order, mark);
    const qsizetype part = partBytes > 0 ? partBytes : interchange::Utf16PartBytes;

    // Read from a device and from bytes in memory, the same.
    QBuffer device;
    // The buffer is handed over unopened, so opening it is left to ReadTextBytes.
    device.setData(bytes);
    const auto read = interchange::ReadTextBytes(device, part);
    QVERIFY2(read.result.ok, qPrintable(read.result.reason));
    // The expected bytes have no mark, so a mark carried over into the UTF-8 as EF BB BF fails
    // here.
    QCOMPARE(read.value.bytes, text.toUtf8());
    // This holds for the rows without a mark too, where the byte order has to be told from the
    // text's own bytes.
    QVERIFY(read.value.unicode);
    const auto fromBytes = interchange::TextFromBytes(bytes, part);
    QVERIFY2(fromBytes.result.ok, qPrintable(fromBytes.result.reason));
    QCOMPARE(fromBytes.value.bytes, text.toUtf8());
}

void TestTextBytes::refusesDamagedUtf16_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qsizetype>("partBytes");
    QTest::addColumn<QString>("reason");
    // The length is given because the bytes hold a NUL, at which a plain literal would end. After
    // the mark come 42 00, a whole "B", and 45, half a unit.
    QTest::newRow("cut inside its last character, read a byte at a time")
        << QByteArray("\xFF\xFE\x42\x00\x45", 5) << qsizetype(1) << "its UTF-16 text is damaged";
    QTest::newRow("without a mark, cut inside its last character")
        << QByteArray("B\0E\0G", 5) << qsizetype(2) << "its UTF-16 text is damaged";
    // An even number of bytes with whole units, one of them zero: the fault is the character
    // U+0000, not a cut. Parts of 3 bytes also divide the units.
    QTest::newRow("a NUL character in it") << QByteArray("\xFE\xFF\x00\x41\x00\x00\x00\x42", 8)
                                           << qsizetype(3) << "it is not a text file";
    QTest::newRow("NUL bytes that do not begin as UTF-16 text")
        << QByteArray("\x89PNG\0\0\0\rIHDR", 12) << qsizetype(4) << "it is not a text file";
}

void TestTextBytes::refusesDamagedUtf16() {
    QFETCH(QByteArray, bytes);
    QFETCH(qsizetype, partBytes);
    QFETCH(QString, reason);
    QBuffer device;
    device.setData(bytes);
    const auto read = interchange::ReadTextBytes(device, partBytes);
    QVERIFY(!read.result.ok);
    QCOMPARE(read.result.reason, reason);
    QCOMPARE(interchange::TextFromBytes(bytes, partBytes).result.reason, reason);
}

void TestTextBytes::importsUtf16FilesAsTheirUtf8_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("order");
    QTest::addColumn<bool>("mark");
    const QString csv =
        QStringLiteral("Name\tMobile Phone\tE-mail Address\r\n"
                       "Zoë \U0001F600 Ångström\t+46 8 555 0120\tzoe@example.com\r\n"
                       "Ann Example\t555-0101\t\r\n");
    QTest::newRow("a vCard file in little-endian with a mark") << "a.vcf" << Card << "LE" << true;
    QTest::newRow("a vCard file in big-endian without a mark") << "a.vcf" << Card << "BE" << false;
    QTest::newRow("a vCard without a mark or an extension") << "contacts" << Card << "LE" << false;
    QTest::newRow("a CSV file of tabs, as Outlook writes its Unicode text")
        << "a.csv" << csv << "LE" << true;
    QTest::newRow("a CSV file in big-endian without a mark") << "a.csv" << csv << "BE" << false;
}

void TestTextBytes::importsUtf16FilesAsTheirUtf8() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, order);
    QFETCH(bool, mark);
    QTemporaryDir folder;
    // Both encodings are written under the same file name, in folders of their own, so that the
    // name and its extension cannot make the two plans differ.
    const auto planOf = [&folder, &name](const QString& subfolder, const QByteArray& bytes) {
        QDir(folder.path()).mkdir(subfolder);
        QFile file(folder.filePath(subfolder + QLatin1Char('/') + name));
        // The lambda returns a plan, so the bare return inside QVERIFY would not compile here;
        // qFatal ends the run instead.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        // Closing writes out what QFile still buffers. Without it ReadImportFile could find a
        // shorter file.
        file.close();
        book::ContactTable table;
        // The second contact of the CSV text has this name too, so the plans are also compared for
        // a name the table already holds.
        table.setField(1, book::Name, QStringLiteral("Ann Example"));
        return interchange::ReadImportFile(file.fileName(), table);
    };
    const auto fromUtf16 = planOf(QStringLiteral("utf16"), utf16(text, order, mark));
    QVERIFY2(fromUtf16.result.ok, qPrintable(fromUtf16.result.reason));
    const auto fromUtf8 = planOf(QStringLiteral("utf8"), text.toUtf8());
    QVERIFY2(fromUtf8.result.ok, qPrintable(fromUtf8.result.reason));
    // Two empty plans would be equal as well, and first() below needs a contact.
    QVERIFY(!fromUtf8.value.plan.contacts.isEmpty());
    QCOMPARE(shownOf(fromUtf16.value.plan), shownOf(fromUtf8.value.plan));
    // Each new contact is given an identity of its own; everything else is the same.
    book::ContactDetails details = fromUtf16.value.plan.contacts.first().record.details();
    details.uid = fromUtf8.value.plan.contacts.first().record.details().uid;
    QCOMPARE(details, fromUtf8.value.plan.contacts.first().record.details());
}

// A main function with a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestTextBytes)
#include "test_text_bytes.moc"
