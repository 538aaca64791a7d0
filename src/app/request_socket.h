// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/instance_request.h"

#include <QObject>
#include <QString>
#include <functional>

class QSocketNotifier;

// The running copy's socket: a plain local stream socket that takes one request a connection,
// from this user only (the peer's uid, as the system gives it), and answers it once. QtCore
// only, so the start of a run loads no network module.

namespace app {

class RequestListener : public QObject {
    Q_OBJECT

public:
    using Reply = std::function<void(const InstanceAnswer&)>;
    // Called once a request; `reply` may be called later (after a sync), at most once.
    using Handler = std::function<void(const InstanceRequest&, const Reply& reply)>;

    explicit RequestListener(QString path, QObject* parent = nullptr);
    // Closes the socket and removes its file.
    ~RequestListener() override;

    // Listens at the path, in place of a socket file a run that crashed left there: only the
    // holder of the data folder's lock listens. False when no socket can be made there.
    bool listen();
    void setHandler(Handler handler) { handle = std::move(handler); }

private:
    void acceptPending();

    QString path;
    int descriptor = -1;
    QSocketNotifier* notifier = nullptr;
    Handler handle;
};

// Sends one request and waits for its answer: nothing when no copy listens there, the one that
// does is another user's, or no whole answer came within the time (-1: no limit).
std::optional<InstanceAnswer> SendRequest(const QString& path, const InstanceRequest& request,
                                          int timeoutMs);

} // namespace app
