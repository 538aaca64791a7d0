#include "book/data_folder.h"
#include "book/settings_file.h"
#include "common/file_bytes.h"

#include <QBuffer>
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

    expected = typical;
    expected.CurrentSlot = 1;
    QTest::newRow("ten lines read ten items without the slot")
        << fileOf(typicalLines().mid(0, 10)) << 10 << expected;
    QTest::newRow("slot 0 becomes slot 1") << fileOf(with(11, "0")) << 11 << expected;
    QTest::newRow("slot 7 becomes slot 1") << fileOf(with(11, "7")) << 11 << expected;
    QTest::newRow("text where the slot belongs stops after ten items")
        << fileOf(with(11, "three")) << 10 << expected;

    expected = DefaultSettings();
    expected.Left = 1200;
    expected.Top = 800;
    expected.FileBase = QStringLiteral("Contact3");
    QTest::newRow("text where the lock value belongs stops after three items")
        << fileOf(with(4, "yes")) << 3 << expected;
    QTest::newRow("a lock value with a fraction stops after three items")
        << fileOf(with(4, "1.5")) << 3 << expected;
    QTest::newRow("text in line 1 stops at once")
        << fileOf(with(1, "left")) << 0 << DefaultSettings();
    QTest::newRow("an edge that is not a finite number stops at once")
        << fileOf(with(1, "inf")) << 0 << DefaultSettings();

    for (const char* unsafe : {"../x", "a/b", "", "C:\\x", "Contact1.CON", "Contact 1",
                               "\xfc"
                               "ber"}) {
        expected = typical;
        expected.FileBase = QStringLiteral("Contact3");
        QTest::addRow("the file base \"%s\" is replaced by the one of the slot read", unsafe)
            << fileOf(with(3, QString::fromLatin1(unsafe))) << 11 << expected;
    }
    expected = typical;
    expected.FileBase = QStringLiteral("Contact3");
    QTest::newRow("a file base of 65 characters is replaced")
        << fileOf(with(3, QString(65, QLatin1Char('a')))) << 11 << expected;
    expected.FileBase = QString(64, QLatin1Char('a'));
    QTest::newRow("a file base of 64 characters is kept")
        << fileOf(with(3, QString(64, QLatin1Char('a')))) << 11 << expected;
    expected.FileBase = QStringLiteral("my_book-2");
    QTest::newRow("a file base of letters, digits, underscore and hyphen is kept")
        << fileOf(with(3, "my_book-2")) << 11 << expected;

    expected = DefaultSettings();
    expected.Left = 1200;
    expected.Top = 800;
    expected.FileBase = QStringLiteral("Contact1");
    QTest::newRow("an unsafe file base in a file that stops early becomes Contact1")
        << fileOf(with(3, "../x").mid(0, 3) << "yes") << 3 << expected;
}

void TestSettingsFile::readingCorrectsAndStops() {
    QFETCH(QByteArray, file);
    QFETCH(int, itemsRead);
    QFETCH(SettingsRecord, expected);

    const SettingsReadResult result = readFrom(file);
    QCOMPARE(result.itemsRead, itemsRead);
    QCOMPARE(describe(result.record), describe(expected));
}

void TestSettingsFile::missingFileGivesTheDefaults() {
    QTemporaryDir folder;
    const SettingsReadResult result = ReadSettings(SettingsFilePath(folder.path()));
    QCOMPARE(result.itemsRead, 0);
    QVERIFY(!result.opened);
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
