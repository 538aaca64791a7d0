#include "book/safe_write.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace book {

namespace {

Result failure(const QSaveFile& file, const QString& reason) {
    return Result::failure(reason, 0, file.fileName());
}

// Drops the temporary file; the file at the final path is not touched.
Result abandon(QSaveFile& file, const QString& reason) {
    file.cancelWriting();
    file.commit(); // after cancelWriting(), commit() removes the temporary file and fails
    return failure(file, reason);
}

QString systemReason(QSaveFile& file) {
    return file.error() != QFileDevice::NoError ? file.errorString()
                                                : QString::fromLocal8Bit(std::strerror(errno));
}

// One generation: a hard link costs no space and no copy; a file system without hard links
// gets a copy. A backup that cannot be made does not stop the save.
void keepPreviousVersion(const QString& path, const SafeWriteOptions& options) {
    const QString& backupPath = options.backupPath;
    if (!QFileInfo::exists(path))
        return;
    QFile::remove(backupPath);
    if (options.backupBytes) {
        SafeWriteOptions backupOptions;
        backupOptions.ownerOnly = options.ownerOnly;
        WriteFileSafely(backupPath, *options.backupBytes, backupOptions);
        return;
    }
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(backupPath).constData()) == 0)
        return;
    QFile::copy(path, backupPath);
}

// QSaveFile renames but does not sync the folder; without this a power cut may undo the
// rename. The new file is in place already, so a failure here is not a failed save.
void syncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

Result WriteFileSafely(const QString& path, const QByteArray& bytes,
                       const SafeWriteOptions& options) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(file, file.errorString());
    // Before any byte is written, so the data is never readable by others, not even briefly.
    if (options.ownerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return abandon(file, file.errorString());

    // Qt 6.4's commit() reports success even when its final flush fails and then renames a
    // truncated file over the old one; so every step is checked here before commit().
    if (file.write(bytes) != bytes.size())
        return abandon(file, file.error() != QFileDevice::NoError
                                 ? file.errorString()
                                 : QStringLiteral("not all of the data could be written"));
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return abandon(file, systemReason(file));
    // A full disk may show itself only when the data reaches it. fdatasync: the bytes and the
    // size of a new file are all that must reach the disk here, not its times.
    if (::fdatasync(file.handle()) != 0)
        return abandon(file, QString::fromLocal8Bit(std::strerror(errno)));

    if (!options.backupPath.isEmpty())
        keepPreviousVersion(path, options);
    if (!file.commit())
        return failure(file, file.errorString());
    syncFolder(QFileInfo(path).absolutePath());
    return Result::success();
}

} // namespace book
