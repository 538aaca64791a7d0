// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/safe_write.h"

#include "book/system_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace book {

namespace {

constexpr int TemporaryLetterCount = 6;

bool readsAsWord(const QString& letters) {
    const QString rest = letters.mid(1);
    return letters == letters.toLower() || letters == letters.toUpper() || rest == rest.toLower();
}

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The new file is in place already, so a failure here is not a failed save.
void syncFolder(const QString& folder) {
    const int fd = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Without a way to name an unnamed file (no /proc), a run stops trying: each try would write
// the whole file twice.
std::atomic<bool> unnamedMayWork{true};

// A version of a file, made beside it: unnamed (O_TMPFILE) until every byte is on the disk, so
// that a save cut short leaves nothing behind, and named with a temporary name only for the
// rename that puts it in place. Where the file system has no unnamed files, it is named from
// the start. A version that is not put in place is removed.
class NewVersion {
public:
    NewVersion() = default;
    NewVersion(const NewVersion&) = delete;
    NewVersion& operator=(const NewVersion&) = delete;
    ~NewVersion() {
        if (fd >= 0)
            ::close(fd);
        if (!name.isEmpty())
            ::unlink(name.constData());
    }

    // Writes the whole version and syncs it; 0, or the errno of the step that failed. `mode`:
    // the permissions to give the file; none, the usual ones for a new file.
    int write(const QString& target, const QByteArray& bytes, std::optional<mode_t> mode,
              bool unnamed) {
        if (const int error = open(target, mode, unnamed))
            return error;
        // Before any byte is written, so the data is never readable by others, not even briefly.
        if (mode && ::fchmod(fd, *mode) != 0)
            return errno;
        const char* data = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t taken = ::write(fd, data, static_cast<size_t>(left));
            if (taken < 0 && errno == EINTR)
                continue;
            if (taken < 0)
                return errno;
            if (taken == 0) // no byte taken and no reason: never reported as written
                return EIO;
            data += taken;
            left -= taken;
        }
        // A full disk may show itself only when the data reaches it. fdatasync: the bytes and the
        // size of a new file are all that must reach the disk here, not its times.
        if (::fdatasync(fd) != 0)
            return errno;
        return 0;
    }

    // Gives an unnamed version the temporary name that the rename then moves.
    int giveName(const QString& target) {
        if (!name.isEmpty())
            return 0;
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        constexpr int Attempts = 100;
        for (int attempt = 0; attempt < Attempts; ++attempt) {
            const QByteArray candidate = nativePath(TemporarySavePath(target));
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, candidate.constData(),
                         AT_SYMLINK_FOLLOW) == 0) {
                name = candidate;
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }

    void setModificationTime(const timespec& time) {
        const timespec times[2] = {{0, UTIME_OMIT}, time};
        ::futimens(fd, times);
    }

    // The temporary name, which is no longer this object's to remove.
    QByteArray release() {
        QByteArray released = name;
        name.clear();
        return released;
    }

    // Moves the new version over the target; it is no longer this object's to remove.
    int replace(const QByteArray& target) {
        if (::rename(name.constData(), target.constData()) != 0)
            return errno;
        name.clear();
        return 0;
    }

    // Nothing written yet could be kept: the system or the file system has no unnamed files, or
    // no way to name one.
    static bool unnamedUnavailable(int error) {
        return error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOENT ||
               error == EXDEV || error == EPERM;
    }

private:
    int open(const QString& target, std::optional<mode_t> mode, bool unnamed) {
        // A mode of its own is set before the first byte; until then only the owner may read.
        const mode_t created = mode ? S_IRUSR | S_IWUSR : 0666;
        if (unnamed) {
            const QByteArray folder = nativePath(QFileInfo(target).absolutePath());
            fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, created);
            return fd < 0 ? errno : 0;
        }
        constexpr int Attempts = 100;
        for (int attempt = 0; attempt < Attempts; ++attempt) {
            const QByteArray candidate = nativePath(TemporarySavePath(target));
            fd = ::open(candidate.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, created);
            if (fd >= 0) {
                name = candidate;
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }

    int fd = -1;
    QByteArray name; // set while the version has a name of its own
};

// Writes a version beside `target`, unnamed where the system allows; 0 or the errno.
int writeVersion(std::optional<NewVersion>& version, const QString& target, const QByteArray& bytes,
                 std::optional<mode_t> mode) {
    const bool unnamed = unnamedMayWork;
    int error = version.emplace().write(target, bytes, mode, unnamed);
    if (unnamed && error != 0 && NewVersion::unnamedUnavailable(error))
        error = version.emplace().write(target, bytes, mode, false);
    return error;
}

// Names a version written by writeVersion, writing it again under a name where an unnamed file
// cannot be named.
int nameVersion(std::optional<NewVersion>& version, const QString& target, const QByteArray& bytes,
                std::optional<mode_t> mode) {
    const int error = version->giveName(target);
    if (error == 0 || !NewVersion::unnamedUnavailable(error))
        return error;
    unnamedMayWork = false;
    return version.emplace().write(target, bytes, mode, false);
}

// The previous version, waiting under a temporary name of the backup until the new version is
// in place; removed unless it is moved into the backup's place.
class WaitingBackup {
public:
    WaitingBackup() = default;
    WaitingBackup(const WaitingBackup&) = delete;
    WaitingBackup& operator=(const WaitingBackup&) = delete;
    ~WaitingBackup() {
        if (!name.isEmpty())
            ::unlink(name.constData());
    }

    // A hard link of the file replaced; where the file system has none (or the backup lies on
    // another one), a copy of its bytes or the bytes given. Nothing when it cannot be made.
    void make(const QString& replaced, const struct stat& previous,
              const SafeWriteOptions& options) {
        if (!options.backupBytes && linkAside(replaced, options.backupPath))
            return;
        QByteArray copied;
        if (!options.backupBytes) {
            QFile file(replaced);
            if (!file.open(QIODevice::ReadOnly))
                return;
            copied = file.readAll();
            if (file.error() != QFileDevice::NoError)
                return;
        }
        const QByteArray& bytes = options.backupBytes ? *options.backupBytes : copied;
        const mode_t mode = options.ownerOnly || options.backupOwnerOnly ? S_IRUSR | S_IWUSR
                                                                         : previous.st_mode & 0777;
        std::optional<NewVersion> version;
        if (writeVersion(version, options.backupPath, bytes, mode) != 0 ||
            nameVersion(version, options.backupPath, bytes, mode) != 0)
            return;
        // The copy keeps the previous version's time, as a link would.
        if (!options.backupBytes)
            version->setModificationTime(previous.st_mtim);
        name = version->release();
    }

    // Left waiting: the caller moves it into place.
    QString release() {
        const QString waiting = QFile::decodeName(name);
        name.clear();
        return waiting;
    }

    // Once the new version is in place.
    void moveIntoPlace(const QString& backupPath, bool ownerOnly) {
        if (name.isEmpty())
            return;
        MoveBackupIntoPlace(QFile::decodeName(name), backupPath, ownerOnly);
        name.clear();
    }

private:
    bool linkAside(const QString& replaced, const QString& backupPath) {
        constexpr int Attempts = 100;
        for (int attempt = 0; attempt < Attempts; ++attempt) {
            const QByteArray aside = nativePath(TemporarySavePath(backupPath));
            if (::linkat(AT_FDCWD, nativePath(replaced).constData(), AT_FDCWD, aside.constData(),
                         0) == 0) {
                name = aside;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    QByteArray name;
};

Result missingTargetFailure(const QString& path, const QString& missing) {
    return Result::failure(
        QCoreApplication::translate("SafeWrite", "the link leads to %1, which does not exist")
            .arg(QDir::toNativeSeparators(missing)),
        0, path);
}

} // namespace

Result WriteFileSafely(const QString& path, const QByteArray& bytes,
                       const SafeWriteOptions& options) {
    const auto failure = [&path](int error) {
        return Result::failure(SystemErrorText(error), 0, path);
    };
    // Through a symbolic link the file it names is replaced, so the link stays a link; a link
    // that leads nowhere is never replaced by a file.
    const QFileInfo info(path);
    QString target = path;
    if (info.isSymLink()) {
        struct stat through {};
        if (::stat(nativePath(path).constData(), &through) != 0) {
            const int error = errno;
            const QString missing = MissingLinkTarget(path);
            return missing.isEmpty() ? failure(error) : missingTargetFailure(path, missing);
        }
        target = info.canonicalFilePath();
    }
    const QByteArray targetName = nativePath(target);
    struct stat existing {};
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return failure(EISDIR);
    // A file the user made read-only stays as it is.
    if (exists && ::access(targetName.constData(), W_OK) != 0)
        return failure(errno);
    // The permissions of the file replaced are kept; a new one gets the usual ones.
    std::optional<mode_t> mode;
    if (options.ownerOnly)
        mode = S_IRUSR | S_IWUSR;
    else if (exists)
        mode = existing.st_mode & 0777;

    std::optional<NewVersion> version;
    int error = writeVersion(version, target, bytes, mode);
    if (error != 0)
        return failure(error);
    // A backup that cannot be made does not stop the save.
    WaitingBackup backup;
    if (exists && !options.backupPath.isEmpty())
        backup.make(target, existing, options);
    // Named as late as possible, so that a save killed before its rename seldom leaves a file.
    error = nameVersion(version, target, bytes, mode);
    if (error == 0)
        error = version->replace(targetName);
    if (error != 0)
        return failure(error);
    if (options.waitingBackup)
        *options.waitingBackup = backup.release();
    else
        backup.moveIntoPlace(options.backupPath, options.ownerOnly || options.backupOwnerOnly);
    // Without this a power cut may undo the renames. The backup's folder is nearly always the
    // same one, and one sync of a folder keeps all its renames.
    const QString fileFolder = QFileInfo(target).absolutePath();
    syncFolder(fileFolder);
    if (!options.backupPath.isEmpty()) {
        const QString backupFolder = QFileInfo(options.backupPath).absolutePath();
        if (backupFolder != fileFolder && QFileInfo(backupFolder).canonicalFilePath() !=
                                              QFileInfo(fileFolder).canonicalFilePath())
            syncFolder(backupFolder);
    }
    return Result::success();
}

bool MoveBackupIntoPlace(const QString& waitingPath, const QString& backupPath, bool ownerOnly) {
    const QByteArray waiting = nativePath(waitingPath);
    const QByteArray backup = nativePath(backupPath);
    // A link of an older file carries that file's permissions.
    if (ownerOnly)
        ::chmod(waiting.constData(), S_IRUSR | S_IWUSR);
    // rename() of one link of a file onto another link of it does nothing and leaves both.
    struct stat waitingStatus {};
    struct stat backupStatus {};
    if (::lstat(waiting.constData(), &waitingStatus) == 0 &&
        ::lstat(backup.constData(), &backupStatus) == 0 && sameFile(waitingStatus, backupStatus))
        return ::unlink(waiting.constData()) == 0;
    if (::rename(waiting.constData(), backup.constData()) == 0)
        return true;
    ::unlink(waiting.constData());
    return false;
}

QString TemporarySavePath(const QString& path) {
    static const QString Letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    QString letters;
    // Drawn again until they cannot be taken for a word, so a leftover is always known as ours.
    do {
        letters.clear();
        for (int i = 0; i < TemporaryLetterCount; ++i)
            letters += Letters.at(QRandomGenerator::global()->bounded(Letters.size()));
    } while (readsAsWord(letters));
    return path + QLatin1Char('.') + letters;
}

bool IsTemporarySaveName(const QString& fileName, const QString& savedFileName) {
    const QString prefix = savedFileName + QLatin1Char('.');
    if (!fileName.startsWith(prefix))
        return false;
    const QString letters = fileName.mid(prefix.size());
    const bool sixLetters = letters.size() == TemporaryLetterCount &&
                            std::all_of(letters.begin(), letters.end(), [](QChar c) {
                                return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                                       (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
                            });
    return sixLetters && !readsAsWord(letters);
}

QString MissingLinkTarget(const QString& path) {
    // As many links in a row as the system itself follows (Linux: 40).
    constexpr int MostLinks = 40;
    QString at = path;
    for (int followed = 0; followed <= MostLinks; ++followed) {
        struct stat status {};
        if (::lstat(nativePath(at).constData(), &status) != 0)
            return followed > 0 && errno == ENOENT ? QDir::cleanPath(at) : QString();
        if (!S_ISLNK(status.st_mode))
            return {};
        char buffer[PATH_MAX];
        const ssize_t length = ::readlink(nativePath(at).constData(), buffer, sizeof buffer);
        if (length < 0 || length == ssize_t(sizeof buffer))
            return {};
        const QString next = QFile::decodeName(QByteArray(buffer, length));
        at = QDir::isAbsolutePath(next) ? next : QFileInfo(at).absolutePath() + "/" + next;
    }
    return {};
}

} // namespace book
