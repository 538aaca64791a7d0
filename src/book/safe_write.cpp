#include "book/safe_write.h"

#include "book/system_error.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <atomic>
#include <cerrno>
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

// A hard link of the file (through a symbolic link to the file it names) under a free
// temporary name beside it; a copy where the file system has no hard links. Empty on failure.
QString linkOrCopyAside(const QString& path, bool ownerOnly) {
    constexpr int Attempts = 100;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const QString aside = TemporarySavePath(path);
        if (::linkat(AT_FDCWD, nativePath(path).constData(), AT_FDCWD,
                     nativePath(aside).constData(), AT_SYMLINK_FOLLOW) == 0)
            return aside;
        if (errno != EEXIST)
            break;
    }
    struct stat previous {};
    if (::stat(nativePath(path).constData(), &previous) != 0)
        return {};
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const QString aside = TemporarySavePath(path);
        if (QFileInfo(aside).exists() || QFileInfo(aside).isSymLink())
            continue;
        if (!QFile::copy(path, aside))
            return {};
        // The copy keeps the previous version's time, as a link would.
        const timespec times[2] = {{0, UTIME_OMIT}, previous.st_mtim};
        ::utimensat(AT_FDCWD, nativePath(aside).constData(), times, 0);
        if (ownerOnly)
            ::chmod(nativePath(aside).constData(), S_IRUSR | S_IWUSR);
        return aside;
    }
    return {};
}

// One generation, replaced in one rename: at every moment there is a whole backup (once there
// was one). A backup that cannot be made does not stop the save. The file at `path` exists.
void keepPreviousVersion(const QString& path, const SafeWriteOptions& options) {
    const QString& backupPath = options.backupPath;
    if (options.backupBytes) {
        SafeWriteOptions backupOptions;
        backupOptions.ownerOnly = options.ownerOnly;
        WriteFileSafely(backupPath, *options.backupBytes, backupOptions);
        return;
    }
    const QString aside = linkOrCopyAside(path, options.ownerOnly);
    if (aside.isEmpty())
        return;
    if (::rename(nativePath(aside).constData(), nativePath(backupPath).constData()) != 0)
        QFile::remove(aside);
}

// The new file is in place already, so a failure here is not a failed save.
void syncFolder(const QString& folder) {
    const int fd = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// The new version of a file, made beside it: unnamed (O_TMPFILE) until every byte is on the
// disk, so that a save cut short leaves nothing behind, and named with a temporary name only for
// the rename that puts it in place. Where the file system has no unnamed files, it is named
// from the start, and a failed save removes it.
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

    // Gives an unnamed version the temporary name that the rename then moves: as late as
    // possible, so that a save killed before its rename seldom leaves a file behind.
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
    QByteArray name; // set while the new version has a name of its own
};

// The file a save replaces: through a symbolic link the one it names, so the link stays a link.
QString replacedFile(const QString& path) {
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.canonicalFilePath() : QString();
    return target.isEmpty() ? path : target;
}

} // namespace

Result WriteFileSafely(const QString& path, const QByteArray& bytes,
                       const SafeWriteOptions& options) {
    const auto failure = [&path](int error) {
        return Result::failure(SystemErrorText(error), 0, path);
    };
    const QString target = replacedFile(path);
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

    // Without a way to name an unnamed file (no /proc), a run stops trying: each try would write
    // the whole file twice.
    static std::atomic<bool> unnamedMayWork{true};
    const bool unnamed = unnamedMayWork;
    std::optional<NewVersion> version;
    int error = version.emplace().write(target, bytes, mode, unnamed);
    if (unnamed && error != 0 && NewVersion::unnamedUnavailable(error))
        error = version.emplace().write(target, bytes, mode, false);
    if (error != 0)
        return failure(error);

    if (exists && !options.backupPath.isEmpty())
        keepPreviousVersion(path, options);
    error = version->giveName(target);
    if (error != 0 && NewVersion::unnamedUnavailable(error)) {
        unnamedMayWork = false;
        error = version.emplace().write(target, bytes, mode, false);
    }
    if (error == 0)
        error = version->replace(targetName);
    if (error != 0)
        return failure(error);
    // Without this a power cut may undo the rename. The backup's folder is nearly always the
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

bool IsTemporarySaveName(const QString& fileName, const QString& contactFileName) {
    const QString prefix = contactFileName + QLatin1Char('.');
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

} // namespace book
