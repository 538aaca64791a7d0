// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/processor.h"
#include "interchange/byte_finder.h"

#include <QTest>

// The finder the CSV and vCard readers cut their texts with looks at 64 bytes at a time, in two
// looks of 32 (AVX2) or four of 16 (SSE2), and at the last bytes of a text one at a time: what it
// finds must not depend on where a block begins.
class TestByteFinder : public QObject {
    Q_OBJECT

private slots:
    void findsWhatALookAtEachByteFinds_data();
    void findsWhatALookAtEachByteFinds();
    void findsNothingAtTheEndOfWholeBlocks_data();
    void findsNothingAtTheEndOfWholeBlocks();
};

namespace {

constexpr qsizetype TextBytes = 150; // two whole blocks and a rest
const std::array<char, 4> Wanted{',', '"', '\r', '\n'};

// The first wanted byte at or after `from`, one byte at a time.
qsizetype firstWanted(const QByteArray& text, qsizetype from) {
    for (qsizetype at = from; at < text.size(); ++at) {
        if (std::find(Wanted.begin(), Wanted.end(), text[at]) != Wanted.end())
            return at;
    }
    return text.size();
}

} // namespace

void TestByteFinder::findsWhatALookAtEachByteFinds_data() {
    QTest::addColumn<QList<int>>("wanted"); // where wanted bytes stand
    QTest::addColumn<int>("nul");           // where a NUL stands; -1 for none
    for (const int at : {0, 1, 15, 16, 31, 32, 33, 47, 48, 63, 64, 65, 127, 128, 129, 149}) {
        QTest::newRow(qPrintable(QStringLiteral("a wanted byte at %1").arg(at)))
            << QList<int>{at} << -1;
        if (at + 1 < TextBytes)
            QTest::newRow(qPrintable(QStringLiteral("a NUL at %1 before a wanted byte").arg(at)))
                << QList<int>{at + 1} << at;
        if (at > 0)
            QTest::newRow(qPrintable(QStringLiteral("a NUL at %1 after a wanted byte").arg(at)))
                << QList<int>{at / 2} << at;
    }
    QTest::newRow("wanted bytes on both sides of each block edge")
        << QList<int>{31, 32, 63, 64, 95, 96, 127, 128} << -1;
    QTest::newRow("every byte wanted") << [] {
        QList<int> all;
        for (int at = 0; at < TextBytes; ++at)
            all.append(at);
        return all;
    }() << -1;
    QTest::newRow("nothing wanted, nothing else") << QList<int>{} << -1;
}

void TestByteFinder::findsWhatALookAtEachByteFinds() {
    QFETCH(QList<int>, wanted);
    QFETCH(int, nul);
    QByteArray text(TextBytes, 'a');
    for (qsizetype i = 0; i < wanted.size(); ++i)
        text[wanted[i]] = Wanted[static_cast<size_t>(i) % Wanted.size()];
    if (nul >= 0)
        text[nul] = '\0';
    QList<bool> steps{false}; // SSE2, and AVX2 where the processor has it
    if (book::HasAvx2())
        steps.append(true);
    for (const bool wide : steps) {
        // Each wanted byte in turn, as a reader goes through its text.
        interchange::ByteFinder<4, true> finder(text, Wanted, wide);
        QList<int> found;
        for (qsizetype at = finder.next(0); at < text.size(); at = finder.next(at + 1)) {
            found.append(static_cast<int>(at));
            // The bytes before a byte found were all looked at.
            if (nul >= 0 && nul < at)
                QVERIFY(finder.passedNul());
        }
        QCOMPARE(found, wanted);
        QCOMPARE(finder.passedNul(), nul >= 0);
        // From any place, as a reader does that passes over what it does not want.
        for (qsizetype from = 0; from <= text.size(); ++from) {
            interchange::ByteFinder<4, true> fromThere(text, Wanted, wide);
            QCOMPARE(fromThere.next(from), firstWanted(text, from));
        }
    }
}

void TestByteFinder::findsNothingAtTheEndOfWholeBlocks_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("wantedAt");
    QTest::newRow("one block, a wanted byte in it") << 64 << 10;
    QTest::newRow("two blocks, a wanted byte in the second") << 128 << 100;
    QTest::newRow("two blocks, a wanted byte last") << 128 << 127;
}

// A text of whole blocks: once the finder has said there is nothing more, it says so again
// when asked at the end or beyond it, whatever the last block held.
void TestByteFinder::findsNothingAtTheEndOfWholeBlocks() {
    QFETCH(int, size);
    QFETCH(int, wantedAt);
    QByteArray text(size, 'a');
    text[wantedAt] = ',';
    QList<bool> steps{false};
    if (book::HasAvx2())
        steps.append(true);
    for (const bool wide : steps) {
        interchange::ByteFinder<4, true> finder(text, Wanted, wide);
        QCOMPARE(finder.next(0), qsizetype(wantedAt));
        QCOMPARE(finder.next(wantedAt + 1), qsizetype(size));
        QCOMPARE(finder.next(size), qsizetype(size));
        QCOMPARE(finder.next(size + 1), qsizetype(size));
    }
}

QTEST_GUILESS_MAIN(TestByteFinder)
#include "test_byte_finder.moc"
