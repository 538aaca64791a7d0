// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/contact_file.h"
#include "book/data_folder.h"
#include "book/leftover_saves.h"
#include "book/password_line.h"
#include "book/password_verifier.h"
#include "common/child_process.h"
#include "common/file_bytes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace book;

class TestDataFolder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(InitPasswordVerifier()); }
    void fileNames_data();
    void fileNames();
    void damagedCopyTakesTheFirstFreeName();
    void damagedCopyHoldsTheFile();
    void damagedCopyThatCannotBeMadeIsAFailure_data();
    void damagedCopyThatCannotBeMadeIsAFailure();
    void leftoverSavesAtStart_data();
    void leftoverSavesAtStart();
    void backupWaitingAtStart_data();
    void backupWaitingAtStart();
    void programFolderOnlyWhenItHoldsOurFiles_data();
    void programFolderOnlyWhenItHoldsOurFiles();
};

void TestDataFolder::fileNames_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("slot 3's contact file")
        << ContactFilePath("/data", SlotFileBase(3)) << "/data/Contact3.CON";
    QTest::newRow("a first run opens slot 1's file")
        << ContactFilePath("/data", DefaultFileBase()) << "/data/Contact1.CON";
    QTest::newRow("the settings file") << SettingsFilePath("/data") << "/data/Contacts.INI";
    QTest::newRow("the backup of a contact file")
        << BackupPath("/data/Contact5.CON") << "/data/Contact5.BAK";
    QTest::newRow("the sync sidecar of a linked slot")
        << SyncFilePath("/data/Contact2.CON") << "/data/Contact2.SYNC";
    QTest::newRow("the lock of a running copy") << LockFilePath("/data") << "/data/Dexmoor.lock";
}

void TestDataFolder::fileNames() {
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(path, expected);
}

void TestDataFolder::damagedCopyTakesTheFirstFreeName() {
    QTemporaryDir folder;
    const QString path = ContactFilePath(folder.path(), SlotFileBase(1));
    QCOMPARE(DamagedCopyPath(path), folder.filePath("Contact1 (damaged).CON"));
    QFile(folder.filePath("Contact1 (damaged).CON")).open(QIODevice::WriteOnly);
    QCOMPARE(DamagedCopyPath(path), folder.filePath("Contact1 (damaged 2).CON"));
    // A link that leads nowhere takes its name as well: writing there would go through it.
    QVERIFY(QFile::link(folder.filePath("nowhere"), folder.filePath("Contact1 (damaged 2).CON")));
    QCOMPARE(DamagedCopyPath(path), folder.filePath("Contact1 (damaged 3).CON"));
    QCOMPARE(DamagedCopyPath(SettingsFilePath(folder.path())),
             folder.filePath("Contacts (damaged).INI"));
}

void TestDataFolder::damagedCopyHoldsTheFile() {
    QTemporaryDir folder;
    const QString path = ContactFilePath(folder.path(), SlotFileBase(2));
    QVERIFY(KeepDamagedCopy(path).ok); // a file that is gone needs no copy
    QVERIFY(QDir(folder.path()).isEmpty());

    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("cut sho");
    }
    QVERIFY(KeepDamagedCopy(path).ok);
    QVERIFY(KeepDamagedCopy(path).ok);
    QCOMPARE(FileBytes(folder.filePath("Contact2 (damaged).CON")), QByteArray("cut sho"));
    QCOMPARE(FileBytes(folder.filePath("Contact2 (damaged 2).CON")), QByteArray("cut sho"));
    QCOMPARE(FileBytes(path), QByteArray("cut sho"));
}

void TestDataFolder::damagedCopyThatCannotBeMadeIsAFailure_data() {
    QTest::addColumn<qulonglong>("limit");
    QTest::newRow("a copy cut by a file-size limit fails") << qulonglong(1000);
    QTest::newRow("the same copy without a limit is made") << qulonglong(RLIM_INFINITY);
}

// The caller writes over the damaged file only when its copy is made: a copy that failed in
// silence would cost what the file held.
void TestDataFolder::damagedCopyThatCannotBeMadeIsAFailure() {
    QFETCH(qulonglong, limit);
    QTemporaryDir folder;
    const QString path = ContactFilePath(folder.path(), SlotFileBase(1));
    const QByteArray damaged = "\r\n" + QByteArray("damaged\r\n").repeated(500);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    for (const bool contactFile : {false, true}) {
        ChildProcess child([&](int) {
            if (!LimitFileSize(limit))
                return 2;
            const Result kept = contactFile ? KeepDamagedContactFile(path) : KeepDamagedCopy(path);
            return kept.ok ? 0 : (kept.reason.isEmpty() ? 3 : 1);
        });
        const bool made = limit == RLIM_INFINITY;
        QCOMPARE(child.finish(), made ? 0 : 1);
        const QString copy =
            folder.filePath(contactFile ? "Contact1 (damaged 2).CON" : "Contact1 (damaged).CON");
        QCOMPARE(FileBytes(copy), made ? damaged : QByteArray());
    }
    QCOMPARE(FileBytes(path), damaged);
}

void TestDataFolder::leftoverSavesAtStart_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("age"); // seconds before the contact file; negative: after it
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("linked");  // the contact file is a link to elsewhere/contacts.con
    QTest::addColumn<QString>("fate"); // removed, kept (and told), untouched

    QTest::newRow("a whole file older than the contact file is removed")
        << "Contact1.CON.aQxRtB" << 60 << true << false << "removed";
    QTest::newRow("a whole file newer than the contact file is kept and told")
        << "Contact1.CON.aQxRtB" << -60 << true << false << "kept";
    QTest::newRow("a whole file beside a slot without a contact file is kept and told")
        << "Contact4.CON.aQxRtB" << 60 << true << false << "kept";
    QTest::newRow("a file cut short under our name is left alone")
        << "Contact1.CON.aQxRtB" << 60 << false << false << "untouched";
    QTest::newRow("the user's whole backup named with a word is left alone")
        << "Contact1.CON.backup" << 60 << true << false << "untouched";
    QTest::newRow("beside a link's target, a whole file older than the target is removed")
        << "contacts.con.aQxRtB" << 60 << true << true << "removed";
    QTest::newRow("beside a link's target, a whole file newer than the target is kept and told")
        << "contacts.con.aQxRtB" << -60 << true << true << "kept";
    QTest::newRow("beside a link's target, another file's temporary name is left alone")
        << "other.con.aQxRtB" << 60 << true << true << "untouched";
}

void TestDataFolder::leftoverSavesAtStart() {
    QFETCH(QString, fileName);
    QFETCH(int, age);
    QFETCH(bool, whole);
    QFETCH(bool, linked);
    QFETCH(QString, fate);
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("data"));
    const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(folder) && QDir().mkpath(elsewhere));
    ContactTable table;
    table.setField(1, Name, QStringLiteral("Ada"));
    const QByteArray bytes = EncodeContactFile({}, table).value;
    table.setField(2, Name, QStringLiteral("Bob")); // the contact file as a later save left it
    const QByteArray laterBytes = EncodeContactFile({}, table).value;
    const QString link = ContactFilePath(folder, SlotFileBase(1));
    const QString contactFile =
        linked ? QDir(elsewhere).filePath(QStringLiteral("contacts.con")) : link;
    if (linked)
        QVERIFY(QFile::link(contactFile, link));
    const QString leftover = QDir(linked ? elsewhere : folder).filePath(fileName);
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString& path : {contactFile, leftover}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (path == contactFile)
            file.write(laterBytes);
        else
            file.write(whole ? bytes : bytes.chopped(13));
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(path == leftover ? now.addSecs(-age) : now,
                                 QFileDevice::FileModificationTime));
    }

    const LeftoverSaves found = TidyLeftoverSaves(folder);

    QCOMPARE(found.removed, fate == "removed" ? QStringList{leftover} : QStringList());
    QCOMPARE(found.kept, fate == "kept" ? QStringList{leftover} : QStringList());
    QCOMPARE(QFileInfo::exists(leftover), fate != "removed");
    QCOMPARE(FileBytes(contactFile), laterBytes);
}

// The previous version of a save, waiting beside the .BAK until the new one is in place, as a
// kill leaves it. "v0" is the .BAK, "v1" the version before the save, "v2" the save's own.
void TestDataFolder::backupWaitingAtStart_data() {
    QTest::addColumn<QString>("contactFile"); // empty: none
    QTest::addColumn<bool>("linkOfBackup");   // the waiting file and the .BAK are one file
    QTest::addColumn<QString>("waiting");     // "link": a link of the contact file
    QTest::addColumn<bool>("ownerOnly");      // the .BAK ends readable by its owner only
    QTest::addColumn<QString>("fate");        // removed, backedUp, untouched

    QTest::newRow("a link of the contact file goes: the new version never came")
        << "v1" << false << "link" << false << "removed";
    QTest::newRow("a copy of the contact file goes") << "v1" << false << "v1" << false << "removed";
    QTest::newRow("a previous version becomes the .BAK once the new one is in place")
        << "v2" << false << "v1" << false << "backedUp";
    QTest::newRow("a previous version that is the .BAK's own link leaves one name")
        << "v2" << true << "v1" << false << "backedUp";
    QTest::newRow("an older file's copy with the new password line goes while the file is old")
        << "v1 plain" << false << "v1 verifier" << false << "removed";
    QTest::newRow("a previous version with a password becomes an owner-only .BAK")
        << "v2 verifier" << false << "v1 verifier" << true << "backedUp";
    QTest::newRow("a previous version of a file given a password becomes an owner-only .BAK")
        << "v2 verifier" << false << "v1" << true << "backedUp";
    QTest::newRow("a waiting file cut short is left alone")
        << "v2" << false << "v1 cut" << false << "untouched";
    QTest::newRow("a waiting file without its contact file is left alone")
        << QString() << false << "v1" << false << "untouched";
}

void TestDataFolder::backupWaitingAtStart() {
    QFETCH(QString, contactFile);
    QFETCH(QString, waiting);
    QFETCH(bool, linkOfBackup);
    QFETCH(QString, fate);
    QFETCH(bool, ownerOnly);
    const QString verifier = MakePasswordVerifier(QStringLiteral("Sesame")).value();
    // "v<n>", then "plain" or "verifier" for its password line, "cut" for a file cut short.
    const auto bytesOf = [&](const QString& what) {
        ContactTable table;
        table.setField(1, Name, what.section(' ', 0, 0));
        const QString password = what.contains("plain")      ? QStringLiteral("Sesame")
                                 : what.contains("verifier") ? verifier
                                                             : QString();
        const QByteArray bytes = EncodeContactFile(password, table).value;
        return what.contains("cut") ? bytes.chopped(13) : bytes;
    };
    QTemporaryDir folder;
    const QString path = ContactFilePath(folder.path(), SlotFileBase(1));
    const QString backup = BackupPath(path);
    const QString waitingPath = backup + QStringLiteral(".aQxRtB");
    const auto write = [](const QString& at, const QByteArray& bytes) {
        QFile file(at);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    };
    if (!contactFile.isEmpty())
        write(path, bytesOf(contactFile));
    if (waiting == QLatin1String("link"))
        QCOMPARE(
            ::link(QFile::encodeName(path).constData(), QFile::encodeName(waitingPath).constData()),
            0);
    else
        write(waitingPath, bytesOf(waiting));
    if (linkOfBackup)
        QCOMPARE(::link(QFile::encodeName(waitingPath).constData(),
                        QFile::encodeName(backup).constData()),
                 0);
    else
        write(backup, bytesOf(QStringLiteral("v0")));
    const QByteArray waitingBytes = FileBytes(waitingPath);
    QVERIFY(QFile::setPermissions(waitingPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ReadGroup |
                                                   QFileDevice::ReadOther));

    const LeftoverSaves found = TidyLeftoverSaves(folder.path());

    QCOMPARE(found.removed, fate == "removed" ? QStringList{waitingPath} : QStringList());
    QCOMPARE(found.backedUp, fate == "backedUp" ? QStringList{backup} : QStringList());
    QVERIFY(found.kept.isEmpty());
    QCOMPARE(QFileInfo::exists(waitingPath), fate == "untouched");
    QCOMPARE(FileBytes(backup),
             fate == "backedUp" || linkOfBackup ? waitingBytes : bytesOf(QStringLiteral("v0")));
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(backup).constData(), &status), 0);
    QCOMPARE(status.st_nlink, nlink_t(fate == "untouched" && linkOfBackup ? 2 : 1));
    if (ownerOnly)
        QCOMPARE(status.st_mode & 0777, 0600u);
    if (!contactFile.isEmpty())
        QCOMPARE(FileBytes(path), bytesOf(contactFile));
}

void TestDataFolder::programFolderOnlyWhenItHoldsOurFiles_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("programFolderChosen");
    QTest::newRow("an empty program folder leaves the user's folder") << QStringList() << false;
    QTest::newRow("settings beside the program make it a portable copy")
        << QStringList{"Contacts.INI"} << true;
    QTest::newRow("a contact file of slot 6 beside the program makes it a portable copy")
        << QStringList{"Contact6.CON"} << true;
    QTest::newRow("files that are not the program's leave the user's folder")
        << QStringList{"Contact7.CON", "Contact1.BAK", "readme.txt"} << false;
    QTest::newRow("a folder named like a contact file is no contact file")
        << QStringList{"Contact1.CON/"} << false;
}

void TestDataFolder::programFolderOnlyWhenItHoldsOurFiles() {
    QFETCH(QStringList, files);
    QFETCH(bool, programFolderChosen);
    QTemporaryDir program;
    const QString userFolder = program.filePath(QStringLiteral("user"));
    for (const QString& name : files) {
        if (name.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir(program.path()).mkdir(name.chopped(1)));
            continue;
        }
        QFile file(program.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(ChooseDataFolder(program.path(), userFolder),
             programFolderChosen ? program.path() : userFolder);
}

QTEST_GUILESS_MAIN(TestDataFolder)
#include "test_data_folder.moc"
