// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/single_instance.h"

#include "book/data_folder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace app {

namespace {

constexpr int ActivationTimeoutMs = 2000;

} // namespace

SingleInstance::SingleInstance(const QString& dataFolder, const QString& serverName)
    : lock(book::LockFilePath(dataFolder)), serverName(serverName), listener(serverName) {
    listener.setHandler(
        [this](const InstanceRequest& request, const RequestListener::Reply& reply) {
            if (!busyReason.isEmpty()) {
                InstanceAnswer refused;
                refused.reason = busyReason;
                reply(refused);
                return;
            }
            if (request.kind == RequestKind::Activate) {
                emit activationRequested();
                InstanceAnswer done;
                done.done = true;
                reply(done);
                return;
            }
            if (otherRequests) {
                otherRequests(request, reply);
                return;
            }
            InstanceAnswer refused;
            refused.reason = QCoreApplication::translate(
                "SingleInstance", "This copy of Dexmoor does not take such requests.");
            reply(refused);
        });
}

SingleInstance::Claim SingleInstance::claim() {
    // A folder where no lock can be made runs without one.
    if (lock.take() != RunLock::Outcome::HeldByAnother) {
        listener.listen();
        return Claim::First;
    }
    return Claim::AlreadyRunning;
}

std::optional<InstanceAnswer> SingleInstance::ask(const InstanceRequest& request,
                                                  int timeoutMs) const {
    return SendRequest(serverName, request, timeoutMs);
}

std::optional<InstanceAnswer> SingleInstance::requestActivation() const {
    return ask({}, ActivationTimeoutMs);
}

std::optional<InstanceAnswer> SingleInstance::requestOpening(const QStringList& paths) const {
    InstanceRequest request;
    request.kind = RequestKind::OpenFiles;
    request.paths = paths;
    return ask(request, ActivationTimeoutMs);
}

void SingleInstance::setRequestHandler(RequestListener::Handler handler) {
    otherRequests = std::move(handler);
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
    return QDir(QDir::tempPath()).filePath(name);
}

} // namespace app
