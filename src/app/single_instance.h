// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/request_socket.h"
#include "app/run_lock.h"

#include <QObject>
#include <QString>
#include <optional>

// One running Dexmoor on a data folder. The lock file in the folder says who runs; its socket,
// named per user and folder in the system's place for such names (not in the data folder, which
// may be a FAT stick or a long path), takes the requests of later starts and commands.

namespace app {

class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Claim { First, AlreadyRunning };

    // serverName: where the running copy listens (ServerName(dataFolder) in the program).
    SingleInstance(const QString& dataFolder, const QString& serverName);

    // Takes the lock, also over a stale one (a crash, an empty, garbled or folder lock), and
    // listens. A folder where no lock can be made runs without one: saving there says why it
    // fails.
    Claim claim();
    // To the copy that holds the lock: nothing when none answers.
    std::optional<InstanceAnswer> ask(const InstanceRequest& request, int timeoutMs) const;
    // A second start's request: the running window comes to the front. Nothing when none
    // answered; refused with the reason when the lock is held by a command.
    std::optional<InstanceAnswer> requestActivation() const;
    // A start with files to open hands them (absolute paths) to the running copy instead.
    std::optional<InstanceAnswer> requestOpening(const QStringList& paths) const;

    // Requests other than a second start's (commands, files to open); without a handler they
    // are refused.
    void setRequestHandler(RequestListener::Handler handler);
    // While a command holds the lock: every request, a second start's too, is refused so.
    void refuseAll(const QString& reason) { busyReason = reason; }

signals:
    // A second start asked for the running window.
    void activationRequested();

private:
    RunLock lock;
    QString serverName;
    RequestListener listener;
    RequestListener::Handler otherRequests;
    QString busyReason;
};

// Per user and per data folder: two portable copies on two sticks may run side by side. In
// XDG_RUNTIME_DIR when there is one (private to the user), else in the temporary folder, where
// the socket is the user's alone by its permissions and the uid check.
QString ServerName(const QString& dataFolder);

} // namespace app
