// SPDX-License-Identifier: GPL-3.0-or-later
// An older file's plain password on disk: rewritten to its verifier at opening, and never kept
// in the damaged copy of a file.

#include "book/contact_file.h"
#include "book/data_folder.h"
#include "book/line_codec.h"
#include "book/password_line.h"
#include "book/password_verifier.h"
#include "common/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace book;

namespace {

QByteArray contactFile(const QString& passwordLine) {
    ContactTable table;
    table.setField(1, Name, QStringLiteral("Ada"));
    table.setField(3, Voice, QStringLiteral("555 1815"));
    return EncodeContactFile(passwordLine, table).value;
}

void writeRaw(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

unsigned modeOf(const QString& path) {
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 0777;
}

unsigned newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Line 1 decoded, and everything after it as bytes.
QString lineOne(const QByteArray& bytes) {
    return DecodeLine(bytes.left(bytes.indexOf('\n')).chopped(1)).value_or(QStringLiteral("?"));
}
QByteArray afterLineOne(const QByteArray& bytes) {
    return bytes.mid(bytes.indexOf('\n'));
}

} // namespace

class TestPasswordLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(InitPasswordVerifier()); }
    void damagedCopyHoldsNoPlainPassword_data();
    void damagedCopyHoldsNoPlainPassword();
    void verifierReplacesThePlainPasswordOnDisk();
};

void TestPasswordLine::damagedCopyHoldsNoPlainPassword_data() {
    QTest::addColumn<QString>("passwordLine");
    QTest::addColumn<bool>("ownerOnly");
    QTest::newRow("a plain password becomes its verifier, owner-only") << "Sesame" << true;
    QTest::newRow("a verifier is copied as it is, owner-only")
        << MakePasswordVerifier(QStringLiteral("Sesame")).value() << true;
    QTest::newRow("no password is copied as it is, with the usual permissions") << "" << false;
}

void TestPasswordLine::damagedCopyHoldsNoPlainPassword() {
    QFETCH(QString, passwordLine);
    QFETCH(bool, ownerOnly);
    QTemporaryDir folder;
    const QString path = ContactFilePath(folder.path(), SlotFileBase(1));
    const QByteArray damaged = contactFile(passwordLine).left(90); // cut inside record 1
    writeRaw(path, damaged);
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ReadOther));

    QVERIFY(KeepDamagedContactFile(path).ok);

    const QString copyPath = folder.filePath(QStringLiteral("Contact1 (damaged).CON"));
    const QByteArray copy = FileBytes(copyPath);
    QCOMPARE(afterLineOne(copy), afterLineOne(damaged));
    if (passwordLine.isEmpty() || IsPasswordVerifier(passwordLine)) {
        QCOMPARE(copy, damaged);
    } else {
        QVERIFY(!copy.contains(EncodeLine(passwordLine).value()));
        QVERIFY(IsPasswordVerifier(lineOne(copy)));
        QVERIFY(PasswordMatches(lineOne(copy), passwordLine.toLower()));
    }
    QCOMPARE(modeOf(copyPath), ownerOnly ? 0600u : newFileMode());
    QCOMPARE(FileBytes(path), damaged); // the damaged file itself is left as it is
}

void TestPasswordLine::verifierReplacesThePlainPasswordOnDisk() {
    QTemporaryDir folder;
    const QString path = ContactFilePath(folder.path(), SlotFileBase(1));
    // LF-only line ends stay as they are: only line 1 changes.
    const QByteArray older = contactFile(QStringLiteral("Sesame")).replace("\r\n", "\n");
    writeRaw(path, older);
    writeRaw(BackupPath(path), "the previous version");
    const QString verifier = MakePasswordVerifier(QStringLiteral("sesame")).value();

    QVERIFY(StorePasswordVerifier(path, verifier).ok);

    const QByteArray stored = FileBytes(path);
    QCOMPARE(stored, EncodeLine(verifier).value() + afterLineOne(older));
    QCOMPARE(modeOf(path), 0600u);
    QCOMPARE(FileBytes(BackupPath(path)), QByteArray("the previous version"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"Contact1.BAK", "Contact1.CON"}));
}

QTEST_GUILESS_MAIN(TestPasswordLine)
#include "test_password_line.moc"
