// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/slots.h"

#include "book/contact_file.h"
#include "book/data_folder.h"
#include "book/settings_file.h"
#include "interchange/slot_companion.h"
#include "sync/details_migration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace commands {

book::Result FileSlotStore::load() {
    contacts.ClearAll();
    password.clear();
    // A slot never saved has no file: it holds no contacts.
    if (!QFileInfo::exists(path))
        return book::Result::success();
    const book::Result read = interchange::ReadSlotFiles(
        path, contacts, [this](const QString& line) { password = line; });
    if (read) {
        // A linked slot saved by a version without companion files, as the window opens it.
        cardsync::TakeDetailsOfSlotWithoutCompanion(contacts, path);
        return read;
    }
    // Part of a file is not the slot: a command neither shows it nor stores over it.
    const QString shown = QDir::toNativeSeparators(path);
    if (read.line > 0)
        return book::Result::failure(
            QCoreApplication::translate("Slots", "%1 could not be read: %2 (line %3).")
                .arg(shown, read.reason, QString::number(read.line)));
    return book::Result::failure(
        QCoreApplication::translate("Slots", "%1 could not be read: %2.").arg(shown, read.reason));
}

book::Result FileSlotStore::store(const book::ContactTable& table, const QString& passwordLine) {
    const QString folder = QFileInfo(path).absolutePath();
    book::Result written = QDir().mkpath(folder)
                               ? interchange::WriteSlotFiles(path, passwordLine, table)
                               : book::Result::failure(folder);
    if (!written)
        return book::Result::failure(
            QCoreApplication::translate("Slots",
                                        "Could not save %1: %2. Nothing on disk was changed.")
                .arg(QDir::toNativeSeparators(path), written.reason));
    contacts = table;
    password = passwordLine;
    return written;
}

FolderSlots::FolderSlots(QString dataFolder) : folder(std::move(dataFolder)) {
    const book::SettingsReadResult read = book::ReadSettings(book::SettingsFilePath(folder));
    names = read.record.SlotNames;
    currentSlot = read.record.CurrentSlot;
    currentFileBase = read.record.FileBase;
}

QString FolderSlots::contactFile(int slot) const {
    // The open slot of the last run keeps the file it had then, as the window opens it.
    return book::ContactFilePath(folder,
                                 slot == currentSlot ? currentFileBase : book::SlotFileBase(slot));
}

std::unique_ptr<SlotStore> FolderSlots::store(int slot) {
    return std::make_unique<FileSlotStore>(contactFile(slot));
}

book::Made<int> ResolveSlot(const QString& typed, const Slots& allSlots) {
    book::Made<int> chosen;
    bool isNumber = false;
    const int number = typed.trimmed().toInt(&isNumber);
    if (isNumber && number >= 1 && number <= book::SlotCount) {
        chosen.value = number;
        return chosen;
    }
    QList<int> named;
    for (int slot = 1; slot <= book::SlotCount; ++slot) {
        const QString name = allSlots.slotName(slot);
        if (!name.isEmpty() && name.compare(typed.trimmed(), Qt::CaseInsensitive) == 0)
            named.append(slot);
    }
    if (named.size() == 1) {
        chosen.value = named.constFirst();
    } else if (named.isEmpty()) {
        chosen.result =
            book::Result::failure(QCoreApplication::translate(
                                      "Slots", "No slot is named \"%1\": name a slot by its number "
                                               "(1 to 6) or by its name.")
                                      .arg(typed));
    } else {
        QStringList numbers;
        for (int slot : named)
            numbers.append(QString::number(slot));
        chosen.result =
            book::Result::failure(QCoreApplication::translate(
                                      "Slots", "The slots %1 are all named \"%2\": name one by its "
                                               "number.")
                                      .arg(numbers.join(QStringLiteral(", ")), typed));
    }
    return chosen;
}

QString SlotLabel(const Slots& allSlots, int slot) {
    const QString name = allSlots.slotName(slot);
    return name.isEmpty() ? book::SlotNumberName(slot) : name;
}

} // namespace commands
