// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/leftover_saves.h"

#include "book/contact_book.h"
#include "book/contact_file.h"
#include "book/data_folder.h"
#include "book/password_line.h"
#include "book/safe_write.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace book {

namespace {

// "Contact1.CON.aQxRtB" -> "Contact1.CON"; empty when the name has no such shape.
QString savedFileNameOf(const QString& fileName) {
    const int lastDot = fileName.lastIndexOf(QLatin1Char('.'));
    if (lastDot <= 0)
        return {};
    const QString savedFileName = fileName.left(lastDot);
    return IsTemporarySaveName(fileName, savedFileName) ? savedFileName : QString();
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

// A new version that never replaced its file: removed when the file is newer or the same.
void tidyNewVersion(const QFileInfo& leftover, const QByteArray& bytes, const QString& file,
                    LeftoverSaves& found) {
    const QFileInfo contactFile(file);
    const bool superseded =
        contactFile.exists() && (leftover.lastModified() < contactFile.lastModified() ||
                                 bytes == bytesOf(contactFile.filePath()));
    if (!superseded)
        found.kept.append(leftover.filePath());
    else if (QFile::remove(leftover.filePath()))
        found.removed.append(leftover.filePath());
}

// The previous version waits for its new one to be in place. While the contact file is still
// that version (byte for byte, or with only the plain password of an older file where the
// waiting copy has the new password line), the save never came so far: it goes. Otherwise the
// save was done, and the rename to the .BAK is finished. Without a contact file it stays.
void tidyWaitingBackup(const QFileInfo& leftover, const QByteArray& bytes,
                       const QString& contactFile, const QString& backup, LeftoverSaves& found) {
    if (!QFileInfo::exists(contactFile))
        return;
    const QByteArray current = bytesOf(contactFile);
    const bool sameVersion =
        bytes == current || (PlainPasswordLine(current) &&
                             WithPasswordLine(bytes, {}) == WithPasswordLine(current, {}));
    if (sameVersion) {
        if (QFile::remove(leftover.filePath()))
            found.removed.append(leftover.filePath());
        return;
    }
    const bool ownerOnly = HoldsPasswordLine(bytes) || HoldsPasswordLine(current);
    if (MoveBackupIntoPlace(leftover.filePath(), backup, ownerOnly))
        found.backedUp.append(backup);
}

// The files of a folder, without links: a link under a temporary name is nobody's leftover.
QFileInfoList filesIn(const QString& folder) {
    return QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
}

} // namespace

LeftoverSaves TidyLeftoverSaves(const QString& folder) {
    LeftoverSaves found;
    const QDir dir(folder);
    QSet<QString> seen;
    for (const QFileInfo& leftover : filesIn(folder)) {
        const QString savedFileName = savedFileNameOf(leftover.fileName());
        const QString saved = dir.filePath(savedFileName);
        const QString contactFile = ContactFilePath(folder, QFileInfo(saved).completeBaseName());
        const bool newVersion = savedFileName.endsWith(QStringLiteral(".CON"));
        const bool waitingBackup = !newVersion && BackupPath(contactFile) == saved;
        if (savedFileName.isEmpty() || (!newVersion && !waitingBackup))
            continue;
        const QByteArray bytes = bytesOf(leftover.filePath());
        if (!isWholeContactFile(bytes))
            continue;
        seen.insert(leftover.canonicalFilePath());
        if (newVersion)
            tidyNewVersion(leftover, bytes, saved, found);
        else
            tidyWaitingBackup(leftover, bytes, contactFile, saved, found);
    }
    // A save through a symbolic link writes its new version beside the file the link leads to.
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const QFileInfo link(ContactFilePath(folder, SlotFileBase(slot)));
        const QString target =
            link.isSymLink() && link.exists() ? link.canonicalFilePath() : QString();
        if (target.isEmpty())
            continue;
        const QFileInfo targetFile(target);
        for (const QFileInfo& leftover : filesIn(targetFile.absolutePath())) {
            if (seen.contains(leftover.canonicalFilePath()) ||
                !IsTemporarySaveName(leftover.fileName(), targetFile.fileName()))
                continue;
            const QByteArray bytes = bytesOf(leftover.filePath());
            if (!isWholeContactFile(bytes))
                continue;
            seen.insert(leftover.canonicalFilePath());
            tidyNewVersion(leftover, bytes, target, found);
        }
    }
    return found;
}

} // namespace book
