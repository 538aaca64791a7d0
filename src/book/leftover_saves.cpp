#include "book/leftover_saves.h"

#include "book/contact_file.h"
#include "book/safe_write.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace book {

namespace {

// "Contact1.CON.aQxRtB" -> "Contact1.CON"; empty when the name has no contact file's shape.
QString contactFileNameOf(const QString& fileName) {
    const int lastDot = fileName.lastIndexOf(QLatin1Char('.'));
    if (lastDot <= 0)
        return {};
    const QString contactFileName = fileName.left(lastDot);
    return IsTemporarySaveName(fileName, contactFileName) &&
                   contactFileName.endsWith(QStringLiteral(".CON"))
               ? contactFileName
               : QString();
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Exactly what the writer makes: 5,501 lines, each with its line end, every one readable.
bool isWholeContactFile(const QByteArray& bytes) {
    if (bytes.count('\n') != ContactFileLineCount || !bytes.endsWith("\r\n"))
        return false;
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    ContactTable table;
    return ReadContactFile(buffer, table, [](const QString&) {}).ok;
}

} // namespace

LeftoverSaves TidyLeftoverSaves(const QString& folder) {
    LeftoverSaves found;
    const QDir dir(folder);
    for (const QFileInfo& leftover :
         dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const QString contactFileName = contactFileNameOf(leftover.fileName());
        if (contactFileName.isEmpty())
            continue;
        const QByteArray bytes = bytesOf(leftover.filePath());
        if (!isWholeContactFile(bytes))
            continue;
        const QFileInfo contactFile(dir.filePath(contactFileName));
        const bool superseded =
            contactFile.exists() && (leftover.lastModified() < contactFile.lastModified() ||
                                     bytes == bytesOf(contactFile.filePath()));
        if (!superseded)
            found.kept.append(leftover.filePath());
        else if (QFile::remove(leftover.filePath()))
            found.removed.append(leftover.filePath());
    }
    return found;
}

} // namespace book
