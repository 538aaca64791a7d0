#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A one-trick HTTP server on 127.0.0.1 for answers Radicale never gives (a redirect elsewhere,
// a broken body): every request gets the same raw response, then the connection closes. With
// an empty response it never answers at all.
class CannedHttpServer : public QTcpServer {
public:
    explicit CannedHttpServer(QByteArray response) : response(std::move(response)) {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket]() {
                    request += socket->readAll();
                    if (request.contains("\r\n\r\n") && !this->response.isEmpty()) {
                        socket->write(this->response);
                        socket->disconnectFromHost();
                    }
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(serverPort())); }

private:
    QByteArray response;
    QByteArray request;
};
