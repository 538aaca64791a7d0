// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/result.h"

#include <QString>

// Where Dexmoor keeps its files and what they are called: the data folder, the six contact files,
// Contacts.INI, the backup of each save, the sync sidecar, the copy of a damaged file and the lock
// of a running copy. Everything else asks here; nothing else builds a path. The temporary names
// a save uses on the way are the safe write's own (safe_write.h).

namespace book {

// "Contact1" to "Contact6": the FileBase a slot button opens.
QString SlotFileBase(int slot);
// The FileBase of a first run.
QString DefaultFileBase();

// <folder>/<FileBase>.CON
QString ContactFilePath(const QString& folder, const QString& fileBase);
// <folder>/Contacts.INI
QString SettingsFilePath(const QString& folder);
// The previous version of a contact file, kept at each save: Contact1.CON -> Contact1.BAK.
QString BackupPath(const QString& contactFilePath);
// The link of a slot to a CardDAV address book and what was last synced, beside its contact
// file: Contact1.CON -> Contact1.SYNC. A slot that is not linked has none.
QString SyncFilePath(const QString& contactFilePath);
// What the contact file cannot hold, in a file of its own beside it: Contact1.CON ->
// Contact1.VCF. A slot whose contacts fit the contact file has none.
QString CompanionFilePath(const QString& contactFilePath);
// Its previous version, kept at each save beside the contact file's: Contact1.VCF.BAK.
QString CompanionBackupPath(const QString& contactFilePath);
// Where the cards of records changed outside Dexmoor are put: "Contact1 (set aside).VCF", then
// "Contact1 (set aside 2).VCF" and so on.
QString SetAsidePath(const QString& contactFilePath);
// <folder>/Dexmoor.lock, held while a copy of Dexmoor runs on the folder.
QString LockFilePath(const QString& folder);
// The main window's size and maximized state, apart from Contacts.INI.
QString WindowFilePath(const QString& folder);

// "Contact1.CON" -> "Contact1 (damaged).CON", then "Contact1 (damaged 2).CON" and so on: a name
// that says what the file is, and never one that already holds an earlier damaged copy.
QString DamagedCopyPath(const QString& path);
// Copies a file that could not be read through beside itself (DamagedCopyPath), so that writing
// over it loses nothing of what it held. A file that is gone meanwhile needs no copy. A failed
// copy is a failure: the caller must not write over the file then.
Result KeepDamagedCopy(const QString& path);
// The same with the copy's contents given (a contact file's password line made safe), written
// owner-only when asked.
Result KeepDamagedCopy(const QString& path, const QByteArray& contents, bool ownerOnly);

// The folder for the files: the program's own folder when it already holds Contacts.INI or a
// contact file of a slot (a portable copy), otherwise the per-user folder.
QString ChooseDataFolder(const QString& programFolder, const QString& userFolder);
// The same choice for the running program: its own folder, or ~/.local/share/Dexmoor
// (honouring XDG_DATA_HOME).
QString ChooseDataFolder();

} // namespace book
