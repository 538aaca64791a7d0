// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/result.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <optional>

// Replacing a file so that a failed or interrupted write never costs the old contents, and the
// names a save uses on the way.

namespace book {

struct SafeWriteOptions {
    QString backupPath; // when not empty, the previous file is kept here (one generation)
    // When set, the backup holds these bytes instead of the previous file's own.
    std::optional<QByteArray> backupBytes;
    bool ownerOnly = false; // permissions 0600, also for the backup
    // The backup alone is owner-only (the previous file held a password, the new one does not).
    bool backupOwnerOnly = false;
    // When set, the previous file is left waiting under its temporary name beside the backup,
    // given here (empty when none was made), for the caller to put in place with
    // MoveBackupIntoPlace once the rest of its save is done.
    QString* waitingBackup = nullptr;
};

// Writes all bytes to a new file beside `path` and renames it over `path` only once every byte
// is written and flushed, then syncs the folder so the rename itself is kept. Through a symbolic
// link the file it leads to is replaced and the link stays; a link that leads nowhere is not
// replaced. The previous file, when kept, waits under a temporary name of the backup until the
// new one is in place, and only then becomes the backup: the backup is never the file in place.
// A failure carries the system's reason and names the file.
Result WriteFileSafely(const QString& path, const QByteArray& bytes,
                       const SafeWriteOptions& options = {});

// Puts a previous version that waits under a temporary name in the backup's place, owner-only
// when asked. Where both names are links of one file, the waiting name is removed. False (and
// the waiting file removed) when the rename failed.
bool MoveBackupIntoPlace(const QString& waitingPath, const QString& backupPath, bool ownerOnly);

// A temporary name beside a file, as a save uses while it writes: "Contact1.CON.aQxRtB" (six
// random letters); beside the backup, the previous version waiting to become it. A save killed
// at the wrong moment may leave such a file behind.
QString TemporarySavePath(const QString& path);
// True when a file name is one that TemporarySavePath (or Qt's own safe save) makes for the
// file of that name. Six letters that read as a word ("backup", "BACKUP", "Backup") are not
// ours: a user may name a copy so.
bool IsTemporarySaveName(const QString& fileName, const QString& savedFileName);

// The path a symbolic link at `path` leads to (through any links after it) when nothing is
// there; empty when `path` is no link, or the file it leads to is there.
QString MissingLinkTarget(const QString& path);

} // namespace book
