#include "app/single_instance.h"

#include "book/data_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace app {

namespace {

constexpr int ConnectTimeoutMs = 2000;

// QLockFile holds an flock on its file while its process lives: a file we can lock is held
// by no one, whatever it says (or fails to say) inside.
bool heldByNoOne(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

// A lock that no live Dexmoor holds: left by a crash, empty, garbled, a folder of that name, or
// naming a process number that another program has since been given.
bool clearStaleLock(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        return QDir().rmdir(path) || QFile::rename(path, book::DamagedCopyPath(path));
    return heldByNoOne(path) && QFile::remove(path);
}

} // namespace

SingleInstance::SingleInstance(const QString& dataFolder, const QString& serverName)
    : lockPath(book::LockFilePath(dataFolder)), lock(lockPath), serverName(serverName) {
    // Stale only when the run that took it is gone, never because of its age.
    lock.setStaleLockTime(0);
    server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            socket->disconnectFromServer();
            socket->deleteLater();
            emit activationRequested();
        }
    });
}

bool SingleInstance::takeLock() {
    if (lock.tryLock(0) || lock.error() != QLockFile::LockFailedError)
        return true;
    // Qt takes over the lock of a process that is gone, but not one it cannot read.
    return clearStaleLock(lockPath) &&
           (lock.tryLock(0) || lock.error() != QLockFile::LockFailedError);
}

void SingleInstance::listen() {
    if (server.listen(serverName))
        return;
    // Left by a run that crashed: the lock says no other copy is using it.
    if (server.serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(serverName);
        server.listen(serverName);
    }
}

SingleInstance::Claim SingleInstance::claim() {
    if (takeLock()) {
        listen();
        return Claim::First;
    }
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (socket.waitForConnected(ConnectTimeoutMs))
        socket.waitForDisconnected(ConnectTimeoutMs);
    return Claim::AlreadyRunning;
}

QString ServerName(const QString& dataFolder) {
    const QByteArray folder = QFile::encodeName(QFileInfo(dataFolder).absoluteFilePath());
    const QString name =
        QStringLiteral("dexmoor-%1-%2")
            .arg(::getuid())
            .arg(QString::fromLatin1(
                QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16)));
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return QDir(runtime).filePath(name);
    return name;
}

} // namespace app
