#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The in-memory state of the running program: the open slot's contact table, the six slot
// names and the few flags the windows and the file procedures share. One instance per run.

namespace book {

constexpr int FieldCount = 11;
constexpr int RecordCount = 500;
constexpr int SlotCount = 6;

// Field numbers 1 to 11, in the order of the contact file and of the main window's boxes.
enum Field : int {
    Name = 1,
    ContactPerson = 2,
    Voice = 3,
    Fax = 4,
    Data = 5,
    Address1 = 6,
    Address2 = 7,
    Address3 = 8,
    Products1 = 9,
    Products2 = 10,
    Internet = 11,
};

// How a field is called to the user: the label above its box in the main window, numbered for
// the boxes that share a label ("Street Address 2").
QString FieldLabel(int fieldNumber);

struct ContactRecord {
    std::array<QString, FieldCount> fields; // fields[0] is field 1 (Name)

    const QString& field(int fieldNumber) const { return fields[fieldNumber - 1]; }
    void setField(int fieldNumber, const QString& text) { fields[fieldNumber - 1] = text; }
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
    std::optional<int> FindFirstFree() const;
    QStringList ListedNames() const;

    const ContactRecord& record(int recordNumber) const { return records[recordNumber - 1]; }
    ContactRecord& record(int recordNumber) { return records[recordNumber - 1]; }
    const QString& field(int recordNumber, int fieldNumber) const {
        return record(recordNumber).field(fieldNumber);
    }
    void setField(int recordNumber, int fieldNumber, const QString& text) {
        record(recordNumber).setField(fieldNumber, text);
    }
    void clearRecord(int recordNumber) { record(recordNumber).clear(); }

    bool operator==(const ContactTable& other) const;
    bool operator!=(const ContactTable& other) const { return !(*this == other); }

private:
    std::array<ContactRecord, RecordCount> records;
};

struct ContactBook {
    ContactTable table;
    std::array<QString, SlotCount> slotNames; // slotNames[0] is slot 1
    qint16 CurrentSlot = 0;
    QString FileBase;
    QString Password; // a password verifier (or an older file's plain line 1); empty: none
    bool Authorized = false;
    bool Changed = false;
    qint16 ListedCount = 0;
    std::optional<double> SavedLeft;
    std::optional<double> SavedTop;

    // Slot numbers run 1 to 6.
    const QString& SlotNames(int slot) const { return slotNames[slot - 1]; }
    void setSlotName(int slot, const QString& name) { slotNames[slot - 1] = name; }
    const QString& currentSlotName() const { return SlotNames(CurrentSlot); }
};

} // namespace book
