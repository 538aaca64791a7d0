// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The lock file of a data folder, held while this run lives: an flock on an open descriptor, so
// the kernel lets go of it when the process ends, however it ends, and a stale lock needs no
// process check. Nothing is synced: the file's contents (the run's process number) are only
// for a person who looks.

namespace app {

class RunLock {
public:
    enum class Outcome {
        Taken,
        HeldByAnother,
        // No lock can be made here (no permission, no locks on that file system).
        NotPossible,
    };

    explicit RunLock(QString path);
    // Removes the lock file while still holding it, then lets go.
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    // Also over a lock no one holds: left by a crash, empty, garbled, a folder or a link.
    Outcome take();

private:
    QString path;
    int descriptor = -1;
};

} // namespace app
