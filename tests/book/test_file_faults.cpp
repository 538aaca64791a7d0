// SPDX-License-Identifier: GPL-3.0-or-later
// The faults a contact file meets. Saves, made to fail for real in child processes: a write cut
// by a file-size limit at every point that matters, and a save killed at random moments. A save
// is whole or not made, the previous version stays in the .BAK (after the tidy at the next start
// when a kill cut the save), and no temporary file is left by a failure. Reads from a device
// that fails part way.

#include "book/contact_file.h"
#include "book/data_folder.h"
#include "book/leftover_saves.h"
#include "common/child_process.h"
#include "common/file_bytes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <ctime>
#include <sys/stat.h>

using namespace book;

namespace {

// A full slot of long fields, different for each version.
ContactTable versionTable(int version) {
    ContactTable table;
    for (int r = 1; r <= RecordCount; ++r) {
        for (int f = 1; f <= FieldCount; ++f)
            table.setField(r, f,
                           QStringLiteral("version %1, record %2, field %3: Müller & Søn")
                               .arg(version)
                               .arg(r)
                               .arg(f));
    }
    return table;
}

ContactTable emptySlot(int version) {
    ContactTable table;
    table.setField(1, Name, QStringLiteral("version %1").arg(version));
    return table;
}

QByteArray encoded(const ContactTable& table) {
    return EncodeContactFile({}, table).value;
}

void writeRaw(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

enum class Slot { Full, Empty };

constexpr qint64 PageSize = 4096;

// Where a write can be cut: its first and last byte, every 4 KiB boundary and one byte either
// side of it.
QList<qint64> cutOffsets(qint64 size) {
    QList<qint64> offsets{0, size - 1};
    for (qint64 boundary = PageSize; boundary < size; boundary += PageSize) {
        for (const qint64 offset : {boundary - 1, boundary, boundary + 1}) {
            if (offset > 0 && offset < size - 1)
                offsets.append(offset);
        }
    }
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    return offsets;
}

// A pause of up to `maxMicroseconds`, so the kill lands at a random moment of a save.
void randomPause(int maxMicroseconds) {
    const long nanoseconds = 1000L * QRandomGenerator::global()->bounded(maxMicroseconds);
    const timespec pause{0, nanoseconds};
    nanosleep(&pause, nullptr);
}

// A device that holds a whole file but fails every read from byte `failAt` on, as a disk
// that breaks part way, or a network share that goes away.
class FailingDevice : public QIODevice {
public:
    FailingDevice(QByteArray bytes, qint64 failAt) : bytes(std::move(bytes)), failAt(failAt) {
        open(QIODevice::ReadOnly);
    }
    qint64 size() const override { return bytes.size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 at = pos();
        if (at >= failAt) {
            setErrorString(QStringLiteral("the disk went away"));
            return -1;
        }
        const qint64 count = std::min({maxSize, failAt - at, qint64(bytes.size()) - at});
        std::memcpy(data, bytes.constData() + at, size_t(count));
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes;
    qint64 failAt;
};

// The 1-based line that holds byte `offset`.
int lineOfByte(const QByteArray& bytes, qint64 offset) {
    return int(bytes.left(offset).count('\n')) + 1;
}

} // namespace

Q_DECLARE_METATYPE(Slot)

class TestFileFaults : public QObject {
    Q_OBJECT

public:
    TestFileFaults();

private slots:
    void saveCutByAFileSizeLimit_data();
    void saveCutByAFileSizeLimit();
    void saveKilledAtRandomMoments_data();
    void saveKilledAtRandomMoments();
    void saveOverADamagedFileKeepsTheLastGoodBackup();
    void readFromAFailingDevice_data();
    void readFromAFailingDevice();

private:
    // Three versions of each slot: the previous good one (the .BAK), the file on disk, the save.
    QByteArray versions[2][3];
    ContactTable tables[2][3];
};

// Built before the test functions and their tables run.
TestFileFaults::TestFileFaults() {
    for (int version = 0; version < 3; ++version) {
        tables[0][version] = versionTable(version);
        tables[1][version] = emptySlot(version);
        versions[0][version] = encoded(tables[0][version]);
        versions[1][version] = encoded(tables[1][version]);
    }
}

void TestFileFaults::saveCutByAFileSizeLimit_data() {
    QTest::addColumn<Slot>("slot");
    QTest::addColumn<qint64>("limit");

    for (const Slot slot : {Slot::Full, Slot::Empty}) {
        const QByteArray& bytes = versions[int(slot)][2];
        const char* what = slot == Slot::Full ? "a full slot" : "an empty slot";
        for (const qint64 offset : cutOffsets(bytes.size()))
            QTest::addRow("%s cut at byte %lld of %lld", what, offset, qint64(bytes.size()))
                << slot << offset;
    }
    QTest::newRow("a full slot without a limit is saved") << Slot::Full << qint64(-1);
}

void TestFileFaults::saveCutByAFileSizeLimit() {
    QFETCH(Slot, slot);
    QFETCH(qint64, limit);
    const QByteArray(&version)[3] = versions[int(slot)];

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = ContactFilePath(folder.path(), SlotFileBase(1));
    writeRaw(BackupPath(path), version[0]);
    writeRaw(path, version[1]);

    const ContactTable& table = tables[int(slot)][2];
    ChildProcess child([&](int messageFd) {
        if (limit >= 0 && !LimitFileSize(rlim_t(limit)))
            return 2;
        const Result saved = WriteContactFile(path, {}, table);
        const QByteArray reason = saved.reason.toUtf8();
        if (::write(messageFd, reason.constData(), reason.size()) != reason.size())
            return 3;
        return saved.ok ? 0 : 1;
    });
    QVERIFY(child.started());
    const int exitCode = child.finish();

    if (limit < 0) {
        QCOMPARE(exitCode, 0);
        QCOMPARE(FileBytes(path), version[2]);
        QCOMPARE(FileBytes(BackupPath(path)), version[1]);
    } else {
        QCOMPARE(exitCode, 1);
        QCOMPARE(QString::fromUtf8(child.message),
                 QStringLiteral("the file would be larger than the system allows"));
        QCOMPARE(FileBytes(path), version[1]);
        QCOMPARE(FileBytes(BackupPath(path)), version[0]);
    }
    QCOMPARE(entries(folder.path()), QStringList({"Contact1.BAK", "Contact1.CON"}));
}

void TestFileFaults::saveKilledAtRandomMoments_data() {
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("a contact file in the data folder") << false;
    QTest::newRow("a contact file that is a link into another folder") << true;
}

// After each kill, and the tidy of the next start: the file is one whole version, the .BAK is
// the version before it (never the same one, and never an older one: no generation lost), each
// has one name, and nothing but a newer whole version the user is told of is left beside them.
void TestFileFaults::saveKilledAtRandomMoments() {
    QFETCH(bool, throughLink);
    constexpr int Kills = 100;
    // About two saves of a full slot here; the moments spread over every step of a save.
    constexpr int LongestPauseUs = 30000;
    const QByteArray(&version)[3] = versions[int(Slot::Full)];
    const ContactTable(&table)[3] = tables[int(Slot::Full)];

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString dataFolder = root.filePath(QStringLiteral("data"));
    const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(dataFolder) && QDir().mkpath(elsewhere));
    const QString path = ContactFilePath(dataFolder, SlotFileBase(1));
    const QString file =
        throughLink ? QDir(elsewhere).filePath(QStringLiteral("contacts.con")) : path;
    const QString backup = BackupPath(path);
    writeRaw(backup, version[0]);
    writeRaw(file, version[1]);
    if (throughLink)
        QVERIFY(QFile::link(file, path));
    const auto versionOf = [&](const QByteArray& bytes) {
        return int(std::find(std::begin(version), std::end(version), bytes) - std::begin(version));
    };
    const auto hasOneName = [](const QString& at) {
        struct stat status {};
        return ::stat(QFile::encodeName(at).constData(), &status) == 0 && status.st_nlink == 1;
    };
    const QStringList ownNames{QFileInfo(path).fileName(), QFileInfo(backup).fileName(),
                               QFileInfo(file).fileName()};

    int current = 1;
    int leftovers = 0;
    int finished = 0; // kills between the new version's rename and the .BAK's
    int removed = 0;  // leftovers that held nothing lost (a previous version put aside, mostly)
    for (int kill = 0; kill < Kills; ++kill) {
        ChildProcess child([&](int) {
            for (int save = current + 1;; ++save)
                WriteContactFile(path, {}, table[save % 3]);
            return 0;
        });
        QVERIFY(child.started());
        randomPause(LongestPauseUs);
        child.kill();
        QCOMPARE(child.finish(), -1);

        const LeftoverSaves tidied = TidyLeftoverSaves(dataFolder);
        finished += int(tidied.backedUp.size());
        removed += int(tidied.removed.size());
        const QString at = QStringLiteral("kill %1").arg(kill);
        current = versionOf(FileBytes(file));
        QVERIFY2(current < 3, qPrintable(at + ": the file is no whole version"));
        QVERIFY2(FileBytes(backup) == version[(current + 2) % 3],
                 qPrintable(at + ": the .BAK is not the version before the file"));
        QVERIFY2(hasOneName(file) && hasOneName(backup),
                 qPrintable(at + ": a link is left behind"));
        QVERIFY2(QFileInfo(path).isSymLink() == throughLink, qPrintable(at));
        // A kill inside the last steps may leave the new version under a temporary name: the
        // user is told of it, and removes it here.
        for (const QString& folder : {dataFolder, elsewhere}) {
            for (const QString& name : entries(folder)) {
                if (ownNames.contains(name))
                    continue;
                const QString leftover = QDir(folder).filePath(name);
                QVERIFY2(tidied.kept.contains(leftover), qPrintable(at + ": " + name));
                QVERIFY2(versionOf(FileBytes(leftover)) < 3, qPrintable(name));
                QVERIFY(QFile::remove(leftover));
                ++leftovers;
            }
        }
    }
    qInfo("%d kills survived with the .BAK one version behind; the tidy finished %d saves and "
          "removed %d leftovers that held nothing lost; %d whole new versions were left under a "
          "temporary name",
          Kills, finished, removed, leftovers);
}

void TestFileFaults::saveOverADamagedFileKeepsTheLastGoodBackup() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = ContactFilePath(folder.path(), SlotFileBase(1));
    const QByteArray(&version)[3] = versions[int(Slot::Empty)];
    writeRaw(BackupPath(path), version[0]);
    writeRaw(path, version[1].left(70)); // cut short; its damaged copy holds it

    QVERIFY(WriteContactFile(path, {}, tables[int(Slot::Empty)][2], PreviousVersion::NotKept).ok);
    QCOMPARE(FileBytes(path), version[2]);
    QCOMPARE(FileBytes(BackupPath(path)), version[0]);
}

void TestFileFaults::readFromAFailingDevice_data() {
    QTest::addColumn<qint64>("failAt");
    const QByteArray& bytes = versions[int(Slot::Full)][1];
    const qint64 secondRecord = bytes.indexOf('\n', bytes.indexOf('\n') + 1) + 1;
    QTest::newRow("a device that fails at once fails on line 1") << qint64(0);
    QTest::newRow("a device that fails at the start of a line names that line") << secondRecord;
    QTest::newRow("a device that fails inside a line names that line") << secondRecord + 7;
    QTest::newRow("a device that fails inside the last line names it") << qint64(bytes.size() - 3);
}

void TestFileFaults::readFromAFailingDevice() {
    QFETCH(qint64, failAt);
    const QByteArray& bytes = versions[int(Slot::Full)][1];
    FailingDevice device(bytes, failAt);
    ContactTable table;
    const Result read = ReadContactFile(device, table, [](const QString&) {});
    QVERIFY(!read.ok);
    QCOMPARE(read.line, lineOfByte(bytes, failAt));
    QVERIFY2(read.reason.contains(QStringLiteral("the disk went away")), qPrintable(read.reason));
}

QTEST_GUILESS_MAIN(TestFileFaults)
#include "test_file_faults.moc"
