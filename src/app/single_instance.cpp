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

} // namespace

SingleInstance::SingleInstance(const QString& dataFolder, const QString& serverName)
    : lock(book::LockFilePath(dataFolder)), serverName(serverName) {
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
