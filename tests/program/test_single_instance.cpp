// SPDX-License-Identifier: GPL-3.0-or-later
// One running Dexmoor a data folder: a second start is turned away and brings the running
// window forward; a lock that no live Dexmoor holds is taken over; the running copy's socket
// answers this user's well-formed requests only.

#include "app/request_socket.h"
#include "app/run_lock.h"
#include "app/single_instance.h"
#include "book/data_folder.h"
#include "common/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using app::SingleInstance;

namespace {

// A socket file as a crashed run leaves it: bound, then closed without being removed.
bool leaveDeadSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound && QFileInfo::exists(path);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void secondStartBringsTheRunningOneForward() {
        QTemporaryDir folder;
        const QString serverName = folder.filePath(QStringLiteral("runtime/dexmoor"));
        QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("runtime"))));
        QVERIFY(leaveDeadSocket(serverName));
        const QString dataFolder = folder.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(dataFolder));

        SingleInstance running(dataFolder, serverName);
        QCOMPARE(running.claim(), SingleInstance::Claim::First);
        QSignalSpy asked(&running, &SingleInstance::activationRequested);

        // The second start waits for the running one, which answers from its event loop.
        SingleInstance::Claim second = SingleInstance::Claim::First;
        std::optional<app::InstanceAnswer> answer;
        std::thread start([&] {
            SingleInstance secondStart(dataFolder, serverName);
            second = secondStart.claim();
            answer = secondStart.requestActivation();
        });
        QTRY_COMPARE(asked.count(), 1);
        start.join();
        QCOMPARE(second, SingleInstance::Claim::AlreadyRunning);
        QVERIFY(answer && answer->done);
    }

    void commandHoldingTheLockTurnsAStartAway() {
        QTemporaryDir folder;
        const QString serverName = folder.filePath(QStringLiteral("server"));
        SingleInstance command(folder.path(), serverName);
        QCOMPARE(command.claim(), SingleInstance::Claim::First);
        command.refuseAll(QStringLiteral("A command is changing the files."));
        QSignalSpy asked(&command, &SingleInstance::activationRequested);

        std::optional<app::InstanceAnswer> answer;
        std::thread start([&] {
            SingleInstance window(folder.path(), serverName);
            if (window.claim() == SingleInstance::Claim::AlreadyRunning)
                answer = window.requestActivation();
        });
        QTRY_VERIFY(start.joinable() && (answer.has_value() || asked.count() > 0));
        start.join();
        QVERIFY(answer);
        QCOMPARE(answer->done, false);
        QCOMPARE(answer->reason, QStringLiteral("A command is changing the files."));
        QCOMPARE(asked.count(), 0);
    }

    void malformedRequestIsRefused_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("answered"); // refused with a reason, else closed unanswered
        const auto framed = [](const QByteArray& body) { return app::Framed(body); };
        QTest::newRow("a request that is not JSON") << framed("open sesame") << true;
        QTest::newRow("a request of an unknown kind")
            << framed(R"({"kind":"format-disk","paths":[],"arguments":[]})") << true;
        QTest::newRow("a request naming a relative path")
            << framed(R"({"kind":"open-files","paths":["cards.vcf"],"arguments":[]})") << true;
        QTest::newRow("a request with a number among its arguments")
            << framed(R"({"kind":"command","paths":[],"arguments":[7]})") << true;
        QByteArray tooLong(4, '\0');
        qToBigEndian(quint32(app::MaxMessageBytes + 1), tooLong.data());
        QTest::newRow("a request longer than a message may be") << tooLong + "{}" << true;
        QTest::newRow("a request cut short before its end")
            << framed(R"({"kind":"activate"})").left(10) << false;
    }
    void malformedRequestIsRefused() {
        QFETCH(QByteArray, message);
        QFETCH(bool, answered);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("socket"));
        app::RequestListener listener(path);
        int handled = 0;
        listener.setHandler(
            [&handled](const app::InstanceRequest&, const app::RequestListener::Reply& reply) {
                ++handled;
                reply({});
            });
        QVERIFY(listener.listen());

        QByteArray received;
        bool closed = false;
        std::thread peer([&] {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray name = QFile::encodeName(path);
            std::copy(name.begin(), name.end(), address.sun_path);
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                (void)!::write(fd, message.constData(), size_t(message.size()));
                char chunk[4096];
                ssize_t got = 0;
                while ((got = ::read(fd, chunk, sizeof chunk)) > 0)
                    received.append(chunk, got);
                closed = got == 0;
            }
            ::close(fd);
        });
        // The listener answers from the event loop; a request cut short is closed after a while.
        QTRY_VERIFY_WITH_TIMEOUT(closed, 10000);
        peer.join();
        QCOMPARE(handled, 0);
        if (answered) {
            const std::optional<app::InstanceAnswer> answer = app::DecodeAnswer(received.mid(4));
            QVERIFY2(answer, received.constData());
            QCOMPARE(answer->done, false);
            QCOMPARE(answer->reason, QStringLiteral("The request was not understood."));
        } else {
            QVERIFY(received.isEmpty());
        }
    }

    void anotherUsersRequestIsNeverRead() {
        if (::geteuid() != 0)
            QSKIP("taking another user's uid needs the superuser");
        QTemporaryDir folder;
        QVERIFY(QFile::setPermissions(folder.path(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner | QFileDevice::ExeOther));
        const QString path = folder.filePath(QStringLiteral("socket"));
        app::RequestListener listener(path);
        int handled = 0;
        listener.setHandler(
            [&handled](const app::InstanceRequest&, const app::RequestListener::Reply& reply) {
                ++handled;
                app::InstanceAnswer done;
                done.done = true;
                reply(done);
            });
        QVERIFY(listener.listen());
        // Opened to everyone, so that only the uid check stands in the way.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0666) == 0);

        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(3);
            // The request of a start that the running copy would obey from its own user.
            const std::optional<app::InstanceAnswer> answer =
                app::SendRequest(path, app::InstanceRequest{}, 5000);
            ::_exit(answer ? 1 : 0);
        }
        QVERIFY(child > 0);
        int status = -1;
        bool ended = false;
        QTRY_VERIFY_WITH_TIMEOUT(ended || (ended = ::waitpid(child, &status, WNOHANG) == child),
                                 10000);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(handled, 0);

        // The same request from this user is answered.
        std::optional<app::InstanceAnswer> own;
        std::thread peer([&] { own = app::SendRequest(path, app::InstanceRequest{}, 5000); });
        QTRY_VERIFY(handled == 1);
        peer.join();
        QVERIFY(own && own->done);
    }

    void staleLockIsTakenOver_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("kind"); // file, folder, full folder, link
        QTest::newRow("an empty lock file") << QByteArray() << "file";
        QTest::newRow("a lock file of garbage") << QByteArray("\x01\x02 no process") << "file";
        QTest::newRow("a lock of a process that is gone")
            << QByteArray("2147483646\nDexmoor\n") + QSysInfo::machineHostName().toUtf8() + "\n"
            << "file";
        QTest::newRow("a lock naming a running program that is not Dexmoor")
            << QByteArray::number(::getppid()) + "\nDexmoor\n" +
                   QSysInfo::machineHostName().toUtf8() + "\n"
            << "file";
        QTest::newRow("an empty folder of that name") << QByteArray() << "folder";
        QTest::newRow("a folder of that name holding a file") << QByteArray() << "full folder";
        QTest::newRow("a link to a file of the user's") << QByteArray("the user's own") << "link";
    }
    void staleLockIsTakenOver() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString lockPath = book::LockFilePath(folder.path());
        const QString linkTarget = folder.filePath(QStringLiteral("own.txt"));
        if (kind == "file") {
            writeFile(lockPath, contents);
        } else if (kind == "link") {
            writeFile(linkTarget, contents);
            QVERIFY(QFile::link(linkTarget, lockPath));
        } else {
            QVERIFY(QDir().mkpath(lockPath));
            if (kind == "full folder")
                writeFile(QDir(lockPath).filePath(QStringLiteral("note.txt")), "kept");
        }

        SingleInstance instance(folder.path(), folder.filePath(QStringLiteral("server")));
        QCOMPARE(instance.claim(), SingleInstance::Claim::First);

        QVERIFY(QFileInfo(lockPath).isFile());
        QVERIFY(QFile(lockPath).open(QIODevice::ReadOnly));
        QCOMPARE(QFile(lockPath).size() > 0, true);
        if (kind == "full folder") // moved aside, not deleted
            QCOMPARE(
                QFile(folder.filePath(QStringLiteral("Dexmoor (damaged).lock/note.txt"))).exists(),
                true);
        if (kind == "link") // the link is replaced, what it led to is left alone
            QCOMPARE(FileBytes(linkTarget), contents);
    }

    void lockOfAKilledRunIsTakenOver() {
        QTemporaryDir folder;
        const QString lockPath = book::LockFilePath(folder.path());
        int toParent[2];
        QVERIFY(::pipe(toParent) == 0);
        const pid_t child = ::fork();
        if (child == 0) {
            app::RunLock held(lockPath);
            const char taken = held.take() == app::RunLock::Outcome::Taken ? 't' : 'n';
            (void)!::write(toParent[1], &taken, 1);
            ::pause();
            ::_exit(0);
        }
        QVERIFY(child > 0);
        ::close(toParent[1]);
        char taken = 0;
        const bool told = ::read(toParent[0], &taken, 1) == 1;
        ::close(toParent[0]);
        {
            SingleInstance whileItRuns(folder.path(), folder.filePath(QStringLiteral("server")));
            const SingleInstance::Claim claimed = whileItRuns.claim();
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            QCOMPARE(taken, 't');
            QVERIFY(told);
            QCOMPARE(claimed, SingleInstance::Claim::AlreadyRunning);
        }
        QVERIFY2(QFileInfo(lockPath).isFile(), "a killed run cannot remove its lock file");

        SingleInstance instance(folder.path(), folder.filePath(QStringLiteral("server")));
        QCOMPARE(instance.claim(), SingleInstance::Claim::First);
    }

    void liveLockIsRespectedWhateverItSays_data() {
        QTest::addColumn<bool>("heldByEarlierDexmoor");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("held by a running Dexmoor") << false << false;
        QTest::newRow("held by an earlier Dexmoor, through Qt's lock file") << true << false;
        QTest::newRow("held by a running Dexmoor in a file we may only read") << false << true;
    }
    void liveLockIsRespectedWhateverItSays() {
        QFETCH(bool, heldByEarlierDexmoor);
        QFETCH(bool, readOnly);
        QTemporaryDir folder;
        const QString lockPath = book::LockFilePath(folder.path());
        app::RunLock held(lockPath);
        QLockFile heldByQt(lockPath);
        if (heldByEarlierDexmoor)
            QVERIFY(heldByQt.tryLock(0));
        else
            QCOMPARE(held.take(), app::RunLock::Outcome::Taken);
        writeFile(lockPath, "garbled while its Dexmoor runs");
        if (readOnly) {
            if (::geteuid() == 0)
                QSKIP("the superuser may write any file");
            QVERIFY(QFile::setPermissions(lockPath, QFileDevice::ReadOwner));
        }

        SingleInstance instance(folder.path(), folder.filePath(QStringLiteral("server")));
        QCOMPARE(instance.claim(), SingleInstance::Claim::AlreadyRunning);
        QCOMPARE(QFile(lockPath).exists(), true);
    }

    void runThatEndsLeavesTheLockToTheNext() {
        QTemporaryDir folder;
        const QString lockPath = book::LockFilePath(folder.path());
        {
            SingleInstance first(folder.path(), folder.filePath(QStringLiteral("server")));
            QCOMPARE(first.claim(), SingleInstance::Claim::First);
            QCOMPARE(FileBytes(lockPath).split('\n').value(0), QByteArray::number(::getpid()));
        }
        QCOMPARE(QFileInfo::exists(lockPath), false);
        SingleInstance next(folder.path(), folder.filePath(QStringLiteral("server")));
        QCOMPARE(next.claim(), SingleInstance::Claim::First);
    }

    void serverNameIsPerUserAndFolderAndOutsideTheDataFolder() {
        QTemporaryDir runtime;
        const QByteArray before = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        const QString name = app::ServerName(QStringLiteral("/media/stick/Dexmoor"));
        const QString other = app::ServerName(QStringLiteral("/home/ada/.local/share/Dexmoor"));
        qunsetenv("XDG_RUNTIME_DIR");
        const QString withoutRuntime = app::ServerName(QStringLiteral("/media/stick/Dexmoor"));
        if (before.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", before);

        QCOMPARE(QFileInfo(name).absolutePath(), runtime.path());
        QVERIFY2(QFileInfo(name).fileName().contains(QString::number(::getuid())),
                 qPrintable(name));
        QVERIFY(name != other);
        // Without a runtime folder: the same name in the temporary folder.
        QCOMPARE(withoutRuntime, QDir(QDir::tempPath()).filePath(QFileInfo(name).fileName()));
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
