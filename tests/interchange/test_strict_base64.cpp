// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/strict_base64.h"

#include <QRandomGenerator>
#include <QTest>

// Strict base64 as the companion's photos are read: every length and every way of cutting the
// text into pieces gives the bytes encoded, and a byte out of place anywhere is refused, also in
// a long run of digits, where whole groups are decoded many at a time.

namespace {

// Bytes that do not repeat, so that every digit comes at every place of a group.
QByteArray bytesOf(qsizetype size) {
    QList<quint32> words((size + 3) / 4);
    QRandomGenerator(static_cast<quint32>(size)).fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char*>(words.constData()), size);
}

// The text handed over in pieces of `width` characters, as the lines of a folded property.
std::optional<QByteArray> decodedInPieces(const QByteArray& text, qsizetype width,
                                          bool skipBlanks = false) {
    interchange::StrictBase64 decoder(text.size());
    for (qsizetype at = 0; at < text.size(); at += width) {
        if (!decoder.add(QByteArrayView(text).sliced(at, std::min(width, text.size() - at)),
                         skipBlanks))
            break;
    }
    return decoder.finish();
}

} // namespace

class TestStrictBase64 : public QObject {
    Q_OBJECT

private slots:
    void decodesWhatIsEncoded_data();
    void decodesWhatIsEncoded();
    void refusesAByteOutOfPlaceAnywhere_data();
    void refusesAByteOutOfPlaceAnywhere();
    void passesOverBlanksOnlyWhenAsked();
};

void TestStrictBase64::decodesWhatIsEncoded_data() {
    QTest::addColumn<qsizetype>("width");
    QTest::newRow("the whole text at once") << qsizetype(1 << 30);
    QTest::newRow("in lines of 74 characters, as a folded photo") << qsizetype(74);
    QTest::newRow("in pieces of 33 characters") << qsizetype(33);
    QTest::newRow("in pieces of 5 characters") << qsizetype(5);
    QTest::newRow("one character at a time") << qsizetype(1);
}

void TestStrictBase64::decodesWhatIsEncoded() {
    QFETCH(qsizetype, width);
    QList<qsizetype> sizes;
    for (qsizetype size = 0; size <= 130; ++size)
        sizes.append(size);
    sizes << 20 * 1024 << 20 * 1024 + 1 << 20 * 1024 + 2;
    for (const qsizetype size : sizes) {
        const QByteArray bytes = bytesOf(size);
        const QByteArray text = bytes.toBase64();
        const std::optional<QByteArray> decoded = decodedInPieces(text, width);
        QVERIFY2(decoded, qPrintable(QStringLiteral("%1 bytes").arg(size)));
        QVERIFY2(*decoded == bytes, qPrintable(QStringLiteral("%1 bytes").arg(size)));
        // Without its padding, as some exporters write it.
        const std::optional<QByteArray> unpadded =
            decodedInPieces(bytes.toBase64(QByteArray::OmitTrailingEquals), width);
        QVERIFY2(unpadded && *unpadded == bytes, qPrintable(QStringLiteral("%1 bytes").arg(size)));
    }
    const QByteArray photo = bytesOf(20 * 1024);
    QCOMPARE(interchange::DecodeStrictBase64(QString::fromLatin1(photo.toBase64())), photo);
}

void TestStrictBase64::refusesAByteOutOfPlaceAnywhere_data() {
    QTest::addColumn<char>("stray");
    QTest::newRow("a space") << ' ';
    QTest::newRow("a tab") << '\t';
    QTest::newRow("a padding sign before the end") << '=';
    QTest::newRow("a minus, as base64url writes for a plus") << '-';
    QTest::newRow("an underscore, as base64url writes for a slash") << '_';
    QTest::newRow("a full stop") << '.';
    QTest::newRow("the byte after Z") << '[';
    QTest::newRow("the byte before a") << '`';
    QTest::newRow("the byte after z") << '{';
    QTest::newRow("the byte after 9") << ':';
    QTest::newRow("the byte before A") << '@';
    QTest::newRow("a NUL") << '\0';
    QTest::newRow("a byte of a UTF-8 sequence") << '\xC3';
    QTest::newRow("the highest byte") << '\xFF';
    QTest::newRow("the byte that is 'A' with its high bit set") << static_cast<char>('A' | 0x80);
}

void TestStrictBase64::refusesAByteOutOfPlaceAnywhere() {
    QFETCH(char, stray);
    // 200 digits, no padding; the last place is left alone, where a padding sign belongs.
    const QByteArray text = bytesOf(150).toBase64();
    for (const qsizetype at : {0, 1, 3, 4, 31, 32, 39, 40, 63, 100, 150, 198}) {
        QByteArray spoilt = text;
        spoilt[at] = stray;
        for (const qsizetype width : {qsizetype(1 << 30), qsizetype(74), qsizetype(7)})
            QVERIFY2(!decodedInPieces(spoilt, width),
                     qPrintable(QStringLiteral("at %1, pieces of %2").arg(at).arg(width)));
    }
}

void TestStrictBase64::passesOverBlanksOnlyWhenAsked() {
    const QByteArray bytes = bytesOf(300);
    QByteArray text = bytes.toBase64();
    for (const qsizetype at : {397, 250, 64, 33, 32, 5, 0})
        text.insert(at, at % 2 ? " " : "\t");
    QCOMPARE(decodedInPieces(text, 1 << 30, true), std::optional<QByteArray>(bytes));
    QCOMPARE(decodedInPieces(text, 74, true), std::optional<QByteArray>(bytes));
    QVERIFY(!decodedInPieces(text, 1 << 30, false));
}

QTEST_GUILESS_MAIN(TestStrictBase64)
#include "test_strict_base64.moc"
