// SPDX-License-Identifier: GPL-3.0-or-later
#include "radicale_server.h"

#include "sync/webdav_xml.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpServer>
#include <QTcpSocket>
#include <csignal>
#include <sys/prctl.h>

namespace {

quint16 freeLoopbackPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

bool writeText(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

RadicaleServer::RadicaleServer() {
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The server ends with its test, also with a test that aborts before its destructors run.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

RadicaleServer::~RadicaleServer() {
    stop();
}

bool RadicaleServer::start() {
    if (!folder.isValid()) {
        problem = QStringLiteral("no temporary folder");
        return false;
    }
    if (port == 0) {
        port = freeLoopbackPort();
    }
    const QString root = folder.path();
    QDir().mkpath(root + QStringLiteral("/storage"));
    const QByteArray users = user().toUtf8() + ':' + password().toUtf8() + '\n';
    const QByteArray config = QStringLiteral("[server]\nhosts = 127.0.0.1:%1\n"
                                             "[auth]\ntype = htpasswd\n"
                                             "htpasswd_filename = %2/users\n"
                                             "htpasswd_encryption = plain\ndelay = 0.01\n"
                                             "[storage]\nfilesystem_folder = %2/storage\n"
                                             "[web]\ntype = none\n"
                                             "[logging]\nlevel = warning\n")
                                  .arg(port)
                                  .arg(root)
                                  .toUtf8();
    if (!writeText(root + QStringLiteral("/users"), users) ||
        !writeText(root + QStringLiteral("/config"), config)) {
        problem = QStringLiteral("could not write the server's config");
        return false;
    }
    process.start(QStringLiteral("/usr/bin/radicale"),
                  {QStringLiteral("--config"), root + QStringLiteral("/config")});
    if (!process.waitForStarted(10000)) {
        problem = QStringLiteral("radicale did not start: ") + process.errorString();
        return false;
    }
    // Ready once its port takes a connection; each try waits on the socket, not on a timer.
    for (int attempt = 0; attempt < 300; ++attempt) {
        if (process.state() != QProcess::Running) {
            problem = QStringLiteral("radicale ended: ") + QString::fromUtf8(process.readAll());
            return false;
        }
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (socket.waitForConnected(100)) {
            return true;
        }
        process.waitForFinished(50); // lets a failing start report itself
    }
    problem = QStringLiteral("radicale did not listen on port %1").arg(port);
    return false;
}

void RadicaleServer::stop() {
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

QUrl RadicaleServer::url() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port));
}

QUrl RadicaleServer::addressBookUrl(const QString& name) const {
    return url().resolved(QUrl(QStringLiteral("/%1/%2/").arg(user(), name)));
}

RadicaleServer::Answer
RadicaleServer::raw(const QByteArray& verb, const QUrl& url, const QByteArray& body,
                    const QList<std::pair<QByteArray, QByteArray>>& headers) const {
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setRawHeader("Authorization",
                         "Basic " + (user() + QLatin1Char(':') + password()).toUtf8().toBase64());
    for (const auto& [name, value] : headers) {
        request.setRawHeader(name, value);
    }
    QNetworkReply* reply = network.sendCustomRequest(request, verb, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                  reply->readAll(), reply->rawHeader("ETag")};
    delete reply;
    return answer;
}

bool RadicaleServer::makeAddressBook(const QString& name, const QString& displayName) {
    return raw("MKCOL", addressBookUrl(name), cardsync::AddressBookCreation(displayName),
               {{"Content-Type", "application/xml; charset=utf-8"}})
               .status == 201;
}

QByteArray RadicaleServer::putCard(const QString& book, const QString& fileName,
                                   const QByteArray& vcard) {
    const Answer answer = raw("PUT", addressBookUrl(book).resolved(QUrl(fileName)), vcard,
                              {{"Content-Type", "text/vcard; charset=utf-8"}});
    return answer.status / 100 == 2 ? answer.etag : QByteArray();
}

QByteArray RadicaleServer::card(const QString& book, const QString& fileName) const {
    const Answer answer = raw("GET", addressBookUrl(book).resolved(QUrl(fileName)));
    return answer.status == 200 ? answer.body : QByteArray();
}

QStringList RadicaleServer::cardNames(const QString& book) const {
    const Answer answer = raw("PROPFIND", addressBookUrl(book), cardsync::CollectionListingQuery(),
                              {{"Depth", "1"}, {"Content-Type", "application/xml"}});
    QStringList names;
    for (const cardsync::DavResponse& response :
         cardsync::ParseMultistatus(answer.body).value.responses) {
        if (!response.isCollection) {
            names.append(QUrl(response.href).fileName());
        }
    }
    names.sort();
    return names;
}

bool RadicaleServer::forgetSyncTokens(const QString& book) {
    QDir tokens(folder.path() +
                QStringLiteral("/storage/collection-root/%1/%2/.Radicale.cache/sync-token")
                    .arg(user(), book));
    return !tokens.exists() || tokens.removeRecursively();
}
