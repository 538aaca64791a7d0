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
};

// Writes all bytes to a temporary file beside `path` and renames it over `path` only once
// every byte is written and flushed, then syncs the folder so the rename itself is kept.
// A failure carries the system's reason and names the file.
Result WriteFileSafely(const QString& path, const QByteArray& bytes,
                       const SafeWriteOptions& options = {});

// A temporary name beside a file, as a save uses while it writes: "Contact1.CON.aQxRtB" (six
// random letters). A save killed at the wrong moment may leave such a file behind.
QString TemporarySavePath(const QString& path);
// True when a file name is one that TemporarySavePath (or Qt's own safe save) makes for the
// contact file of that name. Six letters that read as a word ("backup", "BACKUP", "Backup")
// are not ours: a user may name a copy so.
bool IsTemporarySaveName(const QString& fileName, const QString& contactFileName);

} // namespace book
