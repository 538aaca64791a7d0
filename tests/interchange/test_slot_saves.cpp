// SPDX-License-Identifier: GPL-3.0-or-later
// A slot saved as its two files, the contact file and its companion: a save killed at a random
// moment reads back, after the tidy of the next start, as the slot before or after it, with
// nothing set aside and no temporary file left; and after a normal save, as after one cut between
// its two files and mended, the two .BAK files are the previous save together, so that copying
// them back restores it.

#include "book/contact_file.h"
#include "book/data_folder.h"
#include "book/leftover_saves.h"
#include "common/child_process.h"
#include "common/file_bytes.h"
#include "interchange/companion_file.h"
#include "interchange/slot_companion.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <ctime>

using namespace interchange;

namespace {

constexpr int Records = 40;

// The slot as saved at each generation, recognisable from its content. The kinds take turns:
// a slot that needs no companion; new eleven fields beyond the code page, with details; the same
// eleven fields, other details; new eleven fields again, with details. So each save changes the
// eleven fields, or the details only, or adds the first details, or removes the last.
book::ContactTable generation(int number) {
    const int kind = number % 4;
    const int fieldsOf = kind == 2 ? number - 1 : number;
    book::ContactTable table;
    for (int record = 1; record <= Records; ++record) {
        const QString names[] = {QStringLiteral("Ann"), QStringLiteral("佐藤"),
                                 QStringLiteral("佐藤"), QStringLiteral("Иванов")};
        table.setField(record, book::Name,
                       QStringLiteral("%1 %2 %3").arg(names[kind]).arg(fieldsOf).arg(record));
        table.setField(record, book::Voice, QStringLiteral("555 %1 %2").arg(fieldsOf).arg(record));
        table.setField(record, book::Address1, QStringLiteral("%1 Long Street").arg(record));
        if (kind == 0)
            continue;
        book::ContactDetails details;
        details.nickname = QStringLiteral("generation %1").arg(number);
        details.phones = {
            {QStringLiteral("cell"), QStringLiteral("+1 %1 %2").arg(number).arg(record)}};
        details.birthday = QDate(1970, 1, 1).addDays(number);
        details.photo = QByteArray(2048, char('A' + number % 26));
        details.photoType = QStringLiteral("image/jpeg");
        table.record(record).setDetails(details);
    }
    return table;
}

struct SlotRead {
    book::Result read;
    CompanionReading companion;
    book::ContactTable table;
};

// As the slot's window reads it: the contact file, then its companion, mending what a save cut
// short left.
SlotRead readAsTheWindowDoes(const QString& path) {
    SlotRead slot;
    QByteArray bytes;
    slot.read = book::ReadContactFile(
        path, slot.table, [](const QString&) {}, &bytes);
    if (slot.read)
        slot.companion = ReadSlotCompanion(path, bytes, slot.table, false, CompanionMending::Mend);
    return slot;
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

const QStringList SlotFiles{"Contact1.BAK", "Contact1.CON", "Contact1.VCF", "Contact1.VCF.BAK"};

// A backup copied over its file, or the file removed where it has none.
void restoreFromBackup(const QString& backup, const QString& file) {
    QFile::remove(file);
    if (QFile::exists(backup))
        QVERIFY(QFile::copy(backup, file));
}

// The slot as its two .BAK files hold it, read from copies in `scratch`.
SlotRead readFromBackups(const QString& path, const QString& scratch) {
    QDir(scratch).removeRecursively();
    QDir().mkpath(scratch);
    for (const QString& name : SlotFiles) {
        const QString file = QDir(QFileInfo(path).absolutePath()).filePath(name);
        if (QFile::exists(file))
            QFile::copy(file, QDir(scratch).filePath(name));
    }
    const QString copy = QDir(scratch).filePath(QFileInfo(path).fileName());
    restoreFromBackup(book::BackupPath(copy), copy);
    restoreFromBackup(book::CompanionBackupPath(copy), book::CompanionFilePath(copy));
    return readAsTheWindowDoes(copy);
}

// The last generation the child finished saving, or `otherwise` when it finished none.
int lastLogged(const QString& log, int otherwise) {
    const QList<QByteArray> lines = FileBytes(log).split('\n');
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (!line->isEmpty())
            return line->toInt();
    }
    return otherwise;
}

} // namespace

class TestSlotSaves : public QObject {
    Q_OBJECT

private slots:
    void aSaveKilledAtARandomMomentReadsBackAsBeforeOrAfter();
    void theTwoBackupsTogetherAreThePreviousSave_data();
    void theTwoBackupsTogetherAreThePreviousSave();
    void aSaveCutBetweenTheTwoFilesLeavesTheBackupsOneSave_data();
    void aSaveCutBetweenTheTwoFilesLeavesTheBackupsOneSave();
};

// After each kill, the tidy of the next start and the window's read: the slot is exactly the
// generation saved last or the one being saved, a reader that mends nothing and the next read
// give it too, nothing was set aside or copied aside, the two .BAK files hold the generation
// before it, and nothing but the slot's files (and a whole contact file the tidy keeps and tells
// of) is left in the folder.
void TestSlotSaves::aSaveKilledAtARandomMomentReadsBackAsBeforeOrAfter() {
    constexpr int Kills = 150;
    // A few saves of this slot: the moments spread over every step of a save.
    constexpr int LongestPauseUs = 20000;
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString dataFolder = root.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(dataFolder));
    const QString path = book::ContactFilePath(dataFolder, book::SlotFileBase(1));
    const QString log = root.filePath(QStringLiteral("saved"));
    QVERIFY(WriteSlotFiles(path, {}, generation(0)));

    int current = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        QFile::remove(log);
        ChildProcess child([&](int) {
            for (int next = current + 1;; ++next) {
                if (!WriteSlotFiles(path, {}, generation(next)))
                    return 1;
                QFile saved(log);
                if (!saved.open(QIODevice::Append) ||
                    saved.write(QByteArray::number(next) + '\n') < 0)
                    return 2;
            }
        });
        QVERIFY(child.started());
        const long pause = 1000L * QRandomGenerator::global()->bounded(LongestPauseUs);
        const timespec wait{0, pause};
        nanosleep(&wait, nullptr);
        child.kill();
        QCOMPARE(child.finish(), -1);

        const QString at = QStringLiteral("kill %1").arg(kill);
        const book::LeftoverSaves tidied = book::TidyLeftoverSaves(dataFolder);
        // A reader that mends nothing (an import of this slot's file, a sync) sees the same slot.
        book::ContactTable asSaved;
        QVERIFY(ReadSlotFiles(path, asSaved, [](const QString&) {}));
        const SlotRead slot = readAsTheWindowDoes(path);
        QVERIFY2(slot.read, qPrintable(at + ": " + slot.read.reason));
        QVERIFY2(slot.companion.damaged, qPrintable(at + ": " + slot.companion.damaged.reason));
        QVERIFY2(slot.companion.setAsideCount == 0, qPrintable(at + ": cards were set aside"));
        const int saved = lastLogged(log, current);
        if (slot.table == generation(saved))
            current = saved;
        else if (slot.table == generation(saved + 1))
            current = saved + 1;
        else
            QFAIL(qPrintable(
                at + QStringLiteral(": neither generation %1 nor %2").arg(saved).arg(saved + 1)));
        QVERIFY2(asSaved == slot.table,
                 qPrintable(at + ": a reader that only reads sees another slot"));
        QVERIFY2(readAsTheWindowDoes(path).table == slot.table,
                 qPrintable(at + ": the next start reads another slot"));
        if (current > 0) {
            const SlotRead backups = readFromBackups(path, root.filePath(QStringLiteral("bak")));
            QVERIFY2(
                backups.companion.setAsideCount == 0 && backups.table == generation(current - 1),
                qPrintable(
                    at +
                    QStringLiteral(": the .BAK files are not generation %1").arg(current - 1)));
        }
        for (const QString& name : entries(dataFolder)) {
            if (SlotFiles.contains(name))
                continue;
            const QString leftover = QDir(dataFolder).filePath(name);
            QVERIFY2(tidied.kept.contains(leftover), qPrintable(at + ": " + name + " is left"));
            QVERIFY(QFile::remove(leftover));
        }
    }
    qInfo("%d kills, the last one at generation %d", Kills, current);
}

void TestSlotSaves::theTwoBackupsTogetherAreThePreviousSave_data() {
    QTest::addColumn<QList<int>>("saves");
    QTest::newRow("a save that changes the eleven fields and the details") << QList<int>{1, 3};
    QTest::newRow("a save that changes the details only") << QList<int>{1, 2};
    QTest::newRow("the first save with details") << QList<int>{0, 1};
    QTest::newRow("a save with details after one without") << QList<int>{3, 4, 5};
    QTest::newRow("a save that removes the last detail") << QList<int>{3, 4};
}

// The slot's .BAK and the companion's .BAK, copied over the two files (or the companion removed
// where it has no .BAK), give back the slot as the save before the last one left it.
void TestSlotSaves::theTwoBackupsTogetherAreThePreviousSave() {
    QFETCH(QList<int>, saves);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = book::ContactFilePath(folder.path(), book::SlotFileBase(1));
    for (const int save : saves)
        QVERIFY(WriteSlotFiles(path, {}, generation(save)));
    QVERIFY(readAsTheWindowDoes(path).table == generation(saves.last()));

    restoreFromBackup(book::BackupPath(path), path);
    restoreFromBackup(book::CompanionBackupPath(path), book::CompanionFilePath(path));
    const SlotRead restored = readAsTheWindowDoes(path);
    QVERIFY(restored.read);
    QCOMPARE(restored.companion.setAsideCount, 0);
    QVERIFY(restored.table == generation(saves[saves.size() - 2]));
    QStringList left = entries(folder.path());
    QVERIFY2(left.filter("aside").isEmpty(), qPrintable(left.join(' ')));
}

void TestSlotSaves::aSaveCutBetweenTheTwoFilesLeavesTheBackupsOneSave_data() {
    QTest::addColumn<QList<int>>("saves"); // the last one is cut once its companion is written
    QTest::newRow("a save that changes the eleven fields and the details") << QList<int>{1, 2, 3};
    QTest::newRow("a save that changes the details only") << QList<int>{0, 1, 2};
    QTest::newRow("a save with details after one without") << QList<int>{3, 4, 5};
    QTest::newRow("a save that removes the last detail") << QList<int>{2, 3, 4};
}

// The next read mends the slot back to the save before; the two .BAK files still give back the
// one before that, with nothing set aside.
void TestSlotSaves::aSaveCutBetweenTheTwoFilesLeavesTheBackupsOneSave() {
    QFETCH(QList<int>, saves);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = book::ContactFilePath(folder.path(), book::SlotFileBase(1));
    for (int i = 0; i + 1 < saves.size(); ++i)
        QVERIFY(WriteSlotFiles(path, {}, generation(saves[i])));
    const book::ContactTable cut = generation(saves.last());
    const QByteArray cutFile = book::EncodeContactFile({}, cut).value;
    const QByteArray companion = WriteCompanion(cut, cutFile);
    QVERIFY(companion.isEmpty() ? PrepareCompanionRemoval(path, cutFile)
                                : WriteSlotCompanion(path, companion, false));

    const SlotRead mended = readAsTheWindowDoes(path);
    QVERIFY(mended.table == generation(saves[saves.size() - 2]));
    QCOMPARE(mended.companion.setAsideCount, 0);
    const SlotRead restored = readFromBackups(path, folder.filePath(QStringLiteral("bak")));
    QVERIFY(restored.read);
    QCOMPARE(restored.companion.setAsideCount, 0);
    QVERIFY(restored.table == generation(saves[saves.size() - 3]));
}

QTEST_GUILESS_MAIN(TestSlotSaves)
#include "test_slot_saves.moc"
