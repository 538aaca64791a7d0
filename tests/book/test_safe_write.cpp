// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/safe_write.h"
#include "book/system_error.h"
#include "common/child_process.h"
#include "common/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace book;

namespace {

constexpr rlim_t NoLimit = RLIM_INFINITY;

// Runs the write in a child whose files may not grow past the limit, as on a full disk, and
// whose disk may fail to keep what was written.
enum ChildOutcome { Written = 0, FailedWithReason = 1, ChildBroke = -1 };

ChildOutcome writeInChild(const QString& path, const QByteArray& bytes, rlim_t limit,
                          bool syncFails) {
    ChildProcess child([&](int) {
        if (!LimitFileSize(limit) || (syncFails && !FailDiskSyncs(EIO)))
            return 2;
        const Result result = WriteFileSafely(path, bytes);
        return result.ok ? 0 : (result.reason.isEmpty() ? 3 : 1);
    });
    const int exitCode = child.finish();
    // 2: the fault could not be made; 3: a failure without a reason. Neither is a reported failure.
    if (exitCode > 1)
        qWarning("child ended with %d", exitCode);
    return exitCode == 0 || exitCode == 1 ? ChildOutcome(exitCode) : ChildBroke;
}

QByteArray pattern(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>('a' + i % 26);
    return bytes;
}

// A contact file's place in a folder of its own, and the options of a save that keeps a backup.
struct FolderWithBackup {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("Contact1.CON"));
    SafeWriteOptions options{folder.filePath(QStringLiteral("Contact1.BAK")), {}, false};
};

} // namespace

class TestSafeWrite : public QObject {
    Q_OBJECT

private slots:
    void failedWriteLeavesTheOldFile_data();
    void failedWriteLeavesTheOldFile();
    void backupIsTheFileBeforeTheSave();
    void backupOfASymbolicLinkIsARealFile();
    void reasonsInPlainWords_data();
    void reasonsInPlainWords();
    void aFullDiskIsNamedInPlainWords();
    void savesWhereUnnamedFilesCannotBeNamed();
    void permissionsOfTheReplacedFileAreKept_data();
    void permissionsOfTheReplacedFileAreKept();
    void aReadOnlyFileIsNotReplaced();
    void linksThatLeadNowhereAreNotReplaced_data();
    void linksThatLeadNowhereAreNotReplaced();
    void aBackupThatIsALinkOfTheFileLeavesNoLinkBehind();
    void temporarySaveNames_data();
    void temporarySaveNames();
};

void TestSafeWrite::failedWriteLeavesTheOldFile_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<qulonglong>("limit");
    QTest::addColumn<bool>("syncFails");
    QTest::addColumn<bool>("succeeds");

    // A write cut part way, and one cut by the last byte alone.
    QTest::newRow("a write larger than the buffer that hits the limit fails")
        << 200000 << qulonglong(50000) << false << false;
    QTest::newRow("a small write cut part way fails")
        << 11002 << qulonglong(8000) << false << false;
    QTest::newRow("a write one byte over the limit fails")
        << 11002 << qulonglong(11001) << false << false;
    QTest::newRow("a write the disk cannot flush fails")
        << 11002 << qulonglong(NoLimit) << true << false;
    QTest::newRow("the same write without a fault replaces the file")
        << 11002 << qulonglong(NoLimit) << false << true;
}

void TestSafeWrite::failedWriteLeavesTheOldFile() {
    QFETCH(int, size);
    QFETCH(qulonglong, limit);
    QFETCH(bool, syncFails);
    QFETCH(bool, succeeds);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Contact1.CON"));
    const QByteArray old = QByteArray("the old file\r\n").repeated(100);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    }
    const QByteArray bytes = pattern(size);

    QCOMPARE(writeInChild(path, bytes, static_cast<rlim_t>(limit), syncFails),
             succeeds ? Written : FailedWithReason);
    QCOMPARE(FileBytes(path), succeeds ? bytes : old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("Contact1.CON")});
}

void TestSafeWrite::backupIsTheFileBeforeTheSave() {
    const FolderWithBackup fixture;
    QVERIFY(fixture.folder.isValid());
    const QString& path = fixture.path;
    const SafeWriteOptions& options = fixture.options;

    QVERIFY(WriteFileSafely(path, "first", options).ok);
    QVERIFY(!QFile::exists(options.backupPath));
    QVERIFY(WriteFileSafely(path, "second", options).ok);
    QCOMPARE(FileBytes(options.backupPath), QByteArray("first"));
    QCOMPARE(FileBytes(path), QByteArray("second"));

    // A backup is a separate file: the next save replaces the file, not the backup's contents.
    QVERIFY(WriteFileSafely(path, "third", options).ok);
    QCOMPARE(FileBytes(options.backupPath), QByteArray("second"));
}

void TestSafeWrite::backupOfASymbolicLinkIsARealFile() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("elsewhere")));
    const QString target = folder.filePath(QStringLiteral("elsewhere/contacts.con"));
    const QString path = folder.filePath(QStringLiteral("Contact1.CON"));
    SafeWriteOptions options;
    options.backupPath = folder.filePath(QStringLiteral("Contact1.BAK"));
    QVERIFY(WriteFileSafely(target, "first").ok);
    QVERIFY(QFile::link(target, path));

    QVERIFY(WriteFileSafely(path, "second", options).ok);
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(FileBytes(target), QByteArray("second"));
    QVERIFY(!QFileInfo(options.backupPath).isSymLink());
    QCOMPARE(FileBytes(options.backupPath), QByteArray("first"));

    QVERIFY(WriteFileSafely(path, "third", options).ok);
    QCOMPARE(FileBytes(options.backupPath), QByteArray("second"));
    QCOMPARE(FileBytes(target), QByteArray("third"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList({"Contact1.BAK", "Contact1.CON"}));
}

void TestSafeWrite::reasonsInPlainWords_data() {
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("words");
    QTest::newRow("a full disk") << ENOSPC << "the disk is full";
    QTest::newRow("a used-up quota") << EDQUOT << "your disk quota is used up";
    QTest::newRow("a file-size limit")
        << EFBIG << "the file would be larger than the system allows";
    QTest::newRow("a read-only disk") << EROFS << "the disk is read-only";
    QTest::newRow("no permission") << EACCES << "permission was refused";
    QTest::newRow("an operation not permitted") << EPERM << "permission was refused";
    QTest::newRow("a missing folder") << ENOENT << "the folder does not exist";
    QTest::newRow("a file where a folder belongs")
        << ENOTDIR << "a part of the path is a file, not a folder";
    QTest::newRow("a folder where the file belongs") << EISDIR << "a folder has that name";
    QTest::newRow("a failing disk") << EIO << "the disk reported an error while writing";
    QTest::newRow("no reason at all") << 0 << "the system gave no reason";
    QTest::newRow("any other error in the system's words")
        << EBADF << QString::fromLocal8Bit(std::strerror(EBADF));
}

void TestSafeWrite::reasonsInPlainWords() {
    QFETCH(int, error);
    QFETCH(QString, words);
    QCOMPARE(SystemErrorText(error), words);
}

// A real full disk: a tmpfs of 64 KiB, where this test may mount one (root with the right to
// mount); elsewhere the size limit above stands in for it.
void TestSafeWrite::aFullDiskIsNamedInPlainWords() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray mountPoint = QFile::encodeName(folder.path());
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP(qPrintable(QStringLiteral("a small tmpfs cannot be mounted here: %1")
                             .arg(QString::fromLocal8Bit(std::strerror(errno)))));
    struct Unmount {
        QByteArray point;
        ~Unmount() { ::umount2(point.constData(), MNT_DETACH); }
    } unmount{mountPoint};

    const QString path = folder.filePath(QStringLiteral("Contact1.CON"));
    QVERIFY(WriteFileSafely(path, "the old file").ok);
    const Result saved = WriteFileSafely(path, pattern(200000));
    QVERIFY(!saved.ok);
    QCOMPARE(saved.reason, QStringLiteral("the disk is full"));
    QCOMPARE(FileBytes(path), QByteArray("the old file"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Contact1.CON")});
}

// A new version is written unnamed and given a name through /proc once it is whole. Without
// /proc (a child with an empty folder over it, where it may mount one), the save writes a named
// temporary file instead: it still replaces the file and keeps the backup, and a failed one
// leaves nothing behind.
void TestSafeWrite::savesWhereUnnamedFilesCannotBeNamed() {
    const FolderWithBackup fixture;
    QVERIFY(fixture.folder.isValid());
    const QString& path = fixture.path;
    const SafeWriteOptions& options = fixture.options;
    QVERIFY(WriteFileSafely(path, "first", options).ok);

    enum { Saved = 0, NoMount = 2, SecondSaveFailed = 3, FailedSaveReported = 4 };
    ChildProcess child([&](int) {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", "/proc", "tmpfs", 0, "size=4k") != 0)
            return int(NoMount);
        if (!WriteFileSafely(path, "second", options).ok)
            return int(SecondSaveFailed);
        if (!LimitFileSize(4))
            return int(NoMount);
        return WriteFileSafely(path, "third, past the limit", options).ok ? int(Saved)
                                                                          : int(FailedSaveReported);
    });
    const int outcome = child.finish();
    if (outcome == NoMount)
        QSKIP("/proc cannot be hidden here (no right to mount)");
    QCOMPARE(outcome, int(FailedSaveReported));
    QCOMPARE(FileBytes(path), QByteArray("second"));
    QCOMPARE(FileBytes(options.backupPath), QByteArray("first"));
    QCOMPARE(QDir(fixture.folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"Contact1.BAK", "Contact1.CON"}));
}

void TestSafeWrite::permissionsOfTheReplacedFileAreKept_data() {
    QTest::addColumn<int>("before"); // -1: no file yet
    QTest::addColumn<bool>("ownerOnly");
    QTest::addColumn<int>("after"); // -1: what a new file gets under the umask
    QTest::newRow("the user's own choice stays") << 0640 << false << 0640;
    QTest::newRow("a file for the owner only becomes that") << 0644 << true << 0600;
    QTest::newRow("a new file for the owner only") << -1 << true << 0600;
    QTest::newRow("a new file gets the usual permissions") << -1 << false << -1;
}

void TestSafeWrite::permissionsOfTheReplacedFileAreKept() {
    QFETCH(int, before);
    QFETCH(bool, ownerOnly);
    QFETCH(int, after);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("Contact1.CON")));
    if (before >= 0) {
        QVERIFY(WriteFileSafely(QFile::decodeName(path), "old").ok);
        QCOMPARE(::chmod(path.constData(), mode_t(before)), 0);
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t expected = after >= 0 ? mode_t(after) : 0666 & ~mask;

    SafeWriteOptions options;
    options.ownerOnly = ownerOnly;
    QVERIFY(WriteFileSafely(QFile::decodeName(path), "new", options).ok);
    struct stat status {};
    QCOMPARE(::stat(path.constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, expected);
}

void TestSafeWrite::aReadOnlyFileIsNotReplaced() {
    if (::geteuid() == 0)
        QSKIP("root writes over a read-only file all the same");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Contact1.CON"));
    QVERIFY(WriteFileSafely(path, "kept").ok);
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    const Result saved = WriteFileSafely(path, "new");
    QVERIFY(!saved.ok);
    QCOMPARE(saved.reason, QStringLiteral("permission was refused"));
    QCOMPARE(FileBytes(path), QByteArray("kept"));
}

// Each link is "name>target"; "name>" is a plain file.
void TestSafeWrite::linksThatLeadNowhereAreNotReplaced_data() {
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("missing"); // what MissingLinkTarget names, in the folder
    QTest::addColumn<QString>("reason");  // of the failed save; empty: the save goes through
    const QString leadsNowhere = QStringLiteral("the link leads to %1, which does not exist");
    QTest::newRow("a link to a file that is gone names that file")
        << QStringList{"Contact1.CON>gone.con"} << "gone.con" << leadsNowhere;
    QTest::newRow("a link to a link to nothing names the last one")
        << QStringList{"Contact1.CON>middle.con", "middle.con>gone.con"} << "gone.con"
        << leadsNowhere;
    QTest::newRow("a link into a folder that is gone names the whole path")
        << QStringList{"Contact1.CON>elsewhere/gone.con"} << "elsewhere/gone.con" << leadsNowhere;
    QTest::newRow("links in a circle are told as such")
        << QStringList{"Contact1.CON>other.con", "other.con>Contact1.CON"} << QString()
        << "a link in the path leads round in a circle";
    QTest::newRow("a link to a file that is there is saved through")
        << QStringList{"Contact1.CON>real.con", "real.con>"} << QString() << QString();
    QTest::newRow("a plain file is no link")
        << QStringList{"Contact1.CON>"} << QString() << QString();
}

void TestSafeWrite::linksThatLeadNowhereAreNotReplaced() {
    QFETCH(QStringList, links);
    QFETCH(QString, missing);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    for (const QString& link : links) {
        const QString name = link.section('>', 0, 0);
        const QString target = link.section('>', 1);
        if (target.isEmpty())
            QVERIFY(WriteFileSafely(dir.filePath(name), "old").ok);
        else
            QVERIFY(QFile::link(target, dir.filePath(name)));
    }
    const QStringList before = dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
    const QString path = dir.filePath(QStringLiteral("Contact1.CON"));
    QCOMPARE(MissingLinkTarget(path), missing.isEmpty() ? QString() : dir.filePath(missing));

    SafeWriteOptions options;
    options.backupPath = dir.filePath(QStringLiteral("Contact1.BAK"));
    const Result saved = WriteFileSafely(path, "new", options);
    QCOMPARE(saved.ok, reason.isEmpty());
    if (saved.ok) {
        QCOMPARE(FileBytes(path), QByteArray("new"));
        QCOMPARE(FileBytes(options.backupPath), QByteArray("old"));
    } else {
        QCOMPARE(saved.reason, missing.isEmpty()
                                   ? reason
                                   : reason.arg(QDir::toNativeSeparators(dir.filePath(missing))));
        QCOMPARE(dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden), before);
    }
    for (const QString& link : links) {
        const QString target = link.section('>', 1);
        QCOMPARE(QFileInfo(dir.filePath(link.section('>', 0, 0))).isSymLink(), !target.isEmpty());
    }
}

// The user's own hard link between the two: a rename of one link of a file onto another link of
// it does nothing, and must leave no third name behind.
void TestSafeWrite::aBackupThatIsALinkOfTheFileLeavesNoLinkBehind() {
    const FolderWithBackup fixture;
    QVERIFY(fixture.folder.isValid());
    const QString& path = fixture.path;
    const SafeWriteOptions& options = fixture.options;
    QVERIFY(WriteFileSafely(path, "first", options).ok);
    QCOMPARE(::link(QFile::encodeName(path).constData(),
                    QFile::encodeName(options.backupPath).constData()),
             0);

    for (const QByteArray& bytes : {QByteArray("second"), QByteArray("third")}) {
        const QByteArray before = FileBytes(path);
        QVERIFY(WriteFileSafely(path, bytes, options).ok);
        QCOMPARE(FileBytes(path), bytes);
        QCOMPARE(FileBytes(options.backupPath), before);
        QCOMPARE(QDir(fixture.folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"Contact1.BAK", "Contact1.CON"}));
        for (const QString& name : {path, options.backupPath}) {
            struct stat status {};
            QCOMPARE(::stat(QFile::encodeName(name).constData(), &status), 0);
            QCOMPARE(status.st_nlink, nlink_t(1));
        }
    }
}

void TestSafeWrite::temporarySaveNames_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("ours");
    QTest::newRow("six mixed letters after the contact file's name are ours")
        << "Contact1.CON.aQxRtB" << true;
    QTest::newRow("a made name is ours")
        << QFileInfo(TemporarySavePath("/d/Contact1.CON")).fileName() << true;
    QTest::newRow("a word in small letters is the user's") << "Contact1.CON.backup" << false;
    QTest::newRow("a word in capitals is the user's") << "Contact1.CON.BACKUP" << false;
    QTest::newRow("a capitalised word is the user's") << "Contact1.CON.Backup" << false;
    QTest::newRow("five letters are not ours") << "Contact1.CON.aQxRt" << false;
    QTest::newRow("seven letters are not ours") << "Contact1.CON.aQxRtBc" << false;
    QTest::newRow("a digit among them is not ours") << "Contact1.CON.aQx1tB" << false;
    QTest::newRow("a letter beyond A to Z is not ours") << "Contact1.CON.aQxRt\u00c4" << false;
    QTest::newRow("another file's temporary name is not this one's")
        << "Contact2.CON.aQxRtB" << false;
}

void TestSafeWrite::temporarySaveNames() {
    QFETCH(QString, fileName);
    QFETCH(bool, ours);
    QCOMPARE(IsTemporarySaveName(fileName, QStringLiteral("Contact1.CON")), ours);
}

QTEST_GUILESS_MAIN(TestSafeWrite)
#include "test_safe_write.moc"
