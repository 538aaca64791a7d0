// SPDX-License-Identifier: GPL-3.0-or-later
// What the program does when its files are not as it left them: an older file's plain
// password, a damaged or unopenable contact file, a save that the system refuses, what a killed
// save left behind, and settings that are short or out of range. Nothing is lost without a word.

#include "book/leftover_saves.h"
#include "book/line_codec.h"
#include "book/password_verifier.h"
#include "program_fixture.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QDateTime>
#include <QPushButton>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Files of this process may not grow past the limit while it lives, as on a nearly full disk;
// a write past it fails (the program ignores SIGXFSZ, as here) instead of ending the test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous);
        const rlimit limit{bytes, previous.rlim_max};
        set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    bool isSet() const { return set; }

private:
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
    bool set = false;
};

unsigned modeOf(const QString& path) {
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 0777;
}

QByteArray lineOneBytes(const QByteArray& bytes) {
    return bytes.left(bytes.indexOf("\r\n"));
}

QString failedSave(const ProgramFixture& program, const QString& reason) {
    return QStringLiteral("Could not save DEFAULT to %1: %2. Nothing on disk was changed.")
        .arg(QDir::toNativeSeparators(program.contactFile(1)), reason);
}

// What stands where the contact file should be.
enum class Unopenable { Folder, Unreadable, LinkToNothing };

} // namespace

Q_DECLARE_METATYPE(Unopenable)

class TestFileSafety : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(book::InitPasswordVerifier()); }

    void plainPasswordLeavesTheDiskAtOpening_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("the right answer rewrites line 1 to its verifier") << "sesame";
        QTest::newRow("a wrong answer leaves the file as it is") << "sesam";
    }
    void plainPasswordLeavesTheDiskAtOpening() {
        QFETCH(QString, answer);
        ProgramFixture program;
        program.writeContacts(1, {QStringLiteral("Ada")}, QStringLiteral("Sesame"));
        program.writeFile(program.path(QStringLiteral("Contact1.BAK")), "the version before");
        const QByteArray older = FileBytes(program.contactFile(1));
        program.services.queuePassword(answer);

        program.start();

        QVERIFY(program.services.messages.isEmpty());
        QVERIFY(!program.book.Changed);
        const QByteArray onDisk = FileBytes(program.contactFile(1));
        QCOMPARE(onDisk.mid(onDisk.indexOf("\r\n")), older.mid(older.indexOf("\r\n")));
        if (program.book.Authorized) {
            const QString line1 = *book::DecodeLine(lineOneBytes(onDisk));
            QVERIFY(book::IsPasswordVerifier(line1));
            QCOMPARE(line1, program.book.Password);
            QCOMPARE(modeOf(program.contactFile(1)), 0600u);
        } else {
            QCOMPARE(onDisk, older);
        }
        // The same version, so the backup of the one before stays.
        QCOMPARE(FileBytes(program.path(QStringLiteral("Contact1.BAK"))),
                 QByteArray("the version before"));
    }

    void plainPasswordThatCannotBeRewrittenIsTold() {
        ProgramFixture program;
        program.writeContacts(1, {QStringLiteral("Ada")}, QStringLiteral("Sesame"));
        const QByteArray older = FileBytes(program.contactFile(1));
        program.services.queuePassword(QStringLiteral("Sesame"));
        {
            // The verifier makes line 1 longer than the plain password.
            FileSizeLimit limit(rlim_t(older.size() + 10));
            QVERIFY(limit.isSet());
            program.start();
        }
        QCOMPARE(
            program.services.messages,
            QStringList{failedSave(program, "the file would be larger than the system allows")});
        QCOMPARE(FileBytes(program.contactFile(1)), older);

        // The next save carries the verifier.
        program.click(program.window->But_Save);
        const QString line1 = *book::DecodeLine(lineOneBytes(FileBytes(program.contactFile(1))));
        QVERIFY(book::IsPasswordVerifier(line1));
        QVERIFY(book::PasswordMatches(line1, QStringLiteral("sesame")));
    }

    void saveOverADamagedFile() {
        ProgramFixture program;
        program.writeFile(program.path(QStringLiteral("Contact1.BAK")),
                          ProgramFixture::contactFileBytes({QStringLiteral("Good")}));
        const QByteArray damaged = ProgramFixture::firstLines(
            ProgramFixture::contactFileBytes({QStringLiteral("Ada")}, QStringLiteral("Sesame")), 8);
        program.writeFile(program.contactFile(1), damaged);
        program.services.queuePassword(QStringLiteral("sesame"));
        Contacts& window = program.start();
        QCOMPARE(program.services.messages.size(), 1);

        program.click(window.But_Save);

        // The damaged copy holds what the file held, but not its plain password.
        const QString copy = program.path(QStringLiteral("Contact1 (damaged).CON"));
        const QByteArray copied = FileBytes(copy);
        QCOMPARE(copied.mid(copied.indexOf("\r\n")), damaged.mid(damaged.indexOf("\r\n")));
        QVERIFY(!copied.contains(book::EncodeLine(QStringLiteral("Sesame")).value()));
        QCOMPARE(modeOf(copy), 0600u);
        // The .BAK keeps the last good version, not the damaged file.
        QCOMPARE(program.services.messages.size(), 2); // the save's confirmation
        QCOMPARE(FileBytes(program.path(QStringLiteral("Contact1.BAK"))),
                 ProgramFixture::contactFileBytes({QStringLiteral("Good")}));
        QVERIFY(program.readContacts(1).read.ok);

        // A later save keeps the file it replaces, as always.
        const QByteArray saved = FileBytes(program.contactFile(1));
        program.click(window.But_Save);
        QCOMPARE(FileBytes(program.path(QStringLiteral("Contact1.BAK"))), saved);
    }

    void damagedFileWhoseCopyCannotBeMadeIsNotWrittenOver() {
        ProgramFixture program;
        // A long line 2 with a byte that no text holds: far larger than the file that would
        // replace it, so only the copy meets the limit.
        QByteArray damaged = "\r\n" + QByteArray(60000, 'x') + '\x03' + "\r\n";
        program.writeFile(program.contactFile(1), damaged);
        Contacts& window = program.start();
        QCOMPARE(program.services.messages.size(), 1);
        {
            FileSizeLimit limit(30000);
            QVERIFY(limit.isSet());
            program.click(window.But_Save);
        }
        QCOMPARE(program.services.messages.size(), 2);
        QVERIFY2(
            program.services.messages.last().startsWith(failedSave(program, {}).section(':', 0, 0)),
            qPrintable(program.services.messages.last()));
        QCOMPARE(FileBytes(program.contactFile(1)), damaged);
        QVERIFY(!QFileInfo::exists(program.path(QStringLiteral("Contact1 (damaged).CON"))));
    }

    void contactFileThatCannotBeOpened_data() {
        QTest::addColumn<Unopenable>("kind");
        QTest::addColumn<QString>("why"); // %1: the path the link leads to
        QTest::newRow("a folder of that name") << Unopenable::Folder << "a folder has that name";
        QTest::newRow("a file without read permission")
            << Unopenable::Unreadable << "permission was refused";
        QTest::newRow("a symbolic link whose target is gone names the target")
            << Unopenable::LinkToNothing << "it is a symbolic link to %1, which does not exist";
    }
    void contactFileThatCannotBeOpened() {
        QFETCH(Unopenable, kind);
        QFETCH(QString, why);
        if (kind == Unopenable::Unreadable && ::geteuid() == 0)
            QSKIP("root reads a file without read permission all the same");
        ProgramFixture program;
        const QString target = program.temporary.filePath(QStringLiteral("elsewhere/gone.con"));
        if (kind == Unopenable::Folder) {
            QVERIFY(QDir().mkpath(program.contactFile(1)));
        } else if (kind == Unopenable::Unreadable) {
            program.writeContacts(1, {QStringLiteral("Ada")});
            QVERIFY(QFile::setPermissions(program.contactFile(1), QFileDevice::WriteOwner));
        } else {
            QVERIFY(QDir().mkpath(program.dataFolder));
            QVERIFY(QFile::link(target, program.contactFile(1)));
            why = why.arg(QDir::toNativeSeparators(target));
        }
        Contacts& window = program.start();

        const QString path = QDir::toNativeSeparators(program.contactFile(1));
        QCOMPARE(program.services.messages,
                 QStringList{QStringLiteral("%1 cannot be opened: %2. The slot is open without "
                                            "contacts, and it cannot be saved until the file can "
                                            "be opened.")
                                 .arg(path, why)});
        program.typeRecord({QStringLiteral("Bob")});
        program.click(window.But_Update);
        program.click(window.But_Save);
        QCOMPARE(program.services.messages.last(),
                 failedSave(program, QStringLiteral("the file is there but cannot be opened "
                                                    "(%1), so it is not written over")
                                         .arg(why)));
        QVERIFY(program.book.Changed);
        QCOMPARE(QFileInfo(program.contactFile(1)).isDir(), kind == Unopenable::Folder);
        QCOMPARE(QFileInfo(program.contactFile(1)).isSymLink(), kind == Unopenable::LinkToNothing);
        QVERIFY(!QFileInfo::exists(target));
        if (kind == Unopenable::Unreadable) {
            QVERIFY(QFile::setPermissions(program.contactFile(1),
                                          QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            QCOMPARE(program.readContacts(1).table.ListedNames(), QStringList{"Ada"});
        }
        QVERIFY(!QFileInfo::exists(program.path(QStringLiteral("Contact1 (damaged).CON"))));
    }

    void readOnlyDataFolder() {
        if (::geteuid() == 0)
            QSKIP("root writes into a read-only folder all the same");
        ProgramFixture program;
        program.writeContacts(1, {QStringLiteral("Ada")});
        Contacts& window = program.start();
        QVERIFY(QFile::setPermissions(program.dataFolder,
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        program.typeRecord({QStringLiteral("Bob")});
        program.click(window.But_Update);
        program.click(window.But_Save);
        QVERIFY(QFile::setPermissions(program.dataFolder, QFileDevice::ReadOwner |
                                                              QFileDevice::WriteOwner |
                                                              QFileDevice::ExeOwner));
        QCOMPARE(program.services.messages,
                 QStringList{failedSave(program, QStringLiteral("permission was refused"))});
        QVERIFY(program.book.Changed);
        QCOMPARE(program.readContacts(1).table.ListedNames(), QStringList{"Ada"});
    }

    void dataFolderRemovedWhileRunning() {
        ProgramFixture program;
        program.writeContacts(1, {QStringLiteral("Ada")});
        Contacts& window = program.start();
        QVERIFY(QDir(program.dataFolder).removeRecursively());
        program.typeRecord({QStringLiteral("Bob")});
        program.click(window.But_Update);
        program.click(window.But_Save);
        QCOMPARE(program.services.messages.size(), 1); // the save's confirmation
        QVERIFY(!program.book.Changed);
        QCOMPARE(program.readContacts(1).table.ListedNames(), QStringList({"Ada", "Bob"}));
    }

    void leftoverOfAKilledSave_data() {
        QTest::addColumn<int>("age"); // seconds before the contact file; negative: after it
        QTest::newRow("an older one is removed without a word") << 60;
        QTest::newRow("a newer one is kept and the user told where") << -60;
    }
    void leftoverOfAKilledSave() {
        QFETCH(int, age);
        ProgramFixture program;
        program.writeContacts(1, {QStringLiteral("Ada"), QStringLiteral("Bob")});
        const QString leftover = program.path(QStringLiteral("Contact1.CON.qWeRtZ"));
        program.writeFile(leftover, ProgramFixture::contactFileBytes({QStringLiteral("Ada")}));
        QFile file(leftover);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-age),
                                 QFileDevice::FileModificationTime));
        file.close();

        program.start();

        QCOMPARE(QFileInfo::exists(leftover), age < 0);
        if (age < 0)
            QCOMPARE(program.services.messages,
                     QStringList{QStringLiteral("A save that was cut short left %1. It is newer "
                                                "than the contact file and may hold the last "
                                                "changes, so it is kept there.")
                                     .arg(QDir::toNativeSeparators(leftover))});
        else
            QVERIFY(program.services.messages.isEmpty());
        QCOMPARE(program.listedNames(), QStringList({"Ada", "Bob"}));
    }

    void settingsOutOfTheOrdinary_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<bool>("locked");
        const QPoint design = ui::twipsPoint(3480, 3660);
        const QPoint firstRun = ui::twipsPoint(1000, 500);
        QTest::newRow("huge edges fall back to the first-run place")
            << QByteArray("32212254705\r\n-32212254705e3\r\nContact1\r\n0\r\n") << firstRun
            << false;
        QTest::newRow("a file of two lines keeps the lock box ticked")
            << QByteArray("1500\r\n1200\r\n") << ui::twipsPoint(1500, 1200) << true;
        QTest::newRow("an empty file keeps the design position and the lock box ticked")
            << QByteArray() << design << true;
        QTest::newRow("a file of one line keeps the design top")
            << QByteArray("1500\r\n") << QPoint(ui::twipsPoint(1500, 0).x(), design.y()) << true;
    }
    void settingsOutOfTheOrdinary() {
        QFETCH(QByteArray, contents);
        QFETCH(QPoint, position);
        QFETCH(bool, locked);
        ProgramFixture program;
        program.writeFile(program.settingsFile(), contents);
        Contacts& window = program.start();
        QCOMPARE(window.pos(), position);
        QCOMPARE(window.Check_Locked->isChecked(), locked);
        QCOMPARE(program.book.FileBase, QStringLiteral("Contact1"));
        QCOMPARE(program.book.CurrentSlot, qint16(1));
    }
};

QTEST_MAIN(TestFileSafety)
#include "test_file_safety.moc"
