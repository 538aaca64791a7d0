// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_details.h"
#include "book/fields.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

// The in-memory state of the running program: the open slot's contact table, the six slot
// names and the few flags the windows and the file procedures share. One instance per run.

namespace book {

constexpr int RecordCount = 500;
constexpr int SlotCount = 6;
// A slot name is at most this long (it shows on a slot button).
constexpr int SlotNameLength = 11;

struct ContactRecord {
    std::array<QString, FieldCount> fields; // fields[0] is field 1 (Name)
    // Everything beyond the eleven fields; none for most contacts. Shared between copies of the
    // table (an undo step, a sync's base) until one of them changes it.
    std::shared_ptr<const ContactDetails> extra;

    // Every field counts, and every detail: a copy that lost one is another contact.
    bool operator==(const ContactRecord& other) const {
        return fields == other.fields && details() == other.details();
    }
    bool operator!=(const ContactRecord& other) const { return !(*this == other); }

    const ContactDetails& details() const;
    bool hasDetails() const { return extra != nullptr; }
    void setDetails(const ContactDetails& details);
    // The same, taking the details' own values instead of sharing them anew.
    void setDetails(ContactDetails&& details);

    const QString& field(int fieldNumber) const { return fields[fieldNumber - 1]; }
    void setField(int fieldNumber, const QString& text) { fields[fieldNumber - 1] = text; }
    void setField(int fieldNumber, QString&& text) { fields[fieldNumber - 1] = std::move(text); }
    // A record is in use when its Name is not empty, whatever its other fields hold.
    bool inUse() const { return !fields[0].isEmpty(); }
    void clear();
};

// Exactly 500 records numbered 1 to 500. Records never move; every lookup scans in order and
// compares names exactly (case-sensitive, no trimming).
class ContactTable {
public:
    void ClearAll();
    std::optional<int> FindFirstByName(const QString& name) const;
    // The highest record number whose Name equals the given name: the one a click on that name
    // in the list leaves showing.
    std::optional<int> FindLastByName(const QString& name) const;
    std::optional<int> FindFirstFree() const;
    QStringList ListedNames() const;
    // The numbers of the records in use, in record order: one entry of the name list each.
    QList<int> RecordsInUse() const;
    // The Names of these records, in the order given.
    QStringList NamesOf(const QList<int>& recordNumbers) const;

    const ContactRecord& record(int recordNumber) const { return records[recordNumber - 1]; }
    ContactRecord& record(int recordNumber) { return records[recordNumber - 1]; }
    const QString& field(int recordNumber, int fieldNumber) const {
        return record(recordNumber).field(fieldNumber);
    }
    void setField(int recordNumber, int fieldNumber, const QString& text) {
        record(recordNumber).setField(fieldNumber, text);
    }
    void setField(int recordNumber, int fieldNumber, QString&& text) {
        record(recordNumber).setField(fieldNumber, std::move(text));
    }
    void clearRecord(int recordNumber) { record(recordNumber).clear(); }

    bool operator==(const ContactTable& other) const;

private:
    std::array<ContactRecord, RecordCount> records;
};

// Names in the order the name list shows them: the user's locale, letter case deciding only
// between names that are otherwise equal.
void SortForNameList(QStringList& names);
// Record numbers in the same order, by their Names; records of equal Names stay in record order.
void SortForNameList(QList<int>& recordNumbers, const ContactTable& table);

// "Slot 2": a slot called by its number.
QString SlotNumberName(int slot);

struct ContactBook {
    ContactTable table;
    std::array<QString, SlotCount> slotNames; // slotNames[0] is slot 1
    qint16 CurrentSlot = 0;
    QString FileBase;
    // Never the typed password: a verifier made from it (or an older file's plain line 1 until
    // the right answer replaces it by its verifier); empty: no password.
    QString Password;
    bool Authorized = false;
    bool Changed = false;
    qint16 ListedCount = 0;
    std::optional<double> SavedLeft;
    std::optional<double> SavedTop;

    // Slot numbers run 1 to 6. SlotNames is the name as stored and shown on the slot's button,
    // empty for an unnamed slot.
    const QString& SlotNames(int slot) const { return slotNames[slot - 1]; }
    void setSlotName(int slot, const QString& name) { slotNames[slot - 1] = name; }
    // What every sentence and caption calls a slot: its name, or "Slot 2" while it has none.
    QString slotDisplayName(int slot) const;
    // The open slot, so called.
    QString currentSlotName() const { return slotDisplayName(CurrentSlot); }
    void setCurrentSlotName(const QString& name) { setSlotName(CurrentSlot, name); }
};

} // namespace book
