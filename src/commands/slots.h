// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"
#include "book/result.h"

#include <QString>
#include <array>
#include <memory>

// The six slots as a command sees them: their names and files, and where a changing command
// stores a slot's contacts (its file, or the window's open slot in the running copy).

namespace commands {

// One slot's contacts, to read them and to store them anew.
class SlotStore {
public:
    virtual ~SlotStore() = default;
    // The slot as saved; a failure (worded for the user) when it cannot be read or not be
    // changed now.
    virtual book::Result load() = 0;
    virtual const book::ContactTable& table() const = 0;
    virtual const QString& passwordLine() const = 0;
    // Replaces the slot's contacts, and its password line (a verifier in place of an older
    // file's plain password).
    virtual book::Result store(const book::ContactTable& table, const QString& passwordLine) = 0;
};

// A slot's contact file: read when loaded, written safely (its .BAK kept) when stored.
class FileSlotStore : public SlotStore {
public:
    explicit FileSlotStore(QString path) : path(std::move(path)) {}
    book::Result load() override;
    const book::ContactTable& table() const override { return contacts; }
    const QString& passwordLine() const override { return password; }
    book::Result store(const book::ContactTable& table, const QString& passwordLine) override;

private:
    QString path;
    book::ContactTable contacts;
    QString password;
};

class Slots {
public:
    virtual ~Slots() = default;
    virtual QString dataFolder() const = 0;
    virtual QString slotName(int slot) const = 0; // empty for a slot without a name
    virtual QString contactFile(int slot) const = 0;
    virtual std::unique_ptr<SlotStore> store(int slot) = 0;
    // A sync of the slot begins: a failure (worded for the user) when the slot is synced
    // elsewhere now. Each sync that began ends with endSync. Without a window, the lock keeps
    // every other run away.
    virtual book::Result beginSync(int) { return book::Result::success(); }
    virtual void endSync(int) {}
};

// The slots of a data folder as its settings file names them, without a window.
class FolderSlots : public Slots {
public:
    explicit FolderSlots(QString folder);
    QString dataFolder() const override { return folder; }
    QString slotName(int slot) const override { return names[slot - 1]; }
    QString contactFile(int slot) const override;
    std::unique_ptr<SlotStore> store(int slot) override;

private:
    QString folder;
    std::array<QString, book::SlotCount> names;
    int currentSlot = 1;
    QString currentFileBase;
};

// The slot a user names: by its number first, else by its name, letter case aside. A name that
// no slot or more than one slot carries is a failure.
book::Made<int> ResolveSlot(const QString& typed, const Slots& allSlots);

// How messages name a slot: its name, or "Slot 3" when it has none.
QString SlotLabel(const Slots& allSlots, int slot);

} // namespace commands
