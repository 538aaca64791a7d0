// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/line_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

using namespace book;

class TestLineCodec : public QObject {
    Q_OBJECT

private slots:
    void storableTextRoundTrips_data();
    void storableTextRoundTrips();
    void everyStorableCodeRoundTrips();
    void unstorableCharactersAreReportedAndRefused_data();
    void unstorableCharactersAreReportedAndRefused();
    void bytesBelowTheShiftHaveNoValue_data();
    void bytesBelowTheShiftHaveNoValue();
    void everyCharacterEncodesAsQtsConverterDoes();
    void everyByteDecodesAsQtsConverterDoes();
    void aWholeFileDecodesAsItsLinesDo();
    void aStrayByteIsFoundWhereverItLies();
};

void TestLineCodec::storableTextRoundTrips_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("encoded");

    // The exact bytes matter: files written now must read in every later version.
    QTest::newRow("a German name")
        << QStringLiteral("Müller") << QByteArray("\x5b\x8f\x7a\x7a\x73\x80");
    QTest::newRow("a Danish word") << QStringLiteral("Øre") << QByteArray("\xab\x80\x73");
    QTest::newRow("the euro sign") << QStringLiteral("€") << QByteArray("\xe3");
    QTest::newRow("an empty value is an empty line") << QString() << QByteArray();
    QTest::newRow("a tab and blanks") << QStringLiteral("\t a ") << QByteArray("\x17\x2e\x6f\x2e");
}

void TestLineCodec::storableTextRoundTrips() {
    QFETCH(QString, text);
    QFETCH(QByteArray, encoded);

    QCOMPARE(EncodeLine(text), std::optional<QByteArray>(encoded));
    QCOMPARE(DecodeLine(encoded), std::optional<QString>(text));
    QCOMPARE(UnstorableCharacters(text), QString());
}

void TestLineCodec::everyStorableCodeRoundTrips() {
    for (int code = 0; code + LineShift <= 255; ++code) {
        const QByteArray line(1, static_cast<char>(code + LineShift));
        const std::optional<QString> text = DecodeLine(line);
        QVERIFY2(text.has_value(), qPrintable(QString::number(code)));
        QCOMPARE(EncodeLine(*text), std::optional<QByteArray>(line));
    }
}

void TestLineCodec::unstorableCharactersAreReportedAndRefused_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unstorable");

    QTest::newRow("a Chinese character is not in the code page") << "Wang 中"
                                                                 << "中";
    QTest::newRow("a Hungarian double acute is not in the code page") << "Erdős"
                                                                      << "ő";
    QTest::newRow("a black square lies above the shifted range") << "■ box"
                                                                 << "■";
    QTest::newRow("a no-break space lies above the shifted range") << "a\u00a0b"
                                                                   << "\u00a0";
    QTest::newRow("each character is named once in order of appearance") << "中 ■ 中 ő ■"
                                                                         << "中■ő";
    QTest::newRow("a character outside the basic plane is one character") << "Hi 😀"
                                                                          << "😀";
}

void TestLineCodec::unstorableCharactersAreReportedAndRefused() {
    QFETCH(QString, text);
    QFETCH(QString, unstorable);

    QCOMPARE(UnstorableCharacters(text), unstorable);
    QCOMPARE(EncodeLine(text), std::nullopt);
}

void TestLineCodec::bytesBelowTheShiftHaveNoValue_data() {
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("a carriage return inside a line") << QByteArray("ab\rcd");
    QTest::newRow("a NUL byte") << QByteArray("ab\0cd", 5);
    QTest::newRow("the byte just below the shift") << QByteArray("\x0d");
}

void TestLineCodec::bytesBelowTheShiftHaveNoValue() {
    QFETCH(QByteArray, line);
    QCOMPARE(DecodeLine(line), std::nullopt);
}

// The codec's tables are derived from Qt's converter once; these hold them to it for every
// character of the basic plane and every byte, with and without the shift.
void TestLineCodec::everyCharacterEncodesAsQtsConverterDoes() {
    for (int code = 0; code <= 0xffff; ++code) {
        const QString character(QChar(static_cast<char16_t>(code)));
        QStringEncoder encoder(CodePage, QStringConverter::Flag::Stateless);
        const QByteArray byQt = encoder.encode(character);
        const std::optional<QByteArray> expected =
            encoder.hasError() ? std::nullopt : std::optional<QByteArray>(byQt);
        QVERIFY2(EncodeCodePage(character) == expected, qPrintable(QString::number(code, 16)));

        const bool storable =
            expected && static_cast<unsigned char>(expected->at(0)) <= 255 - LineShift;
        QVERIFY2(EncodeLine(character).has_value() == storable,
                 qPrintable(QString::number(code, 16)));
        QCOMPARE(UnstorableCharacters(character).isEmpty(), storable);
    }
}

void TestLineCodec::everyByteDecodesAsQtsConverterDoes() {
    for (int code = 0; code <= 255; ++code) {
        const QByteArray byte(1, static_cast<char>(code));
        QStringDecoder decoder(CodePage, QStringConverter::Flag::Stateless);
        const QString byQt = decoder.decode(byte);
        QCOMPARE(DecodeCodePage(byte), byQt);
        if (code + LineShift <= 255)
            QCOMPARE(DecodeLine(QByteArray(1, static_cast<char>(code + LineShift))),
                     std::optional<QString>(byQt));
    }
}

namespace {

// Lines of every length from 0 to 80, each with letters from both halves of the code page at
// every offset, so that every place inside and across the blocks the decoder takes at once is
// met.
QByteArray linesOfEveryLength(const char* lineEnd) {
    const QString letters = QStringLiteral("Müller & Søn, Zürich € 12 ± ") + QChar(u'\u00e9');
    QByteArray bytes;
    for (int length = 0; length <= 80; ++length) {
        QString text;
        for (int i = 0; i < length; ++i)
            text += letters.at((length + i) % letters.size());
        bytes += EncodeLine(text).value() + lineEnd;
    }
    return bytes;
}

} // namespace

void TestLineCodec::aWholeFileDecodesAsItsLinesDo() {
    for (const char* lineEnd : {"\r\n", "\n"}) {
        const QByteArray bytes = linesOfEveryLength(lineEnd);
        QString decoded(bytes.size(), Qt::Uninitialized);
        std::vector<qsizetype> lineFeeds;
        QCOMPARE(DecodeFileLines(bytes, reinterpret_cast<char16_t*>(decoded.data()), lineFeeds,
                                 bytes.size()),
                 qsizetype(-1));
        QCOMPARE(static_cast<qsizetype>(lineFeeds.size()), bytes.count('\n'));
        qsizetype start = 0;
        for (const qsizetype lineFeed : lineFeeds) {
            // An empty line has no byte of its own before its line feed.
            const bool carriageReturn = lineFeed > start && bytes.at(lineFeed - 1) == '\r';
            const qsizetype end = carriageReturn ? lineFeed - 1 : lineFeed;
            QCOMPARE(decoded.mid(start, end - start),
                     DecodeLine(bytes.mid(start, end - start)).value());
            QCOMPARE(decoded.at(end), QChar(u'\0'));
            start = lineFeed + 1;
        }
    }
}

void TestLineCodec::aStrayByteIsFoundWhereverItLies() {
    const QByteArray lines = linesOfEveryLength("\r\n");
    for (qsizetype at = 0; at < 200; ++at) {
        if (lines.at(at) == '\r' || lines.at(at) == '\n')
            continue;
        for (const char stray : {'\r', '\x05'}) {
            if (stray == '\r' && lines.at(at + 1) == '\n')
                continue; // that is a line end
            QByteArray bytes = lines;
            bytes[at] = stray;
            QString decoded(bytes.size(), Qt::Uninitialized);
            std::vector<qsizetype> lineFeeds;
            QCOMPARE(DecodeFileLines(bytes, reinterpret_cast<char16_t*>(decoded.data()), lineFeeds,
                                     bytes.size()),
                     at);
        }
    }
}

QTEST_GUILESS_MAIN(TestLineCodec)
#include "test_line_codec.moc"
