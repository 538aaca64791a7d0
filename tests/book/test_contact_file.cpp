// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/contact_file.h"
#include "book/data_folder.h"
#include "book/line_codec.h"
#include "book/password_verifier.h"
#include "common/file_bytes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace book;

namespace {

const QString Marker = QStringLiteral("kept from before");

// A file built from values: each is encoded and ended with CR LF.
QByteArray linesOf(const QStringList& values) {
    QByteArray bytes;
    for (const QString& value : values)
        bytes += EncodeLine(value).value() + "\r\n";
    return bytes;
}

QStringList recordValues(int recordNumber, int fields = FieldCount) {
    QStringList values;
    for (int f = 1; f <= fields; ++f)
        values << QStringLiteral("r%1 f%2").arg(recordNumber).arg(f);
    return values;
}

ContactTable fullTable() {
    ContactTable table;
    for (int r = 1; r <= RecordCount; ++r) {
        for (int f = 1; f <= FieldCount; ++f)
            table.setField(r, f, QStringLiteral("Müller %1.%2 € Øre").arg(r).arg(f));
    }
    table.setField(250, Address2, QString()); // free and empty fields are written too
    table.clearRecord(499);
    return table;
}

ContactTable markedTable() {
    ContactTable table;
    for (int r = 1; r <= RecordCount; ++r) {
        for (int f = 1; f <= FieldCount; ++f)
            table.setField(r, f, Marker);
    }
    return table;
}

void writeRaw(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestContactFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fullTableAndPasswordRoundTrip();
    void fieldsReadOutliveTheTableThatIsCleared();
    void readStopsWhereTheFileIsDamaged_data();
    void readStopsWhereTheFileIsDamaged();
    void missingFileIsNotThere();
    void valuesTheFileCannotHoldAreStoredInTheirStorableForm_data();
    void valuesTheFileCannotHoldAreStoredInTheirStorableForm();
    void fileNeverHoldsThePlainPassword();
    void saveKeepsThePreviousVersionAsBackup();
    void backupOfAnOlderFileDropsItsPlainPassword();
    void fileWithPasswordIsOwnerOnly_data();
    void fileWithPasswordIsOwnerOnly();

private:
    QTemporaryDir folder;
};

void TestContactFile::initTestCase() {
    QVERIFY(InitPasswordVerifier());
    QVERIFY(folder.isValid());
}

void TestContactFile::fullTableAndPasswordRoundTrip() {
    const ContactTable written = fullTable();
    const QString path = ContactFilePath(folder.path(), QStringLiteral("Contact1"));
    QCOMPARE(path, folder.filePath(QStringLiteral("Contact1.CON")));
    QVERIFY(WriteContactFile(path, QStringLiteral("plain line 1"), written).ok);

    const QByteArray bytes = FileBytes(path);
    QCOMPARE(bytes.count("\r\n"), ContactFileLineCount);
    QCOMPARE(bytes.count('\n'), ContactFileLineCount);
    QVERIFY(bytes.endsWith("\r\n"));
    // Record r, field f on line 1 + 11 (r - 1) + f.
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(DecodeLine(lines.at(1 + 11 * 6 + 4 - 1).chopped(1)).value_or(QString()),
             written.field(7, Fax));
    QCOMPARE(lines.at(1 + 11 * 498 + 1 - 1), QByteArray("\r"));

    ContactTable read = markedTable();
    QStringList passwordLines;
    const Result result =
        ReadContactFile(path, read, [&](const QString& line) { passwordLines << line; });
    QVERIFY2(result.ok, qPrintable(result.reason));
    QCOMPARE(passwordLines, QStringList{QStringLiteral("plain line 1")});
    QVERIFY(read == written);
}

// The fields of a read share one buffer: clearing the table must leave every copy made of them
// (an undo step holds the whole table, a box one field) whole, also when some were changed.
void TestContactFile::fieldsReadOutliveTheTableThatIsCleared() {
    const ContactTable written = fullTable();
    const QString path = ContactFilePath(folder.path(), QStringLiteral("Outlived"));
    QVERIFY(WriteContactFile(path, QString(), written).ok);
    ContactTable read;
    QVERIFY(ReadContactFile(path, read, [](const QString&) {}).ok);
    const ContactTable undoStep = read;
    const QString shownName = read.field(17, Name);
    read.setField(3, Fax, QStringLiteral("changed after the read"));
    read.ClearAll();
    QVERIFY(read == ContactTable());
    QVERIFY(undoStep == written);
    QCOMPARE(shownName, written.field(17, Name));

    // Read again into the cleared table, and the copy let go first this time.
    QVERIFY(ReadContactFile(path, read, [](const QString&) {}).ok);
    ContactTable second = read;
    read.ClearAll();
    second.setField(1, Name, QStringLiteral("changed in the copy"));
    second.ClearAll();
    QVERIFY(second == ContactTable());
    QVERIFY(undoStep == written);
}

void TestContactFile::readStopsWhereTheFileIsDamaged_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("stoppedAtLine"); // 0: read to the end
    QTest::addColumn<bool>("passwordRead");
    QTest::addColumn<int>("fieldsStored"); // in file order from record 1, field 1
    QTest::addColumn<QString>("reasonSays");

    const QByteArray password = linesOf({QStringLiteral("pw")});
    const QByteArray record1 = linesOf(recordValues(1));

    // A whole file: these lines first, then empty lines up to line 5,501.
    const auto whole = [](const QByteArray& firstLines) {
        return firstLines + QByteArray("\r\n").repeated(ContactFileLineCount -
                                                        static_cast<int>(firstLines.count('\n')));
    };
    const int everyField = RecordCount * FieldCount;

    QTest::newRow("a whole file reads to its end")
        << whole(password + record1) << 0 << true << everyField << "";
    QTest::newRow("lines ending in LF only read as well")
        << QByteArray(whole(password + record1)).replace("\r\n", "\n") << 0 << true << everyField
        << "";
    QTest::newRow("lines of any length are one value each")
        << whole(password + linesOf(QStringList{QString(100000, QLatin1Char('x')), QString()} +
                                    recordValues(1, 9)))
        << 0 << true << everyField << "";
    QTest::newRow("a zero-length file fails on line 1 before the password")
        << QByteArray() << 1 << false << 0 << "the file is empty";
    QTest::newRow("a file of only the password line is cut short after it")
        << password << 2 << true << 0 << "the file ends after line 1, before the first record";
    QTest::newRow("a file that ends after a whole record keeps that record and says it was cut")
        << password + record1 << 13 << true << 11 << "the file ends after line 12, after record 1";
    QTest::newRow("a record cut after its fifth line fails at its sixth with five fields stored")
        << password + record1 + linesOf(recordValues(2, 5)) << 18 << true << 16
        << "the file ends after line 17, inside record 2";
    QTest::newRow("a file one line short of whole fails at its last line")
        << whole(password + record1).chopped(2) << ContactFileLineCount << true << everyField - 1
        << "the file ends after line 5500, inside record 500";
    QTest::newRow("a last line without its line end is cut and not stored")
        << QByteArray(password + record1).chopped(2) << 12 << true << 10
        << "line 12 has no line end";
    QTest::newRow("a whole file whose very last line end is missing fails there")
        << whole(password + record1).chopped(2) + "x" << ContactFileLineCount << true
        << everyField - 1 << "line 5501 has no line end";
    QTest::newRow("lines after the last line of a contact file are told")
        << whole(password + record1) + linesOf({QStringLiteral("added by hand")})
        << ContactFileLineCount + 1 << true << everyField << "the file goes on after line 5501";
    QTest::newRow("a byte below the shift fails at its line")
        << password + linesOf({QStringLiteral("r1 f1")}) + QByteArray("ab\x05\r\n") + record1 << 3
        << true << 1 << "line 3 holds a byte";
    QTest::newRow("a byte below the shift in line 1 fails before the password")
        << QByteArray("\x01\r\n") + record1 << 1 << false << 0 << "line 1 holds a byte";
}

void TestContactFile::readStopsWhereTheFileIsDamaged() {
    QFETCH(QByteArray, file);
    QFETCH(int, stoppedAtLine);
    QFETCH(bool, passwordRead);
    QFETCH(int, fieldsStored);
    QFETCH(QString, reasonSays);

    QBuffer device(&file);
    QVERIFY(device.open(QIODevice::ReadOnly));
    ContactTable table = markedTable();
    bool called = false;
    const Result result = ReadContactFile(device, table, [&](const QString&) { called = true; });

    QCOMPARE(result.ok, stoppedAtLine == 0);
    QCOMPARE(result.line, stoppedAtLine);
    QCOMPARE(result.reason.isEmpty(), result.ok);
    QVERIFY2(result.ok || result.reason.startsWith(reasonSays), qPrintable(result.reason));
    QCOMPARE(called, passwordRead);
    // What was read stays stored; everything after it is untouched.
    for (int i = 0; i < RecordCount * FieldCount; ++i) {
        const int r = i / FieldCount + 1;
        const int f = i % FieldCount + 1;
        if (i < fieldsStored)
            QVERIFY2(table.field(r, f) != Marker,
                     qPrintable(QStringLiteral("%1.%2").arg(r).arg(f)));
        else
            QCOMPARE(table.field(r, f), Marker);
    }
}

void TestContactFile::missingFileIsNotThere() {
    const QString path = folder.filePath(QStringLiteral("Absent.CON"));
    QVERIFY(!FileExists(path));
    QVERIFY(!FileExists(folder.path())); // a folder is not a file
    ContactTable table;
    bool called = false;
    const Result result = ReadContactFile(path, table, [&](const QString&) { called = true; });
    QVERIFY(!result.ok);
    QVERIFY(!result.reason.isEmpty());
    QVERIFY(!called);
}

void TestContactFile::valuesTheFileCannotHoldAreStoredInTheirStorableForm_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::newRow("a Chinese character becomes a question mark") << "+86 中"
                                                                 << "+86 ?";
    QTest::newRow("an ellipsis becomes three dots, the line growing") << "a…b"
                                                                      << "a...b";
    QTest::newRow("a letter beyond the code page becomes its base letter") << "Erdős"
                                                                           << "Erdos";
    QTest::newRow("a symbol above the shift's reach becomes a question mark") << "■ Hof"
                                                                              << "? Hof";
    QTest::newRow("a storable value stays as it is") << "Müller €"
                                                     << "Müller €";
}

void TestContactFile::valuesTheFileCannotHoldAreStoredInTheirStorableForm() {
    QFETCH(QString, text);
    QFETCH(QString, stored);
    ContactTable table;
    table.setField(12, Name, QStringLiteral("Wang"));
    table.setField(12, Fax, text);
    table.setField(500, Internet, QStringLiteral("last@example.org"));

    const Made<QByteArray> encoded = EncodeContactFile(QString(), table);
    QVERIFY(encoded);
    QCOMPARE(encoded.value.count("\r\n"), ContactFileLineCount);
    QBuffer buffer;
    buffer.setData(encoded.value);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    ContactTable read;
    QVERIFY(ReadContactFile(buffer, read, [](const QString&) {}).ok);
    QCOMPARE(read.field(12, Fax), stored);
    QCOMPARE(read.field(12, Name), QStringLiteral("Wang"));
    QCOMPARE(read.field(500, Internet), QStringLiteral("last@example.org"));
}

void TestContactFile::fileNeverHoldsThePlainPassword() {
    const QString path = folder.filePath(QStringLiteral("Secret.CON"));
    const QString verifier = MakePasswordVerifier(QStringLiteral("Sesame")).value();
    QVERIFY(WriteContactFile(path, verifier, fullTable()).ok);

    const QByteArray bytes = FileBytes(path);
    for (const char* form : {"Sesame", "SESAME", "sesame"}) {
        QVERIFY(!bytes.contains(form));
        QVERIFY(!bytes.contains(EncodeLine(QLatin1String(form)).value()));
    }
    ContactTable table;
    QString line1;
    QVERIFY(ReadContactFile(path, table, [&](const QString& line) { line1 = line; }).ok);
    QCOMPARE(line1, verifier);
    QVERIFY(PasswordMatches(line1, QStringLiteral("sesame")));
}

void TestContactFile::saveKeepsThePreviousVersionAsBackup() {
    const QString path = folder.filePath(QStringLiteral("Contact2.CON"));
    const QString backup = folder.filePath(QStringLiteral("Contact2.BAK"));
    ContactTable table;
    table.setField(1, Name, QStringLiteral("First version"));
    QVERIFY(WriteContactFile(path, QString(), table).ok);
    QVERIFY(!QFile::exists(backup)); // nothing to keep on the first save
    const QByteArray first = FileBytes(path);

    table.setField(1, Name, QStringLiteral("Second version"));
    QVERIFY(WriteContactFile(path, QString(), table).ok);
    QCOMPARE(FileBytes(backup), first);
    const QByteArray second = FileBytes(path);
    QVERIFY(second != first);

    table.setField(1, Name, QStringLiteral("Third version"));
    QVERIFY(WriteContactFile(path, QString(), table).ok);
    QCOMPARE(FileBytes(backup), second); // one generation only

    const QStringList names = QDir(folder.path()).entryList({"Contact2*"}, QDir::Files);
    QCOMPARE(names, (QStringList{"Contact2.BAK", "Contact2.CON"}));
}

void TestContactFile::backupOfAnOlderFileDropsItsPlainPassword() {
    const QString path = folder.filePath(QStringLiteral("Contact4.CON"));
    const QString backup = folder.filePath(QStringLiteral("Contact4.BAK"));
    ContactTable older;
    older.setField(1, Name, QStringLiteral("Kept in the backup"));
    // A file of an older version: line 1 holds the password itself.
    QVERIFY(WriteContactFile(path, QStringLiteral("Sesame"), older).ok);
    QVERIFY(FileBytes(path).contains(EncodeLine(QStringLiteral("Sesame")).value()));

    const QString verifier = MakePasswordVerifier(QStringLiteral("Sesame")).value();
    ContactTable newer = older;
    newer.setField(2, Name, QStringLiteral("Added since"));
    QVERIFY(WriteContactFile(path, verifier, newer).ok);

    QVERIFY(!FileBytes(backup).contains(EncodeLine(QStringLiteral("Sesame")).value()));
    ContactTable backedUp;
    QString line1;
    QVERIFY(ReadContactFile(backup, backedUp, [&](const QString& line) { line1 = line; }).ok);
    QCOMPARE(line1, verifier);
    QVERIFY(backedUp == older);
}

void TestContactFile::fileWithPasswordIsOwnerOnly_data() {
    QTest::addColumn<QString>("older"); // the older file's line 1: none, verifier, plain
    QTest::addColumn<bool>("savedWithPassword");
    QTest::addColumn<uint>("fileMode");
    QTest::addColumn<uint>("backupMode");
    QTest::newRow("a file given a password is owner-only, and so is its .BAK")
        << "none" << true << 0600u << 0600u;
    QTest::newRow("the .BAK of a file with a password is owner-only though the file was not")
        << "verifier" << true << 0600u << 0600u;
    QTest::newRow("the .BAK of an older file with its plain password is owner-only")
        << "plain" << true << 0600u << 0600u;
    QTest::newRow("the .BAK of a file whose password is taken away is owner-only")
        << "verifier" << false << 0644u << 0600u;
    QTest::newRow("without a password both keep the permissions they had")
        << "none" << false << 0644u << 0644u;
}

void TestContactFile::fileWithPasswordIsOwnerOnly() {
    QFETCH(QString, older);
    QFETCH(bool, savedWithPassword);
    QFETCH(uint, fileMode);
    QFETCH(uint, backupMode);
    const QString path = folder.filePath(QStringLiteral("Contact3.CON"));
    const QString verifier = MakePasswordVerifier(QStringLiteral("Sesame")).value();
    const QString olderLine = older == "plain"      ? QStringLiteral("Sesame")
                              : older == "verifier" ? verifier
                                                    : QString();
    writeRaw(path, EncodeContactFile(olderLine, markedTable()).value);
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ReadOther));

    QVERIFY(WriteContactFile(path, savedWithPassword ? verifier : QString(), ContactTable()).ok);
    for (const auto& [file, mode] : {std::pair{path, fileMode}, {BackupPath(path), backupMode}}) {
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, mode);
    }
    QVERIFY(QFile::remove(path) && QFile::remove(BackupPath(path)));
}

QTEST_GUILESS_MAIN(TestContactFile)
#include "test_contact_file.moc"
