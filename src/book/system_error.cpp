// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/system_error.h"

#include <QCoreApplication>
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
        return QCoreApplication::translate("SystemError", "the system gave no reason");
    case ENOSPC:
        return QCoreApplication::translate("SystemError", "the disk is full");
    case EDQUOT:
        return QCoreApplication::translate("SystemError", "your disk quota is used up");
    case EFBIG:
        return QCoreApplication::translate("SystemError",
                                           "the file would be larger than the system allows");
    case EROFS:
        return QCoreApplication::translate("SystemError", "the disk is read-only");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("SystemError", "permission was refused");
    case ENOENT:
        return QCoreApplication::translate("SystemError", "the folder does not exist");
    case ENOTDIR:
        return QCoreApplication::translate("SystemError",
                                           "a part of the path is a file, not a folder");
    case EISDIR:
        return QCoreApplication::translate("SystemError", "a folder has that name");
    case EIO:
        return QCoreApplication::translate("SystemError",
                                           "the disk reported an error while writing");
    case ENAMETOOLONG:
        return QCoreApplication::translate("SystemError", "the name is too long for the disk");
    case ELOOP:
        return QCoreApplication::translate("SystemError",
                                           "a link in the path leads round in a circle");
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
