// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the command line, run as a user or a mail program runs them: what each
// prints, where, and the exit code it ends with, without a window and with one open (then a
// changing command goes through the window). A slot's password is asked on the terminal.

#include "app/single_instance.h"
#include "book/contact_file.h"
#include "book/data_folder.h"
#include "book/password_verifier.h"
#include "book/settings_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QByteArray Cards = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ada Lovelace\r\nTEL:555 0101\r\n"
                         "END:VCARD\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nFN:Fay\r\nEND:VCARD\r\n";

struct Contact {
    QString name;
    QString internet;
};

// The data folder of one run: six slots, one with a password, two of the same name.
class Folder {
public:
    QTemporaryDir home;
    QString data = home.filePath(QStringLiteral("data/Dexmoor"));
    QString runtime = home.filePath(QStringLiteral("runtime"));

    Folder() {
        QDir().mkpath(data);
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        book::SettingsRecord settings = book::DefaultSettings();
        settings.SlotNames = {"HOME", "3", "THIRD", "LOCKED", "WORK", "WORK"};
        settings.CurrentSlot = 1;
        settings.FileBase = book::SlotFileBase(1);
        book::WriteSettings(book::SettingsFilePath(data), settings);
        write(1, {{"Ada Lovelace", "ada@example.org"}, {"Bert", ""}});
        write(2, {{"Cleo Cat", "cleo@cat.test"}});
        write(3, {{"Dora", "dora@example.org"}});
        write(4, {{"Eve Secret", "eve@example.org"}}, *book::MakePasswordVerifier("secret"));
        QList<Contact> full;
        for (int record = 1; record <= book::RecordCount; ++record)
            full.append({QStringLiteral("Member %1").arg(record), QString()});
        write(6, full);
        QFile cards(home.filePath(QStringLiteral("cards.vcf")));
        cards.open(QIODevice::WriteOnly);
        cards.write(Cards);
        // More cards without any name than a plan lists.
        QFile nameless(home.filePath(QStringLiteral("nameless.vcf")));
        nameless.open(QIODevice::WriteOnly);
        for (int card = 0; card < book::RecordCount + 2; ++card)
            nameless.write("BEGIN:VCARD\r\nVERSION:3.0\r\nTEL:555 0199\r\nEND:VCARD\r\n");
    }

    void write(int slot, const QList<Contact>& contacts, const QString& password = {}) {
        book::ContactTable table;
        for (int record = 1; record <= contacts.size(); ++record) {
            table.setField(record, book::Name, contacts[record - 1].name);
            table.setField(record, book::Internet, contacts[record - 1].internet);
        }
        book::WriteContactFile(contactFile(slot), password, table);
    }

    QString contactFile(int slot) const {
        return book::ContactFilePath(data, book::SlotFileBase(slot));
    }

    QStringList namesOnDisk(int slot) const {
        book::ContactTable table;
        book::ReadContactFile(contactFile(slot), table, [](const QString&) {});
        QStringList names = table.ListedNames();
        book::SortForNameList(names);
        return names;
    }

    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }

    // The window, on the offscreen platform, once it listens for requests.
    bool startWindow(QProcess& window) const {
        window.setProcessEnvironment(environment());
        window.start(QStringLiteral(DEXMOOR_PROGRAM), QStringList());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        const QString socket = app::ServerName(data);
        for (int waited = 0; waited < 300 && !QFileInfo::exists(socket); ++waited)
            QTest::qWait(50);
        return QFileInfo::exists(socket);
    }
};

// The program run on a terminal of its own (a pseudo-terminal), as a user at a shell runs it.
struct OnTerminal {
    int terminal = -1;
    pid_t child = -1;

    OnTerminal(const Folder& folder, const QList<QByteArray>& arguments) {
        QList<QByteArray> variables;
        for (const QString& variable : folder.environment().toStringList())
            variables.append(variable.toLocal8Bit());
        QList<char*> envp;
        for (QByteArray& variable : variables)
            envp.append(variable.data());
        envp.append(nullptr);
        QByteArray program = DEXMOOR_PROGRAM;
        QList<QByteArray> words = arguments;
        QList<char*> argv{program.data()};
        for (QByteArray& word : words)
            argv.append(word.data());
        argv.append(nullptr);
        const QByteArray home = QFile::encodeName(folder.home.path());
        child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
        if (child == 0) {
            if (::chdir(home.constData()) == 0)
                ::execve(program.constData(), argv.data(), envp.data());
            ::_exit(127);
        }
    }
    ~OnTerminal() {
        if (child > 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        if (terminal >= 0)
            ::close(terminal);
    }

    // What the terminal shows until `end`, or until the program has ended.
    QByteArray readUntil(const QByteArray& end) const {
        QByteArray shown;
        for (int rounds = 0; rounds < 600 && !shown.contains(end); ++rounds) {
            pollfd waiting{terminal, POLLIN, 0};
            if (::poll(&waiting, 1, 100) <= 0)
                continue;
            char chunk[512];
            const ssize_t got = ::read(terminal, chunk, sizeof chunk);
            if (got <= 0)
                break;
            shown.append(chunk, got);
        }
        return shown;
    }
    bool type(const QByteArray& keys) const {
        return ::write(terminal, keys.constData(), size_t(keys.size())) == keys.size();
    }
    int exitCode() {
        int status = -1;
        const bool ended = ::waitpid(child, &status, 0) == child;
        child = -1;
        return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

QString withHome(QString text, const Folder& folder) {
    return text.replace(QStringLiteral("%HOME%"), folder.home.path());
}

} // namespace

class TestCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(book::InitPasswordVerifier()); }

    void commandAnswers_data();
    void commandAnswers();
    void passwordIsAskedOnTheTerminalWithoutEcho_data();
    void passwordIsAskedOnTheTerminalWithoutEcho();
    void changingCommandGoesThroughTheWindow();
    void windowStartedDuringACommandWaitsForIt();
};

// The window read the slot names when it started; a command that it runs names the slots as it
// has them, not as the settings file says since.
void TestCommands::changingCommandGoesThroughTheWindow() {
    Folder folder;
    QProcess running;
    QVERIFY(folder.startWindow(running));
    const auto run = [&folder](const QStringList& arguments) {
        QProcess command;
        command.setProcessEnvironment(folder.environment());
        command.setWorkingDirectory(folder.home.path());
        command.start(QStringLiteral(DEXMOOR_PROGRAM), arguments);
        command.waitForFinished(60000);
        return command.exitCode();
    };
    // A second start is answered once the window has read its settings: only then are they
    // changed behind it. (Its listener is there a little before.)
    run({});
    book::SettingsRecord renamed = book::ReadSettings(book::SettingsFilePath(folder.data)).record;
    renamed.SlotNames[2] = QStringLiteral("RENAMED");
    QVERIFY(book::WriteSettings(book::SettingsFilePath(folder.data), renamed));

    QCOMPARE(run({"--import", "renamed", "cards.vcf"}), 2);
    QCOMPARE(run({"--import", "third", "cards.vcf"}), 0);
    running.kill();
    running.waitForFinished();
    QCOMPARE(folder.namesOnDisk(3), (QStringList{"Ada Lovelace", "Dora", "Fay"}));
}

void TestCommands::commandAnswers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // %HOME%: the run's folder
    QTest::addColumn<bool>("outputStartsOnly");
    QTest::addColumn<QString>("errors");
    QTest::addColumn<int>("slotAfter"); // 0: no slot to look at
    QTest::addColumn<QStringList>("namesAfter");
    QTest::addColumn<QString>("fileAfter"); // in the run's folder; empty: none
    QTest::addColumn<QByteArray>("fileStart");
    QTest::addColumn<bool>("window");

    struct Row {
        const char* name;
        QStringList arguments;
        int exitCode;
        QString output;
        QString errors;
        int slotAfter = 0;
        QStringList namesAfter = {};
        bool outputStartsOnly = false;
        QString fileAfter = {};
        QByteArray fileStart = {};
    };
    const QString locked = QStringLiteral("dexmoor: LOCKED has a password and was not searched.\n");
    const Row rows[] = {
        {"--list names a slot's contacts in the list's order",
         {"--list", "home"},
         0,
         "Ada Lovelace\nBert\n",
         ""},
        {"a slot is named by its number before its name", {"--list", "3"}, 0, "Dora\n", ""},
        {"a slot's name is compared without letter case", {"--list", "Third"}, 0, "Dora\n", ""},
        {"a name that two slots carry is wrong use",
         {"--list", "work"},
         2,
         "",
         "dexmoor: The slots 5, 6 are all named \"work\": name one by its number.\n"},
        {"a name no slot carries is wrong use",
         {"--list", "garden"},
         2,
         "",
         "dexmoor: No slot is named \"garden\": name a slot by its number (1 to 6) or by its "
         "name.\n"},
        {"an empty slot lists nothing and ends with 1", {"--list", "5"}, 1, "", ""},
        {"a slot with a password is refused without a terminal",
         {"--list", "locked"},
         1,
         "",
         "dexmoor: Password of LOCKED is needed: it is asked at a terminal, and there is none "
         "here. Nothing was done.\n"},
        {"--query finds an address by name, past a slot with a password",
         {"--query", "ada"},
         0,
         "Dexmoor: 1 found for \"ada\"\nada@example.org\tAda Lovelace\tHOME\n",
         locked},
        {"--query finds an address by the address",
         {"--query", "CAT.TEST"},
         0,
         "Dexmoor: 1 found for \"CAT.TEST\"\ncleo@cat.test\tCleo Cat\t3\n",
         locked},
        {"--format=plain leaves the first line out",
         {"--query", "dora", "--format=plain"},
         0,
         "dora@example.org\tDora\tTHIRD\n",
         locked},
        {"--query that finds nothing ends with 1",
         {"--query", "nobody"},
         1,
         "Dexmoor: 0 found for \"nobody\"\n",
         locked},
        {"--export to - writes vCard to the standard output",
         {"--export", "3", "-"},
         0,
         "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:",
         "",
         0,
         {},
         true},
        {"--export to a .csv file writes CSV",
         {"--export", "3", "out.csv"},
         0,
         "Exported 1 contact of THIRD to %HOME%/out.csv.\n",
         "",
         0,
         {},
         false,
         "out.csv",
         "\xEF\xBB\xBFName,Contact,"},
        {"--export of an empty slot writes nothing",
         {"--export", "5", "out.vcf"},
         1,
         "",
         "dexmoor: WORK holds no contacts to export.\n"},
        {"--import adds new contacts and completes existing ones",
         {"--import", "home", "cards.vcf"},
         0,
         "Imported into HOME: 1 new, 1 completed.\n",
         "",
         1,
         {"Ada Lovelace", "Bert", "Fay"}},
        {"--import into another slot than the open one",
         {"--import", "third", "cards.vcf"},
         0,
         "Imported into THIRD: 2 new, 0 completed.\n",
         "",
         3,
         {"Ada Lovelace", "Dora", "Fay"}},
        {"--dry-run prints the plan and changes nothing",
         {"--import", "1", "cards.vcf", "--dry-run"},
         0,
         "completes\t1\tAda Lovelace\nnew\t3\tFay\n",
         "",
         1,
         {"Ada Lovelace", "Bert"}},
        {"--import of a file that is not there",
         {"--import", "1", "missing.vcf"},
         1,
         "",
         "dexmoor: %HOME%/missing.vcf could not be imported: No such file or directory. Nothing "
         "was changed.\n",
         1,
         {"Ada Lovelace", "Bert"}},
        {"--sync of a slot that is not linked",
         {"--sync", "home"},
         1,
         "",
         "dexmoor: HOME is not linked to an address book: link it in the window first.\n"},
        {"--sync-all without a linked slot ends with 1",
         {"--sync-all"},
         1,
         "",
         "dexmoor: No slot is linked to an address book.\n"},
        {"two commands at once are wrong use",
         {"--list", "1", "--query", "ada"},
         2,
         "",
         "dexmoor: give one command at a time\nTry \"dexmoor --help\".\n"},
        {"--dry-run says on standard error what it does not list",
         {"--import", "6", "cards.vcf", "--dry-run"},
         1,
         "",
         "dexmoor: Not listed: 2 that would not fit, the slot being full.\n"},
        {"--dry-run counts the contacts without a name it does not list",
         {"--import", "5", "nameless.vcf", "--dry-run"},
         1,
         "no-name\t0\t\n",
         "dexmoor: Not listed: 2 more without a name.\n",
         0,
         {},
         true},
        {"--dry-run without --import is wrong use",
         {"--list", "1", "--dry-run"},
         2,
         "",
         "dexmoor: --dry-run goes with --import\nTry \"dexmoor --help\".\n"},
        {"--export without its file is wrong use",
         {"--export", "1"},
         2,
         "",
         "dexmoor: name one file after the slot\nTry \"dexmoor --help\".\n"},
    };
    for (const bool window : {false, true}) {
        for (const Row& row : rows) {
            const QByteArray name =
                QByteArray(row.name) + (window ? ", the window open" : ", no window");
            QTest::newRow(name.constData())
                << row.arguments << row.exitCode << row.output << row.outputStartsOnly << row.errors
                << row.slotAfter << row.namesAfter << row.fileAfter << row.fileStart << window;
        }
    }
}

void TestCommands::commandAnswers() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(bool, outputStartsOnly);
    QFETCH(QString, errors);
    QFETCH(int, slotAfter);
    QFETCH(QStringList, namesAfter);
    QFETCH(QString, fileAfter);
    QFETCH(QByteArray, fileStart);
    QFETCH(bool, window);

    Folder folder;
    QProcess running;
    if (window)
        QVERIFY(folder.startWindow(running));

    QProcess command;
    command.setProcessEnvironment(folder.environment());
    command.setWorkingDirectory(folder.home.path());
    // No terminal: the standard input is closed, and the process has no controlling one.
    command.setChildProcessModifier([] { ::setsid(); });
    command.start(QStringLiteral(DEXMOOR_PROGRAM), arguments);
    command.closeWriteChannel();
    QVERIFY(command.waitForFinished(60000));
    const QString standardOutput = QString::fromUtf8(command.readAllStandardOutput());
    const QString standardError = QString::fromUtf8(command.readAllStandardError());
    if (window) {
        running.kill();
        running.waitForFinished();
    }

    QCOMPARE(command.exitStatus(), QProcess::NormalExit);
    QCOMPARE(standardError, withHome(errors, folder));
    if (outputStartsOnly)
        QVERIFY2(standardOutput.startsWith(output), qPrintable(standardOutput));
    else
        QCOMPARE(standardOutput, withHome(output, folder));
    QCOMPARE(command.exitCode(), exitCode);
    if (slotAfter > 0)
        QCOMPARE(folder.namesOnDisk(slotAfter), namesAfter);
    if (!fileAfter.isEmpty()) {
        QFile written(folder.home.filePath(fileAfter));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().startsWith(fileStart));
    }
    if (exitCode != 0 && arguments.constFirst() == QLatin1String("--export"))
        QVERIFY(!QFileInfo::exists(folder.home.filePath(arguments.constLast())));
}

void TestCommands::passwordIsAskedOnTheTerminalWithoutEcho_data() {
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("after"); // what the terminal shows after the prompt
    QTest::newRow("the right password, in other letter case, lists the slot")
        << QByteArray("SeCrEt") << 0 << QByteArray("\r\nEve Secret\r\n");
    QTest::newRow("a wrong password is refused")
        << QByteArray("guess") << 1
        << QByteArray("\r\ndexmoor: That is not the password of LOCKED.\r\n");
}

void TestCommands::passwordIsAskedOnTheTerminalWithoutEcho() {
    QFETCH(QByteArray, typed);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, after);
    Folder folder;
    OnTerminal command(folder, {"--list", "locked"});
    QVERIFY(command.child > 0);
    QCOMPARE(command.readUntil("Password of LOCKED: "), QByteArray("Password of LOCKED: "));
    QVERIFY(command.type(typed + '\n'));
    const QByteArray shown = command.readUntil("\n\n"); // on until the program has ended
    QCOMPARE(command.exitCode(), exitCode);
    QCOMPARE(shown, after);
    QVERIFY(!shown.contains(typed));
}

// An import into a slot with a password holds the lock while it waits for the password; a
// window started then waits for it, and starts once the import has ended.
void TestCommands::windowStartedDuringACommandWaitsForIt() {
    Folder folder;
    OnTerminal command(folder, {"--import", "locked", "cards.vcf"});
    QVERIFY(command.child > 0);
    QCOMPARE(command.readUntil("Password of LOCKED: "), QByteArray("Password of LOCKED: "));
    QProcess window;
    window.setProcessEnvironment(folder.environment());
    window.start(QStringLiteral(DEXMOOR_PROGRAM), QStringList());
    QVERIFY(window.waitForStarted());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.runtime));
    const QString socket = app::ServerName(folder.data);
    QTest::qWait(1000);
    QCOMPARE(window.state(), QProcess::Running);
    QVERIFY(command.type("secret\n"));
    command.readUntil("\n\n");
    QCOMPARE(command.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 15000);
    QCOMPARE(window.state(), QProcess::Running);
    window.kill();
    window.waitForFinished();
    QCOMPARE(folder.namesOnDisk(4), (QStringList{"Ada Lovelace", "Eve Secret", "Fay"}));
}

QTEST_MAIN(TestCommands)
#include "test_commands.moc"
