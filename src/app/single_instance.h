#pragma once

#include "app/run_lock.h"

#include <QLocalServer>
#include <QObject>
#include <QString>

// One running Dexmoor on a data folder. The lock file in the folder says who runs; a local
// server, named per user and folder in the system's place for such names (not in the data
// folder, which may be a FAT stick or a long path), lets a second start bring the running
// window to the front before it ends.

namespace app {

class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Claim { First, AlreadyRunning };

    // serverName: where the running copy listens (ServerName(dataFolder) in the program).
    SingleInstance(const QString& dataFolder, const QString& serverName);

    // Takes the lock, also over a stale one (a crash, an empty, garbled or folder lock), and
    // listens; or, when another Dexmoor holds it, asks that one to come to the front. A folder
    // where no lock can be made runs without one: saving there says why it fails.
    Claim claim();

signals:
    // A second start asked for the running window.
    void activationRequested();

private:
    void listen();

    RunLock lock;
    QString serverName;
    QLocalServer server;
};

// Per user and per data folder: two portable copies on two sticks may run side by side. A full
// path in XDG_RUNTIME_DIR when there is one (private to the user), else a name that Qt places
// in its own folder for local servers.
QString ServerName(const QString& dataFolder);

} // namespace app
