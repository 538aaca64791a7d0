// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/system_error.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace book {

QString SystemErrorText(int error) {
    switch (error) {
    case 0:
        return QStringLiteral("the system gave no reason");
    case ENOSPC:
        return QStringLiteral("the disk is full");
    case EDQUOT:
        return QStringLiteral("your disk quota is used up");
    case EFBIG:
        return QStringLiteral("the file would be larger than the system allows");
    case EROFS:
        return QStringLiteral("the disk is read-only");
    case EACCES:
    case EPERM:
        return QStringLiteral("permission was refused");
    case ENOENT:
        return QStringLiteral("the folder does not exist");
    case ENOTDIR:
        return QStringLiteral("a part of the path is a file, not a folder");
    case EISDIR:
        return QStringLiteral("a folder has that name");
    case EIO:
        return QStringLiteral("the disk reported an error while writing");
    case ENAMETOOLONG:
        return QStringLiteral("the name is too long for the disk");
    case ELOOP:
        return QStringLiteral("a link in the path leads round in a circle");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString WhyFileCannotBeOpened(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return SystemErrorText(errno);
    struct stat status {};
    const bool isFolder = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
    ::close(fd);
    return isFolder ? SystemErrorText(EISDIR) : QString();
}

} // namespace book
