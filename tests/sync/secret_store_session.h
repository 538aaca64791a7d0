// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusConnectionInterface>
#include <signal.h>

// A secret store of the test's own: a private D-Bus session with gnome-keyring-daemon in it,
// unlocked with a password piped in (without it the store has no login collection), its files
// in a temporary home. start() points this process's session bus at it, so it must run before
// anything uses the session bus. stop() ends the keyring, then the bus; the destructor too.
class SecretStoreSession {
public:
    ~SecretStoreSession() { stop(); }

    bool start() {
        if (!home.isValid()) {
            return false;
        }
        QDir(home.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                           home.filePath(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        bus.setProcessEnvironment(environment);
        bus.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"),
                   QStringLiteral("--print-address=1")});
        if (!bus.waitForStarted(10000)) {
            return false;
        }
        while (!bus.canReadLine() && bus.waitForReadyRead(10000)) {
        }
        const QByteArray address = bus.readLine().trimmed();
        if (address.isEmpty()) {
            return false;
        }
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(address));
        QProcess keyring;
        keyring.setProcessEnvironment(environment);
        keyring.start(QStringLiteral("gnome-keyring-daemon"),
                      {QStringLiteral("--unlock"), QStringLiteral("--components=secrets"),
                       QStringLiteral("--daemonize")});
        if (!keyring.waitForStarted(10000)) {
            return false;
        }
        keyring.write("test-store-password\n");
        keyring.closeWriteChannel();
        return keyring.waitForFinished(20000) && keyring.exitCode() == 0;
    }

    // The store answers once it holds its name on the bus.
    static bool storeAnswers() {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("org.freedesktop.secrets"));
    }

    void stop() {
        if (bus.state() == QProcess::NotRunning) {
            return;
        }
        // The keyring daemonized itself: it is found by the name it holds, and ended first.
        const auto pid = QDBusConnection::sessionBus().interface()->servicePid(
            QStringLiteral("org.freedesktop.secrets"));
        if (pid.isValid() && pid.value() > 0) {
            ::kill(static_cast<pid_t>(pid.value()), SIGTERM);
        }
        bus.terminate();
        if (!bus.waitForFinished(10000)) {
            bus.kill();
            bus.waitForFinished(5000);
        }
    }

private:
    QTemporaryDir home;
    QProcess bus;
};
