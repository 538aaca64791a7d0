// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"
#include "book/contact_file.h"
#include "book/result.h"

#include <QByteArray>
#include <QString>

// A slot's companion file on disk, beside its contact file: read after the contact file, written
// before it, and removed (when no contact needs it any more) after it. A save cut short between
// the two leaves a companion that was not written with the contact file in place; its backup,
// written with it, is then taken (the slot as it was before that save). Only cards of records
// changed outside Dexmoor are set aside.

namespace interchange {

struct CompanionReading {
    // The companion could not be read: it was copied aside (`copiedAside` tells how that went),
    // and the slot opens with what the contact file holds.
    book::Result damaged;
    book::Result copiedAside;
    // The cards of records whose lines in the contact file changed outside Dexmoor were put in
    // this file (or could not be: `setAsideFailed`).
    QString setAsidePath;
    int setAsideCount = 0;
    book::Result setAsideFailed;
};

// Whether reading may mend the slot's files (finish a save cut short, copy a damaged companion
// aside, set cards aside): the slot's own window does; a reader of someone else's slot (an
// import, a command, a sync's look at the slot as saved) only reads.
enum class CompanionMending { Mend, ReadOnly };

// Gives the table that was read from the contact file's bytes what the companion keeps for it.
CompanionReading ReadSlotCompanion(const QString& contactFilePath,
                                   const QByteArray& contactFileBytes, book::ContactTable& table,
                                   bool ownerOnly,
                                   CompanionMending mending = CompanionMending::Mend);

// Reads a slot whole, its contact file then its companion, without mending anything: the
// contact file's result (the companion is read only when the contact file was).
book::Result ReadSlotFiles(const QString& contactFilePath, book::ContactTable& table,
                           const book::PasswordCallback& onPasswordLine);

// Saves a slot: its contact file and its companion, in the order that makes a save cut short at
// any moment read back as the slot before or after it.
book::Result WriteSlotFiles(const QString& contactFilePath, const QString& password,
                            const book::ContactTable& table,
                            book::PreviousVersion previous = book::PreviousVersion::KeptAsBackup);

// The steps of WriteSlotFiles, for a caller that makes them one by one.
// Writes the companion (WriteCompanion's bytes, not empty) before the contact file is written.
// Its previous version (for a slot that had none, an empty one written with the contact file in
// place) waits under a temporary name, given in `waitingBackup`, to become the backup once the
// contact file is in place (FinishCompanionSave): so the two .BAK files are always one save, also
// after a save cut short in between is mended by the next read.
book::Result WriteSlotCompanion(const QString& contactFilePath, const QByteArray& companionBytes,
                                bool ownerOnly, QString* waitingBackup = nullptr);
// A table that needs no companion: before its contact file is written, the companion there
// waits to become the backup and an empty one takes its place; after it is written and the
// save finished, that goes too.
book::Result PrepareCompanionRemoval(const QString& contactFilePath,
                                     const QByteArray& contactFileBytes,
                                     QString* waitingBackup = nullptr);
void FinishCompanionSave(const QString& contactFilePath, const QString& waitingBackup,
                         bool ownerOnly);
book::Result RemoveSlotCompanion(const QString& contactFilePath);

} // namespace interchange
