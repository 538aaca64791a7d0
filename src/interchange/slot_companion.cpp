// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/slot_companion.h"

#include "book/contact_file.h"
#include "book/content_digest.h"
#include "book/data_folder.h"
#include "book/safe_write.h"
#include "interchange/companion_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>

namespace interchange {

namespace {

struct LoadedCompanion {
    QByteArray bytes;
    book::Made<QList<CompanionCard>> cards;
};

std::optional<LoadedCompanion> load(const QString& path) {
    QFile file(path);
    if (!QFileInfo::exists(path))
        return std::nullopt;
    LoadedCompanion loaded;
    if (!file.open(QIODevice::ReadOnly)) {
        loaded.cards.result = book::Result::failure(file.errorString(), 0, path);
        return loaded;
    }
    loaded.bytes = file.readAll();
    loaded.cards = ReadCompanion(loaded.bytes);
    loaded.cards.result.subject = path;
    return loaded;
}

book::Result writeSetAside(const QString& contactFilePath, const QList<CompanionCard>& cards,
                           bool ownerOnly, QString& path) {
    QByteArray bytes;
    for (const CompanionCard& card : cards)
        bytes += card.raw;
    path = book::SetAsidePath(contactFilePath);
    book::SafeWriteOptions options;
    options.ownerOnly = ownerOnly;
    return book::WriteFileSafely(path, bytes, options);
}

// True when the bytes are a companion as Dexmoor writes one: every card bound to a contact file.
bool isOurCompanion(const QByteArray& bytes) {
    const book::Made<QList<CompanionCard>> cards = ReadCompanion(bytes);
    return cards && !cards.value.isEmpty() &&
           std::all_of(cards.value.begin(), cards.value.end(),
                       [](const CompanionCard& card) { return card.file.has_value(); });
}

// The companions a save killed inside the companion's own steps left under temporary names:
// new versions that never came into place, and previous versions waiting to become the backup.
struct CompanionLeftovers {
    QStringList newVersions;
    QStringList waitingBackups;
};

CompanionLeftovers companionLeftovers(const QString& contactFilePath) {
    const QFileInfo companion(book::CompanionFilePath(contactFilePath));
    const QString backupName = QFileInfo(book::CompanionBackupPath(contactFilePath)).fileName();
    CompanionLeftovers found;
    for (const QFileInfo& file :
         companion.absoluteDir().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const bool newVersion = book::IsTemporarySaveName(file.fileName(), companion.fileName());
        if (!newVersion && !book::IsTemporarySaveName(file.fileName(), backupName))
            continue;
        QFile leftover(file.filePath());
        if (!leftover.open(QIODevice::ReadOnly) || !isOurCompanion(leftover.readAll()))
            continue;
        (newVersion ? found.newVersions : found.waitingBackups).append(file.filePath());
    }
    return found;
}

bool writtenWith(const std::optional<LoadedCompanion>& companion, quint64 contactFileDigest) {
    return companion && companion->cards && WrittenWith(companion->cards.value, contactFileDigest);
}

// The digest of the contact file's .BAK; nothing when there is none.
std::optional<quint64> backupDigest(const QString& contactFilePath) {
    QFile backup(book::BackupPath(contactFilePath));
    if (!backup.open(QIODevice::ReadOnly))
        return std::nullopt;
    return book::ContentDigest(backup.readAll());
}

// What a previous version of the companion, waiting to become its backup, is now.
enum class Waiting {
    Stale,     // its save came no further than making it, or the companion is gone
    Backup,    // the contact file of its save is in place: it is the backup it was to be
    Companion, // its save was cut before that contact file: it is the slot's companion still
};

// The companion newer than the one waiting was written first; the contact file of its save
// then, and only then the backup. The contact file's .BAK tells whether that file was written
// when its bytes stayed the same (a save that changed details only).
Waiting judgeWaiting(const std::optional<LoadedCompanion>& waiting,
                     const std::optional<LoadedCompanion>& companion, quint64 contactFileDigest,
                     const std::optional<quint64>& contactBackupDigest) {
    if (!companion || (waiting && waiting->bytes == companion->bytes))
        return Waiting::Stale;
    if (!companion->cards)
        return Waiting::Backup; // the damaged one is copied aside, the backup read instead
    if (writtenWith(companion, contactFileDigest) && contactBackupDigest &&
        writtenWith(waiting, *contactBackupDigest))
        return Waiting::Backup;
    if (writtenWith(waiting, contactFileDigest))
        return Waiting::Companion;
    return Waiting::Backup;
}

// A new version that never came into place goes: the contact file of its save was not written
// yet. A previous version waiting to become the backup is put where it belongs (see Waiting):
// so the companion's .BAK always goes with the contact file's .BAK.
void tidyCompanionLeftovers(const QString& contactFilePath,
                            const std::function<quint64()>& contactFileDigest, bool ownerOnly) {
    const CompanionLeftovers leftovers = companionLeftovers(contactFilePath);
    for (const QString& path : leftovers.newVersions)
        QFile::remove(path);
    if (leftovers.waitingBackups.isEmpty())
        return;
    const QString companionPath = book::CompanionFilePath(contactFilePath);
    const std::optional<quint64> contactBackup = backupDigest(contactFilePath);
    for (const QString& path : leftovers.waitingBackups) {
        switch (judgeWaiting(load(path), load(companionPath), contactFileDigest(), contactBackup)) {
        case Waiting::Stale:
            QFile::remove(path);
            break;
        case Waiting::Backup:
            book::MoveBackupIntoPlace(path, book::CompanionBackupPath(contactFilePath), ownerOnly);
            break;
        case Waiting::Companion:
            book::MoveBackupIntoPlace(path, companionPath, ownerOnly);
            break;
        }
    }
}

// Without mending: the companion of a save cut before its contact file, where it waits.
std::optional<LoadedCompanion>
companionOfCutSave(const QString& contactFilePath, const std::optional<LoadedCompanion>& current,
                   const std::function<quint64()>& contactFileDigest) {
    const QStringList waitingBackups = companionLeftovers(contactFilePath).waitingBackups;
    if (waitingBackups.isEmpty())
        return std::nullopt;
    const std::optional<quint64> contactBackup = backupDigest(contactFilePath);
    for (const QString& path : waitingBackups) {
        std::optional<LoadedCompanion> waiting = load(path);
        if (judgeWaiting(waiting, current, contactFileDigest(), contactBackup) ==
            Waiting::Companion)
            return waiting;
    }
    return std::nullopt;
}

} // namespace

CompanionReading ReadSlotCompanion(const QString& contactFilePath,
                                   const QByteArray& contactFileBytes, book::ContactTable& table,
                                   bool ownerOnly, CompanionMending mending) {
    const bool mend = mending == CompanionMending::Mend;
    CompanionReading reading;
    const QString companionPath = book::CompanionFilePath(contactFilePath);
    // The digests the cards are bound to, made only for a slot that has a companion (or what a
    // save of one left): a slot without one is opened without them.
    std::optional<quint64> digested;
    const std::function<quint64()> fileDigest = [&digested, &contactFileBytes] {
        if (!digested)
            digested = book::ContentDigest(contactFileBytes);
        return *digested;
    };
    const auto lineDigests = [&contactFileBytes] {
        return book::RecordLineDigests(contactFileBytes);
    };

    if (mend)
        tidyCompanionLeftovers(contactFilePath, fileDigest, ownerOnly);
    std::optional<LoadedCompanion> current = load(companionPath);
    if (!mend) {
        if (std::optional<LoadedCompanion> cut =
                companionOfCutSave(contactFilePath, current, fileDigest))
            current = std::move(cut);
    }
    if (current && current->cards && WrittenWith(current->cards.value, fileDigest())) {
        // An empty companion left by a save cut short just before it removed it.
        if (HoldsNoContact(current->cards.value)) {
            if (mend)
                QFile::remove(companionPath);
        } else
            BindCompanion(std::move(current->cards.value), lineDigests(), table);
        return reading;
    }
    if (current && !current->cards) {
        reading.damaged = current->cards.result;
        if (mend)
            reading.copiedAside = book::KeepDamagedCopy(companionPath);
    }
    if (!current)
        return reading; // none, or removed by a save: a backup is no longer the slot's
    // A damaged companion, or one that an earlier version's save cut short left: the backup is
    // the slot's when it was written with this contact file.
    std::optional<LoadedCompanion> previous = load(book::CompanionBackupPath(contactFilePath));
    if (previous && previous->cards && WrittenWith(previous->cards.value, fileDigest())) {
        // The slot had no companion before that save: the one it left goes.
        if (HoldsNoContact(previous->cards.value)) {
            if (mend && reading.damaged.ok)
                QFile::remove(companionPath);
            return reading;
        }
        BindCompanion(std::move(previous->cards.value), lineDigests(), table);
        if (mend && reading.damaged.ok) {
            book::SafeWriteOptions options;
            options.ownerOnly = ownerOnly;
            book::WriteFileSafely(companionPath, previous->bytes, options);
        }
        return reading;
    }
    if (!current->cards)
        return reading;
    // The contact file changed outside Dexmoor: each card still applies while its record's lines
    // are the ones it was made with.
    const CompanionBinding binding =
        BindCompanion(std::move(current->cards.value), lineDigests(), table);
    reading.setAsideCount = static_cast<int>(binding.setAside.size());
    if (mend && !binding.setAside.isEmpty()) {
        reading.setAsideFailed =
            writeSetAside(contactFilePath, binding.setAside, ownerOnly, reading.setAsidePath);
    }
    return reading;
}

book::Result ReadSlotFiles(const QString& contactFilePath, book::ContactTable& table,
                           const book::PasswordCallback& onPasswordLine) {
    QByteArray bytes;
    bool ownerOnly = false;
    const book::Result read = book::ReadContactFile(
        contactFilePath, table,
        [&](const QString& line) {
            ownerOnly = !line.isEmpty();
            onPasswordLine(line);
        },
        &bytes);
    if (read)
        ReadSlotCompanion(contactFilePath, bytes, table, ownerOnly, CompanionMending::ReadOnly);
    return read;
}

book::Result WriteSlotFiles(const QString& contactFilePath, const QString& password,
                            const book::ContactTable& table, book::PreviousVersion previous) {
    const book::Made<QByteArray> encoded = book::EncodeContactFile(password, table);
    if (!encoded)
        return encoded.result;
    const bool ownerOnly = !password.isEmpty();
    // The companion first: a save cut short before the contact file is in place reads back as
    // the slot before it (the companion's previous version waits to become the backup until
    // then).
    const QByteArray companion = WriteCompanion(table, encoded.value);
    QString waitingBackup;
    book::Result saved =
        companion.isEmpty()
            ? PrepareCompanionRemoval(contactFilePath, encoded.value, &waitingBackup)
            : WriteSlotCompanion(contactFilePath, companion, ownerOnly, &waitingBackup);
    if (!saved)
        return saved;
    saved = book::WriteEncodedContactFile(contactFilePath, encoded.value, password, previous);
    if (!saved) {
        // The companion as it was, with the contact file that stays.
        if (!waitingBackup.isEmpty())
            book::MoveBackupIntoPlace(waitingBackup, book::CompanionFilePath(contactFilePath),
                                      ownerOnly);
        return saved;
    }
    FinishCompanionSave(contactFilePath, waitingBackup, ownerOnly);
    // No contact needs a companion any more: it goes once the contact file is in place.
    if (companion.isEmpty())
        saved = RemoveSlotCompanion(contactFilePath);
    return saved;
}

book::Result WriteSlotCompanion(const QString& contactFilePath, const QByteArray& companionBytes,
                                bool ownerOnly, QString* waitingBackup) {
    const QString companionPath = book::CompanionFilePath(contactFilePath);
    // A slot without a companion first gets an empty one written with the contact file in
    // place: it becomes the backup, so that the backup matches that file's .BAK once the save is
    // done; a save cut short before reads back as the slot before it.
    if (!QFileInfo::exists(companionPath)) {
        QFile contactFile(contactFilePath);
        if (contactFile.open(QIODevice::ReadOnly)) {
            book::SafeWriteOptions emptyOptions;
            emptyOptions.ownerOnly = ownerOnly;
            const book::Result kept = book::WriteFileSafely(
                companionPath, EmptyCompanion(contactFile.readAll()), emptyOptions);
            if (!kept)
                return kept;
        }
    }
    QString waiting;
    book::SafeWriteOptions options;
    options.backupPath = book::CompanionBackupPath(contactFilePath);
    options.ownerOnly = ownerOnly;
    options.backupOwnerOnly = ownerOnly;
    options.waitingBackup = waitingBackup ? waitingBackup : &waiting;
    return book::WriteFileSafely(companionPath, companionBytes, options);
}

book::Result PrepareCompanionRemoval(const QString& contactFilePath,
                                     const QByteArray& contactFileBytes, QString* waitingBackup) {
    if (!QFileInfo::exists(book::CompanionFilePath(contactFilePath)))
        return book::Result::success();
    // The companion waits to become the backup, and an empty one, written with the new contact
    // file, stands in its place until that file is there.
    return WriteSlotCompanion(contactFilePath, EmptyCompanion(contactFileBytes), false,
                              waitingBackup);
}

void FinishCompanionSave(const QString& contactFilePath, const QString& waitingBackup,
                         bool ownerOnly) {
    if (!waitingBackup.isEmpty())
        book::MoveBackupIntoPlace(waitingBackup, book::CompanionBackupPath(contactFilePath),
                                  ownerOnly);
}

book::Result RemoveSlotCompanion(const QString& contactFilePath) {
    const QString companionPath = book::CompanionFilePath(contactFilePath);
    QFile companion(companionPath);
    if (!companion.exists() || companion.remove())
        return book::Result::success();
    return book::Result::failure(
        QCoreApplication::translate("SlotCompanion", "%1 could not be removed: %2")
            .arg(QDir::toNativeSeparators(companionPath), companion.errorString()),
        0, companionPath);
}

} // namespace interchange
