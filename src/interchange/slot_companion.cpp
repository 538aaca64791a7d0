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

// A new version that never came into place goes: the contact file of its save was not written
// yet. A previous version goes while the companion is still that version (its save came no
// further), and otherwise becomes the backup it was to be. Without a companion, what waits is
// the empty backup of a slot that had none, and goes.
void tidyCompanionLeftovers(const QString& contactFilePath, bool ownerOnly) {
    const CompanionLeftovers leftovers = companionLeftovers(contactFilePath);
    for (const QString& path : leftovers.newVersions)
        QFile::remove(path);
    const QString companionPath = book::CompanionFilePath(contactFilePath);
    for (const QString& path : leftovers.waitingBackups) {
        const std::optional<LoadedCompanion> waiting = load(path);
        const std::optional<LoadedCompanion> companion = load(companionPath);
        if (!companion || (waiting && waiting->bytes == companion->bytes))
            QFile::remove(path);
        else
            book::MoveBackupIntoPlace(path, book::CompanionBackupPath(contactFilePath), ownerOnly);
    }
}

} // namespace

CompanionReading ReadSlotCompanion(const QString& contactFilePath,
                                   const QByteArray& contactFileBytes, book::ContactTable& table,
                                   bool ownerOnly, CompanionMending mending) {
    const bool mend = mending == CompanionMending::Mend;
    CompanionReading reading;
    const QString companionPath = book::CompanionFilePath(contactFilePath);
    const quint64 fileDigest = book::ContentDigest(contactFileBytes);
    const std::array<quint64, book::RecordCount> lineDigests =
        book::RecordLineDigests(contactFileBytes);

    if (mend)
        tidyCompanionLeftovers(contactFilePath, ownerOnly);
    const std::optional<LoadedCompanion> current = load(companionPath);
    if (current && current->cards && WrittenWith(current->cards.value, fileDigest)) {
        // An empty companion left by a save cut short just before it removed it.
        if (HoldsNoContact(current->cards.value)) {
            if (mend)
                QFile::remove(companionPath);
        } else
            BindCompanion(current->cards.value, lineDigests, table);
        return reading;
    }
    if (current && !current->cards) {
        reading.damaged = current->cards.result;
        if (mend)
            reading.copiedAside = book::KeepDamagedCopy(companionPath);
    }
    if (!current)
        return reading; // none, or removed by a save: a backup is no longer the slot's
    // A save cut short after the companion: the one written with this contact file is its
    // backup. Where the save was cut before that backup was in place (and the slot not mended),
    // the previous version waiting to become it is the newer one.
    std::optional<LoadedCompanion> previous;
    if (!mend) {
        for (const QString& path : companionLeftovers(contactFilePath).waitingBackups) {
            std::optional<LoadedCompanion> waiting = load(path);
            if (waiting && waiting->bytes != current->bytes)
                previous = std::move(waiting);
        }
    }
    if (!previous)
        previous = load(book::CompanionBackupPath(contactFilePath));
    if (previous && previous->cards && WrittenWith(previous->cards.value, fileDigest)) {
        // The slot had no companion before that save: the one it left goes.
        if (HoldsNoContact(previous->cards.value)) {
            if (mend && reading.damaged.ok)
                QFile::remove(companionPath);
            return reading;
        }
        BindCompanion(previous->cards.value, lineDigests, table);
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
    const CompanionBinding binding = BindCompanion(current->cards.value, lineDigests, table);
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
    // the slot before it (the companion's backup goes with the contact file there).
    const QByteArray companion = WriteCompanion(table, encoded.value);
    book::Result saved = companion.isEmpty()
                             ? PrepareCompanionRemoval(contactFilePath, encoded.value)
                             : WriteSlotCompanion(contactFilePath, companion, ownerOnly);
    if (saved)
        saved = book::WriteEncodedContactFile(contactFilePath, encoded.value, password, previous);
    // No contact needs a companion any more: it goes once the contact file is in place.
    if (saved && companion.isEmpty())
        saved = RemoveSlotCompanion(contactFilePath);
    return saved;
}

book::Result WriteSlotCompanion(const QString& contactFilePath, const QByteArray& companionBytes,
                                bool ownerOnly) {
    const QString companionPath = book::CompanionFilePath(contactFilePath);
    // A slot without a companion: its backup becomes an empty one written with the contact file
    // in place, so that it matches that file's .BAK once the save is done, and a save cut short
    // reads back as the slot before it (never as that file with an older save's backup).
    if (!QFileInfo::exists(companionPath)) {
        QFile contactFile(contactFilePath);
        if (contactFile.open(QIODevice::ReadOnly)) {
            book::SafeWriteOptions backupOptions;
            backupOptions.ownerOnly = ownerOnly;
            const book::Result kept =
                book::WriteFileSafely(book::CompanionBackupPath(contactFilePath),
                                      EmptyCompanion(contactFile.readAll()), backupOptions);
            if (!kept)
                return kept;
        }
    }
    book::SafeWriteOptions options;
    options.backupPath = book::CompanionBackupPath(contactFilePath);
    options.ownerOnly = ownerOnly;
    options.backupOwnerOnly = ownerOnly;
    return book::WriteFileSafely(companionPath, companionBytes, options);
}

book::Result PrepareCompanionRemoval(const QString& contactFilePath,
                                     const QByteArray& contactFileBytes) {
    if (!QFileInfo::exists(book::CompanionFilePath(contactFilePath)))
        return book::Result::success();
    // The companion becomes the backup, and an empty one, written with the new contact file,
    // stands in its place until that file is there.
    return WriteSlotCompanion(contactFilePath, EmptyCompanion(contactFileBytes), false);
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
