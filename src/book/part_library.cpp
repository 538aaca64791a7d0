// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/part_library.h"

#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

namespace book {

PartLibrary LoadPartLibrary(const char* fileName, const char* buildFolder,
                            const char* fromProgram) {
    if (void* library = ::dlopen(fileName, RTLD_NOW | RTLD_LOCAL))
        return {library, {}};
    // Under AddressSanitizer dlopen is called from the sanitizer's library, whose run path is
    // its own, so the build folder is named as well.
    if (buildFolder && *buildFolder) {
        const QByteArray built = QByteArray(buildFolder) + '/' + fileName;
        if (void* library = ::dlopen(built.constData(), RTLD_NOW | RTLD_LOCAL))
            return {library, {}};
    }
    const QString installed = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() +
                              QLatin1Char('/') + QString::fromUtf8(fromProgram) + QLatin1Char('/') +
                              QString::fromUtf8(fileName);
    if (void* library = ::dlopen(QFile::encodeName(installed).constData(), RTLD_NOW | RTLD_LOCAL))
        return {library, {}};
    return {nullptr, QString::fromLocal8Bit(::dlerror())};
}

} // namespace book
