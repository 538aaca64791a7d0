// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/data_folder.h"
#include "book/line_codec.h"
#include "book/settings_file.h"
#include "common/file_bytes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace book;

Q_DECLARE_METATYPE(SettingsRecord)

namespace {

QByteArray fileOf(const QStringList& lines, const char* lineEnd = "\r\n") {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + lineEnd;
    return bytes;
}

// A typical file; rows change one line of it.
QStringList typicalLines() {
    return {"1200", "800", "Contact3", "1", "Home", "work", "", "", "", "Old", "3"};
}

QStringList with(int line, const QString& text) {
    QStringList lines = typicalLines();
    lines[line - 1] = text;
    return lines;
}

SettingsRecord typicalRecord() {
    SettingsRecord settings;
    settings.Left = 1200;
    settings.Top = 800;
    settings.FileBase = QStringLiteral("Contact3");
    settings.LockValue = 1;
    settings.SlotNames = {"Home", "work", "", "", "", "Old"};
    settings.CurrentSlot = 3;
    return settings;
}

SettingsReadResult readFrom(QByteArray bytes) {
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    return ReadSettings(device);
}

QString describe(const SettingsRecord& s) {
    auto edge = [](const std::optional<double>& e) { return e ? QString::number(*e) : "empty"; };
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(edge(s.Left), edge(s.Top), s.FileBase, QString::number(s.LockValue),
             QStringList(s.SlotNames.begin(), s.SlotNames.end()).join(QLatin1Char(',')),
             QString::number(s.CurrentSlot));
}

} // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT

private slots:
    void readingCorrectsAndStops_data();
    void readingCorrectsAndStops();
    void openSlotAndItsFileMustAgree_data();
    void openSlotAndItsFileMustAgree();
    void readingSaysWhyItStopped_data();
    void readingSaysWhyItStopped();
    void aFileThatCannotBeOpenedIsNotAFirstRun();
    void missingFileGivesTheDefaults();
    void writtenSettingsReadBack();
    void unstorableTextIsNotWritten_data();
    void unstorableTextIsNotWritten();
};

void TestSettingsFile::readingCorrectsAndStops_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("itemsRead");
    QTest::addColumn<SettingsRecord>("expected");

    const SettingsRecord typical = typicalRecord();
    SettingsRecord expected = typical;

    QTest::newRow("a whole file reads eleven items") << fileOf(typicalLines()) << 11 << typical;
    QTest::newRow("lines ending in LF only read as well")
        << fileOf(typicalLines(), "\n") << 11 << typical;
    QTest::newRow("blanks around numbers are accepted")
        << fileOf({" 1200 ", "\t800", "Contact3", " 1 ", "Home", "work", "", "", "", "Old", "  3 "})
        << 11 << typical;

    expected = typical;
    expected.Left = 100;
    QTest::newRow("a left edge of -480 becomes 100") << fileOf(with(1, "-480")) << 11 << expected;
    expected = typical;
    expected.Top = 100;
    QTest::newRow("a top edge of -1 becomes 100") << fileOf(with(2, "-1")) << 11 << expected;
    expected = typical;
    expected.Left = 0;
    expected.Top = 0;
    QStringList atZero = with(1, "0");
    atZero[1] = QStringLiteral("0");
    QTest::newRow("edges of exactly 0 stay 0") << fileOf(atZero) << 11 << expected;
    expected = typical;
    expected.Left = 1234.5;
    QTest::newRow("an edge with a fraction is a number")
        << fileOf(with(1, "1234.5")) << 11 << expected;

    expected = typical;
    expected.Left.reset();
    expected.Top.reset();
    QTest::newRow("empty lines 1 and 2 mean nothing remembered and reading goes on")
        << fileOf(QStringList{"", ""} + typicalLines().mid(2)) << 11 << expected;

    expected = typical;
    expected.SlotNames = {"home", "wörk", "", "", "", "Old"};
    QTest::newRow("slot names are taken as written, in the code page")
        << fileOf(with(5, "home")).replace("work", "w\x94rk") << 11 << expected;

    expected = typical;
    expected.SlotNames = {"Home", "Work", "", "", "", "Old"};
    QTest::newRow("a carriage return inside a slot name ends the name")
        << fileOf(with(6, "Work\rshop")) << 11 << expected;

    expected = typical;
    expected.LockValue = 2;
    QTest::newRow("a lock value other than 0 or 1 is kept")
        << fileOf(with(4, "2")) << 11 << expected;

    // The file base read (Contact3) is not slot 1's: both are those of a first run.
    expected = typical;
    expected.CurrentSlot = 1;
    expected.FileBase = QStringLiteral("Contact1");
    QTest::newRow("ten lines read ten items without the slot")
        << fileOf(typicalLines().mid(0, 10)) << 10 << expected;
    QTest::newRow("slot 0 becomes slot 1") << fileOf(with(11, "0")) << 11 << expected;
    QTest::newRow("slot 7 becomes slot 1") << fileOf(with(11, "7")) << 11 << expected;
    QTest::newRow("text where the slot belongs stops after ten items")
        << fileOf(with(11, "three")) << 10 << expected;

    expected = DefaultSettings();
    expected.Left = 1200;
    expected.Top = 800;
    QTest::newRow("text where the lock value belongs stops after three items")
        << fileOf(with(4, "yes")) << 3 << expected;
    QTest::newRow("a lock value with a fraction stops after three items")
        << fileOf(with(4, "1.5")) << 3 << expected;
    QTest::newRow("text in line 1 stops at once")
        << fileOf(with(1, "left")) << 0 << DefaultSettings();
    QTest::newRow("an edge that is not a finite number stops at once")
        << fileOf(with(1, "inf")) << 0 << DefaultSettings();
}

void TestSettingsFile::readingCorrectsAndStops() {
    QFETCH(QByteArray, file);
    QFETCH(int, itemsRead);
    QFETCH(SettingsRecord, expected);

    const SettingsReadResult result = readFrom(file);
    QCOMPARE(result.itemsRead, itemsRead);
    QCOMPARE(describe(result.record), describe(expected));
}

// Line 3 names the open file, line 11 the open slot.
void TestSettingsFile::openSlotAndItsFileMustAgree_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("fileBase");
    QTest::addColumn<QString>("disagreement"); // what was read, when the two disagreed

    auto slotFile = [](const QString& fileBase, const QString& slot) {
        QStringList lines = with(3, fileBase);
        lines[10] = slot;
        return fileOf(lines);
    };
    QTest::newRow("the first slot with its own file is kept")
        << slotFile("Contact1", "1") << 1 << "Contact1"
        << "";
    QTest::newRow("slot 3 with its own file is kept")
        << slotFile("Contact3", "3") << 3 << "Contact3"
        << "";
    QTest::newRow("the last slot with its own file is kept")
        << slotFile("Contact6", "6") << 6 << "Contact6"
        << "";
    QTest::newRow("slot 0 becomes slot 1, whose file is named")
        << slotFile("Contact1", "0") << 1 << "Contact1"
        << "";
    QTest::newRow("another slot's file gives the first slot and its file")
        << slotFile("Contact2", "3") << 1 << "Contact1"
        << "Contact2 for slot 3";
    QTest::newRow("the last slot with another slot's file gives the first slot")
        << slotFile("Contact1", "6") << 1 << "Contact1"
        << "Contact1 for slot 6";
    QTest::newRow("slot 7 with a slot's file gives the first slot")
        << slotFile("Contact3", "7") << 1 << "Contact1"
        << "Contact3 for slot 7";
    QTest::newRow("a file base in other letter case is another file")
        << slotFile("contact3", "3") << 1 << "Contact1"
        << "contact3 for slot 3";
    QTest::newRow("a file base of letters, digits, underscore and hyphen is no slot's")
        << slotFile("my_book-2", "2") << 1 << "Contact1"
        << "my_book-2 for slot 2";
    for (const char* unsafe : {"../x", "a/b", "", "C:\\x", "Contact3.CON", "Contact 3",
                               "\xfc"
                               "ber"}) {
        QTest::addRow("the file base \"%s\" gives the first slot and its file", unsafe)
            << slotFile(QString::fromLatin1(unsafe), "3") << 1 << "Contact1"
            << DecodeCodePage(unsafe) + " for slot 3";
    }
    QTest::newRow("a file too short to name the slot, naming slot 2's file, gives the first slot")
        << fileOf(with(3, "Contact2").mid(0, 10)) << 1 << "Contact1"
        << "Contact2 for no slot";
    QTest::newRow("a file too short to name the slot, naming the first slot's file, agrees")
        << fileOf(with(3, "Contact1").mid(0, 4)) << 1 << "Contact1"
        << "";
    QTest::newRow("a file that stops before the file base agrees")
        << fileOf(with(2, "top")) << 1 << "Contact1"
        << "";
}

void TestSettingsFile::openSlotAndItsFileMustAgree() {
    QFETCH(QByteArray, file);
    QFETCH(int, slot);
    QFETCH(QString, fileBase);
    QFETCH(QString, disagreement);

    const SettingsReadResult result = readFrom(file);
    QCOMPARE(result.record.CurrentSlot, slot);
    QCOMPARE(result.record.FileBase, fileBase);
    QString apart;
    if (result.disagreement)
        apart =
            result.disagreement->fileBase + " for " +
            (result.disagreement->slot ? QStringLiteral("slot %1").arg(*result.disagreement->slot)
                                       : QStringLiteral("no slot"));
    QCOMPARE(apart, disagreement);
}

void TestSettingsFile::readingSaysWhyItStopped_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line"); // 0: read through
    QTest::addColumn<QString>("reason");

    QTest::newRow("a whole file is read through") << fileOf(typicalLines()) << 0 << "";
    QTest::newRow("an empty file") << QByteArray() << 1 << "the file is empty";
    QTest::newRow("a file of ten lines")
        << fileOf(typicalLines().mid(0, 10)) << 11 << "the file ends before line 11";
    QTest::newRow("text in line 1") << fileOf(with(1, "left")) << 1 << "line 1 is not a number";
    QTest::newRow("a fraction where the lock value belongs")
        << fileOf(with(4, "1.5")) << 4 << "line 4 is not a whole number";
    QTest::newRow("text where the slot belongs")
        << fileOf(with(11, "three")) << 11 << "line 11 is not a whole number";
}

void TestSettingsFile::readingSaysWhyItStopped() {
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QString, reason);

    const SettingsReadResult result = readFrom(file);
    QCOMPARE(result.stopped.ok, line == 0);
    QCOMPARE(result.stopped.line, line);
    QCOMPARE(result.stopped.reason, reason);
}

void TestSettingsFile::aFileThatCannotBeOpenedIsNotAFirstRun() {
    QTemporaryDir folder;
    const QString path = SettingsFilePath(folder.path());
    QVERIFY(QDir().mkpath(path));
    const SettingsReadResult result = ReadSettings(path);
    QVERIFY(!result.opened);
    QVERIFY(!result.stopped.ok);
    QCOMPARE(result.stopped.line, 0);
    QVERIFY2(!result.stopped.reason.isEmpty(), "the reason is given");
    QCOMPARE(describe(result.record), describe(DefaultSettings()));
}

void TestSettingsFile::missingFileGivesTheDefaults() {
    QTemporaryDir folder;
    const SettingsReadResult result = ReadSettings(SettingsFilePath(folder.path()));
    QCOMPARE(result.itemsRead, 0);
    QVERIFY(!result.opened);
    QVERIFY(result.stopped.ok); // a first run, not a file that could not be read
    QCOMPARE(describe(result.record), QStringLiteral("empty|empty|Contact1|0|DEFAULT,,,,,|1"));
}

void TestSettingsFile::writtenSettingsReadBack() {
    QTemporaryDir folder;
    const QString path = SettingsFilePath(folder.path());
    QCOMPARE(path, folder.filePath(QStringLiteral("Contacts.INI")));
    SettingsRecord settings = typicalRecord();
    settings.Left = 1234.6; // a whole number in the file
    settings.Top.reset();
    settings.SlotNames[1] = QStringLiteral("Müller €");

    QVERIFY(WriteSettings(path, settings));
    QCOMPARE(
        FileBytes(path),
        QByteArray(
            "1235\r\n\r\nContact3\r\n1\r\nHome\r\nM\x81ller \xd5\r\n\r\n\r\n\r\nOld\r\n3\r\n"));

    settings.Left = 1235;
    const SettingsReadResult result = ReadSettings(path);
    QCOMPARE(result.itemsRead, SettingsItemCount);
    QVERIFY(result.opened);
    QCOMPARE(describe(result.record), describe(settings));
}

void TestSettingsFile::unstorableTextIsNotWritten_data() {
    QTest::addColumn<QString>("slotName");
    QTest::newRow("a character outside the code page") << "中";
    QTest::newRow("a line break that would shift the later lines") << "Home\nWork";
}

void TestSettingsFile::unstorableTextIsNotWritten() {
    QFETCH(QString, slotName);
    QTemporaryDir folder;
    const QString path = SettingsFilePath(folder.path());
    QVERIFY(WriteSettings(path, typicalRecord()));
    const QByteArray before = FileBytes(path);

    SettingsRecord settings = typicalRecord();
    settings.SlotNames[2] = slotName;
    const Result written = WriteSettings(path, settings);
    QVERIFY(!written.ok);
    QCOMPARE(written.line, 5 + 2); // the third slot name
    QCOMPARE(FileBytes(path), before);
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "test_settings_file.moc"
