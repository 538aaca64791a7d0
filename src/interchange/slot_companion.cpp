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
    // A save cut short after the companion: the one written with this contact file is its backup.
    const std::optional<LoadedCompanion> previous =
        load(book::CompanionBackupPath(contactFilePath));
    if (previous && previous->cards && WrittenWith(previous->cards.value, fileDigest)) {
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
    book::SafeWriteOptions options;
    options.backupPath = book::CompanionBackupPath(contactFilePath);
    options.ownerOnly = ownerOnly;
    options.backupOwnerOnly = ownerOnly;
    return book::WriteFileSafely(book::CompanionFilePath(contactFilePath), companionBytes, options);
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
        QCoreApplication::translate("Companion", "%1 could not be removed: %2")
            .arg(QDir::toNativeSeparators(companionPath), companion.errorString()),
        0, companionPath);
}

} // namespace interchange
