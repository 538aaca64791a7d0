// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/data_folder.h"

#include "book/contact_book.h"
#include "book/safe_write.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace book {

namespace {

const QString ContactFileSuffix = QStringLiteral(".CON");
const QString BackupSuffix = QStringLiteral(".BAK");
const QString SyncSuffix = QStringLiteral(".SYNC");
const QString CompanionSuffix = QStringLiteral(".VCF");
const QString SettingsFileName = QStringLiteral("Contacts.INI");
const QString LockFileName = QStringLiteral("Dexmoor.lock");
const QString WindowFileName = QStringLiteral("Dexmoor-window.INI");

} // namespace

QString SlotFileBase(int slot) {
    return QStringLiteral("Contact%1").arg(slot);
}

QString DefaultFileBase() {
    return SlotFileBase(1);
}

QString ContactFilePath(const QString& folder, const QString& fileBase) {
    return QDir(folder).filePath(fileBase + ContactFileSuffix);
}

QString SettingsFilePath(const QString& folder) {
    return QDir(folder).filePath(SettingsFileName);
}

QString BackupPath(const QString& contactFilePath) {
    const QFileInfo info(contactFilePath);
    return info.dir().filePath(info.completeBaseName() + BackupSuffix);
}

QString SyncFilePath(const QString& contactFilePath) {
    const QFileInfo info(contactFilePath);
    return info.dir().filePath(info.completeBaseName() + SyncSuffix);
}

QString WindowFilePath(const QString& folder) {
    return QDir(folder).filePath(WindowFileName);
}

QString LockFilePath(const QString& folder) {
    return QDir(folder).filePath(LockFileName);
}

QString CompanionFilePath(const QString& contactFilePath) {
    const QFileInfo info(contactFilePath);
    return info.dir().filePath(info.completeBaseName() + CompanionSuffix);
}

QString CompanionBackupPath(const QString& contactFilePath) {
    return CompanionFilePath(contactFilePath) + BackupSuffix;
}

namespace {

// "Contact1.CON" -> "Contact1 (<what>).CON", then "Contact1 (<what> 2).CON" and so on.
QString freeMarkedPath(const QString& path, const QString& what) {
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    for (int number = 1;; ++number) {
        const QString mark = number == 1 ? QStringLiteral(" (%1)").arg(what)
                                         : QStringLiteral(" (%1 %2)").arg(what).arg(number);
        const QString candidate = info.dir().filePath(info.completeBaseName() + mark + suffix);
        // A symbolic link that leads nowhere still takes the name: writing there would go
        // through it, or fail at every save.
        const QFileInfo taken(candidate);
        if (!taken.exists() && !taken.isSymLink())
            return candidate;
    }
}

} // namespace

QString DamagedCopyPath(const QString& path) {
    return freeMarkedPath(path, QStringLiteral("damaged"));
}

QString SetAsidePath(const QString& contactFilePath) {
    return freeMarkedPath(CompanionFilePath(contactFilePath), QStringLiteral("set aside"));
}

Result KeepDamagedCopy(const QString& path) {
    if (!QFileInfo::exists(path))
        return Result::success(); // gone meanwhile: nothing left to lose
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result::failure(
            QCoreApplication::translate("DataFolder",
                                        "the damaged file could not be read to keep a copy "
                                        "(%1)")
                .arg(file.errorString()),
            0, path);
    return KeepDamagedCopy(path, file.readAll(), false);
}

Result KeepDamagedCopy(const QString& path, const QByteArray& contents, bool ownerOnly) {
    const QString copyPath = DamagedCopyPath(path);
    SafeWriteOptions options;
    options.ownerOnly = ownerOnly;
    const Result written = WriteFileSafely(copyPath, contents, options);
    if (!written)
        return Result::failure(QCoreApplication::translate(
                                   "DataFolder", "the damaged file could not be kept as %1 (%2)")
                                   .arg(QDir::toNativeSeparators(copyPath), written.reason),
                               0, path);
    return Result::success();
}

QString ChooseDataFolder(const QString& programFolder, const QString& userFolder) {
    QStringList ownFiles{SettingsFilePath(programFolder)};
    for (int slot = 1; slot <= SlotCount; ++slot)
        ownFiles.append(ContactFilePath(programFolder, SlotFileBase(slot)));
    for (const QString& path : ownFiles) {
        if (QFileInfo(path).isFile())
            return programFolder;
    }
    return userFolder;
}

QString ChooseDataFolder() {
    // The per-user folder is the generic data folder plus "Dexmoor": what AppDataLocation gives
    // for the application name "Dexmoor" without an organization, whatever names are set.
    const QString userFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
        QStringLiteral("/Dexmoor");
    return ChooseDataFolder(QCoreApplication::applicationDirPath(), userFolder);
}

} // namespace book
