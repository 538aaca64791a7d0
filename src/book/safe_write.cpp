#include "book/safe_write.h"

#include "book/data_folder.h"
#include "book/system_error.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace book {

namespace {

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

// The system's reason for the step that just failed, in plain words; Qt's own text when the
// system left none (errno is cleared before each step, so a stale value never shows).
QString reasonOf(int error, const QFileDevice& file) {
    if (error != 0)
        return SystemErrorText(error);
    return file.error() != QFileDevice::NoError ? file.errorString() : SystemErrorText(0);
}

Result failure(const QSaveFile& file, const QString& reason) {
    return Result::failure(reason, 0, file.fileName());
}

// Drops the temporary file; the file at the final path is not touched.
Result abandon(QSaveFile& file, const QString& reason) {
    file.cancelWriting();
    file.commit(); // after cancelWriting(), commit() removes the temporary file and fails
    return failure(file, reason);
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
// was one). A backup that cannot be made does not stop the save.
void keepPreviousVersion(const QString& path, const SafeWriteOptions& options) {
    const QString& backupPath = options.backupPath;
    if (!QFileInfo::exists(path))
        return;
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

// QSaveFile renames but does not sync the folder; without this a power cut may undo the
// rename. The new file is in place already, so a failure here is not a failed save.
void syncFolder(const QString& folder) {
    const int fd = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

Result WriteFileSafely(const QString& path, const QByteArray& bytes,
                       const SafeWriteOptions& options) {
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return failure(file, reasonOf(errno, file));
    // Before any byte is written, so the data is never readable by others, not even briefly.
    errno = 0;
    if (options.ownerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return abandon(file, reasonOf(errno, file));

    // Qt 6.4's commit() reports success even when its final flush fails and then renames a
    // truncated file over the old one; so every step is checked here before commit().
    errno = 0;
    if (file.write(bytes) != bytes.size())
        return abandon(file, reasonOf(errno, file));
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return abandon(file, reasonOf(errno, file));
    // A full disk may show itself only when the data reaches it. fdatasync: the bytes and the
    // size of a new file are all that must reach the disk here, not its times.
    errno = 0;
    if (::fdatasync(file.handle()) != 0)
        return abandon(file, reasonOf(errno, file));

    if (!options.backupPath.isEmpty())
        keepPreviousVersion(path, options);
    errno = 0;
    if (!file.commit())
        return failure(file, reasonOf(errno, file));
    // Through a symbolic link the new file lies beside the link's target. The backup's folder
    // is nearly always the same one, and one sync of a folder keeps all its renames.
    const QString fileFolder = QFileInfo(QFileInfo(path).canonicalFilePath()).absolutePath();
    syncFolder(fileFolder);
    if (!options.backupPath.isEmpty()) {
        const QString backupFolder =
            QFileInfo(QFileInfo(options.backupPath).absolutePath()).canonicalFilePath();
        if (backupFolder != fileFolder)
            syncFolder(backupFolder);
    }
    return Result::success();
}

} // namespace book
