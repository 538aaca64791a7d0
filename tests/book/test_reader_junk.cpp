// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/contact_file.h"
#include "book/data_folder.h"
#include "book/settings_file.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>
#include <cmath>

using namespace book;

namespace {

QByteArray randomBytes(quint32 seed, int size, bool manyLineEnds) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes) {
        const quint32 value = random.bounded(256);
        byte = static_cast<char>(manyLineEnds && value < 40 ? '\n' : value);
    }
    return bytes;
}

bool saneEdge(const std::optional<double>& edge) {
    return !edge || (std::isfinite(*edge) && *edge >= 0);
}

} // namespace

// Whatever the bytes, both readers come back with a result whose fields make sense.
class TestReaderJunk : public QObject {
    Q_OBJECT

private slots:
    void contactReaderGivesAResult_data() { junkFiles(); }
    void contactReaderGivesAResult();
    void settingsReaderGivesAResult_data() { junkFiles(); }
    void settingsReaderGivesAResult();

private:
    void junkFiles();
};

void TestReaderJunk::junkFiles() {
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("a zero-length file") << QByteArray();
    QTest::newRow("a file of only a password line") << QByteArray("\x5f\x5f\r\n");
    QTest::newRow("a line of eight megabytes without a line end")
        << QByteArray(8 * 1024 * 1024, '\x50');
    QTest::newRow("a line of eight megabytes of NUL bytes")
        << QByteArray(8 * 1024 * 1024, '\0') + "\r\n";
    QTest::newRow("ten thousand empty lines") << QByteArray("\r\n").repeated(10000);
    QTest::newRow("random bytes") << randomBytes(20240601, 256 * 1024, false);
    QTest::newRow("random bytes with many line ends") << randomBytes(7, 256 * 1024, true);
    QTest::newRow("random printable lines") << [] {
        QByteArray bytes = randomBytes(99, 64 * 1024, true);
        for (char& byte : bytes) {
            if (byte != '\n')
                byte = static_cast<char>(32 + static_cast<unsigned char>(byte) % 95);
        }
        return bytes;
    }();
}

void TestReaderJunk::contactReaderGivesAResult() {
    QFETCH(QByteArray, file);
    QBuffer device(&file);
    QVERIFY(device.open(QIODevice::ReadOnly));
    ContactTable table;
    int passwordCalls = 0;
    const Result result = ReadContactFile(device, table, [&](const QString&) { ++passwordCalls; });

    QCOMPARE(result.reason.isEmpty(), result.ok);
    // Line 5,502 stands for lines after the last one a contact file has.
    QVERIFY(result.ok ? result.line == 0
                      : result.line >= 1 && result.line <= ContactFileLineCount + 1);
    QCOMPARE(passwordCalls, (result.ok || result.line > 1) ? 1 : 0);
}

void TestReaderJunk::settingsReaderGivesAResult() {
    QFETCH(QByteArray, file);
    QBuffer device(&file);
    QVERIFY(device.open(QIODevice::ReadOnly));
    const SettingsReadResult result = ReadSettings(device);

    QVERIFY(result.itemsRead >= 0 && result.itemsRead <= SettingsItemCount);
    QVERIFY(saneEdge(result.record.Left));
    QVERIFY(saneEdge(result.record.Top));
    QVERIFY(result.record.CurrentSlot >= 1 && result.record.CurrentSlot <= SlotCount);
    QCOMPARE(result.record.FileBase, SlotFileBase(result.record.CurrentSlot));
    QCOMPARE(result.stopped.ok, result.itemsRead == SettingsItemCount);
}

QTEST_GUILESS_MAIN(TestReaderJunk)
#include "test_reader_junk.moc"
