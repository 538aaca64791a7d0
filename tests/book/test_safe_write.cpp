#include "book/safe_write.h"
#include "common/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace book;

namespace {

constexpr rlim_t NoLimit = RLIM_INFINITY;

// Runs the write in a child whose files may not grow past the limit, as on a full disk. With
// SIGXFSZ ignored the write calls fail with EFBIG instead of killing the child.
enum ChildOutcome { Written = 0, FailedWithReason = 1, ChildBroke = -1 };

ChildOutcome writeInChild(const QString& path, const QByteArray& bytes, rlim_t limit) {
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit fileSize{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
            _exit(2);
        const Result result = WriteFileSafely(path, bytes);
        _exit(result.ok ? 0 : (result.reason.isEmpty() ? 3 : 1));
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return ChildBroke;
    // 2: the limit could not be set; 3: a failure without a reason. Neither is a reported failure.
    if (WEXITSTATUS(status) > 1)
        qWarning("child ended with %d", WEXITSTATUS(status));
    return WEXITSTATUS(status) <= 1 ? ChildOutcome(WEXITSTATUS(status)) : ChildBroke;
}

QByteArray pattern(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>('a' + i % 26);
    return bytes;
}

} // namespace

class TestSafeWrite : public QObject {
    Q_OBJECT

private slots:
    void failedWriteLeavesTheOldFile_data();
    void failedWriteLeavesTheOldFile();
    void backupIsTheFileBeforeTheSave();
};

void TestSafeWrite::failedWriteLeavesTheOldFile_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<qulonglong>("limit");
    QTest::addColumn<bool>("succeeds");

    // QSaveFile keeps up to 16 KiB in its buffer: a smaller file reaches the disk only at the
    // final flush, a larger one in write() itself.
    QTest::newRow("a write larger than the buffer that hits the limit fails")
        << 200000 << qulonglong(50000) << false;
    QTest::newRow("a small write that fails only at the final flush fails")
        << 11002 << qulonglong(8000) << false;
    QTest::newRow("a write one byte over the limit fails") << 11002 << qulonglong(11001) << false;
    QTest::newRow("the same write without a limit replaces the file")
        << 11002 << qulonglong(NoLimit) << true;
}

void TestSafeWrite::failedWriteLeavesTheOldFile() {
    QFETCH(int, size);
    QFETCH(qulonglong, limit);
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

    QCOMPARE(writeInChild(path, bytes, static_cast<rlim_t>(limit)),
             succeeds ? Written : FailedWithReason);
    QCOMPARE(FileBytes(path), succeeds ? bytes : old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("Contact1.CON")});
}

void TestSafeWrite::backupIsTheFileBeforeTheSave() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Contact1.CON"));
    SafeWriteOptions options;
    options.backupPath = folder.filePath(QStringLiteral("Contact1.BAK"));

    QVERIFY(WriteFileSafely(path, "first", options).ok);
    QVERIFY(!QFile::exists(options.backupPath));
    QVERIFY(WriteFileSafely(path, "second", options).ok);
    QCOMPARE(FileBytes(options.backupPath), QByteArray("first"));
    QCOMPARE(FileBytes(path), QByteArray("second"));

    // A backup is a separate file: the next save replaces the file, not the backup's contents.
    QVERIFY(WriteFileSafely(path, "third", options).ok);
    QCOMPARE(FileBytes(options.backupPath), QByteArray("second"));
}

QTEST_GUILESS_MAIN(TestSafeWrite)
#include "test_safe_write.moc"
