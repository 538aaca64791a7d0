// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <functional>

// A one-trick HTTP server on 127.0.0.1 for answers Radicale never gives (a redirect elsewhere,
// a broken body): every request gets the same raw response, then the connection closes. With
// an empty response it never answers at all; with a trickle interval it sends one byte each
// interval.
class CannedHttpServer : public QTcpServer {
public:
    explicit CannedHttpServer(QByteArray response, int trickleMs = 0)
        : CannedHttpServer([response](const QByteArray&) { return response; }, trickleMs) {}
    // The response chosen by the request, head and body.
    explicit CannedHttpServer(std::function<QByteArray(const QByteArray&)> respond,
                              int trickleMs = 0)
        : respond(std::move(respond)), trickleMs(trickleMs) {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket]() {
                    request += socket->readAll();
                    if (!request.contains("\r\n\r\n") || socket->property("answering").toBool()) {
                        return;
                    }
                    const qsizetype head = request.indexOf("\r\n\r\n") + 4;
                    const QByteArray length = requestHeader("Content-Length");
                    if (request.size() < head + length.toInt()) {
                        return; // the body is still coming
                    }
                    this->response = this->respond(request);
                    request.clear();
                    if (this->response.isEmpty()) {
                        return;
                    }
                    socket->setProperty("answering", true);
                    if (this->trickleMs == 0) {
                        socket->write(this->response);
                        socket->disconnectFromHost();
                        return;
                    }
                    auto* timer = new QTimer(socket);
                    connect(timer, &QTimer::timeout, socket,
                            [this, socket, sent = qsizetype(0)]() mutable {
                                socket->write(this->response.mid(sent++, 1));
                                if (sent >= this->response.size()) {
                                    socket->disconnectFromHost();
                                }
                            });
                    timer->start(this->trickleMs);
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(serverPort())); }

private:
    QByteArray requestHeader(const QByteArray& name) const {
        for (const QByteArray& line : request.left(request.indexOf("\r\n\r\n")).split('\n')) {
            if (line.toLower().startsWith(name.toLower() + ':')) {
                return line.mid(name.size() + 1).trimmed();
            }
        }
        return {};
    }

    std::function<QByteArray(const QByteArray&)> respond;
    QByteArray response;
    int trickleMs = 0;
    QByteArray request;
};
