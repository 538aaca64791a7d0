#include "book/data_folder.h"
#include "common/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace book;

class TestDataFolder : public QObject {
    Q_OBJECT

private slots:
    void fileNames_data();
    void fileNames();
    void damagedCopyTakesTheFirstFreeName();
    void damagedCopyHoldsTheFile();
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
