#include "app/single_instance.h"

#include "book/data_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <unistd.h>

namespace app {

namespace {

constexpr int ConnectTimeoutMs = 2000;

// A socket in a folder that only this user may enter is for this user alone already. Qt's
// user-only option builds the socket in a folder of its own and renames it into place, which
// costs most of the listening at start.
bool inPrivateFolder(const QString& serverName) {
    const QFileInfo folder(QFileInfo(serverName).absolutePath());
    if (!QFileInfo(serverName).isAbsolute() || !folder.isDir() || folder.ownerId() != ::getuid())
        return false;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    return !(folder.permissions() & others);
}

} // namespace

SingleInstance::SingleInstance(const QString& dataFolder, const QString& serverName)
    : lock(book::LockFilePath(dataFolder)), serverName(serverName) {
    if (!inPrivateFolder(serverName))
        server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            socket->disconnectFromServer();
            socket->deleteLater();
            emit activationRequested();
        }
    });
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
    // A folder where no lock can be made runs without one.
    if (lock.take() != RunLock::Outcome::HeldByAnother) {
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
