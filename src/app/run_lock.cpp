// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/run_lock.h"

#include "book/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

// Another run may remove the file between our open and our lock, and a next one make it anew:
// a few rounds settle it.
constexpr int Attempts = 5;

// A folder of the lock's name is removed when empty, else moved aside whole.
bool clearFolder(const QString& path) {
    return QDir().rmdir(path) || QFile::rename(path, book::DamagedCopyPath(path));
}

// Whether the open file is still the one at the path: a run that ended removed it while we
// waited for nothing.
bool stillAtPath(int descriptor, const QByteArray& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptor, &opened) == 0 && ::lstat(path.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// A lock file we may not write (another user's run) is still a lock when someone holds it.
bool heldElsewhere(const QByteArray& path) {
    const int opened = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (opened < 0)
        return false;
    const bool held = ::flock(opened, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(opened);
    return held;
}

void writeOwner(int descriptor) {
    const QByteArray owner = QByteArray::number(qint64(::getpid())) + '\n' +
                             QCoreApplication::applicationName().toUtf8() + '\n' +
                             QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(descriptor, 0) == 0)
        (void)!::pwrite(descriptor, owner.constData(), size_t(owner.size()), 0);
}

} // namespace

RunLock::RunLock(QString path) : path(std::move(path)) {}

RunLock::~RunLock() {
    if (descriptor < 0)
        return;
    ::unlink(QFile::encodeName(path).constData());
    ::close(descriptor);
}

RunLock::Outcome RunLock::take() {
    const QByteArray name = QFile::encodeName(path);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        // Not through a link: the pid would be written over whatever it leads to.
        const int opened =
            ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (opened < 0) {
            if (errno == EISDIR && clearFolder(path))
                continue;
            if (errno == ELOOP && ::unlink(name.constData()) == 0)
                continue;
            return errno == EACCES && heldElsewhere(name) ? Outcome::HeldByAnother
                                                          : Outcome::NotPossible;
        }
        if (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(opened);
            return error == EWOULDBLOCK ? Outcome::HeldByAnother : Outcome::NotPossible;
        }
        if (!stillAtPath(opened, name)) {
            ::close(opened);
            continue;
        }
        descriptor = opened;
        writeOwner(descriptor);
        return Outcome::Taken;
    }
    // Other starts keep making and removing it: one of them runs.
    return Outcome::HeldByAnother;
}

} // namespace app
