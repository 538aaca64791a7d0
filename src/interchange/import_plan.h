// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <bitset>
#include <functional>

// What an import will do to each contact found, worked out before anything changes, and doing
// it. A contact completes an existing one only when exactly one record of the table (as it was
// before the import) and exactly one contact of the file carry its Name; the empty fields of that
// record are filled, and the fields whose values differ take the file's only when the user says.
// Every other contact goes into a free record, while there is one.
//
// A long file is planned as it is read: only the contacts that can still matter are kept (one of
// a Name the table holds, a new one while it can still have a free record, one without a Name
// while the preview lists those); the others are counted, not kept.

namespace interchange {

struct FoundContact {
    book::ContactRecord record; // as read, with its details: nothing is left out
    QStringList leftOut;        // kinds of data no field takes ("photos"), kept in the details
    // Where it begins in its file (a vCard's BEGIN line, from 1); 0 when the format has no lines
    // to name.
    int line = 0;
    // A vCard without END:VCARD: read up to where the next card begins, or to the end of the
    // file. What the card meant to hold after that point may be missing or belong to another.
    bool endMissing = false;
};

// What happens to a contact the plan lists. One that does not fit (no free record is left for
// it) is never listed, only counted: ImportPlan::notFittingNotKept.
enum class ImportOutcome {
    New,          // into the first free record
    Completes,    // fills empty fields or adds details to the existing contact of the same Name
    Differs,      // the existing contact of the same Name has other values, and no empty field
                  // the file fills: it changes only when the user takes the file's values
    AlreadyThere, // the existing contact of the same Name has nothing to add and nothing other
    NoName,       // nothing to name it by: not imported
};

struct PlannedContact {
    book::ContactRecord record; // what will be stored: the contact as found, whole
    QStringList leftOut;        // the kinds of data its details keep
    int line = 0;               // as found
    bool endMissing = false;    // as found
    ImportOutcome outcome = ImportOutcome::New;
    int recordNumber = 0;    // the record it goes into or completes; 0 when none
    QList<int> filledFields; // Completes: the field numbers it fills
    // Completes and Differs: the fields that hold a value both here and in the file, and the two
    // differ. They keep the value here unless `takesFileValues`.
    QList<int> differingFields;
    bool takesFileValues = false;
    book::ContactRecord existing; // Completes and Differs: the contact here, as it stands
    // Completes: the details it adds to those of the contact here (numbers and addresses it does
    // not have, a birthday or photo it lacks); false when it adds none.
    bool addsDetails = false;
    book::ContactDetails completedDetails;

    bool offersFileValues() const { return !differingFields.isEmpty(); }
};

struct ImportPlan {
    QList<PlannedContact> contacts; // in the order found; those not kept left out
    // Contacts counted but not kept: every one that does not fit, and those without a Name
    // beyond the ones listed.
    int notFittingNotKept = 0;
    int namelessNotKept = 0;

    // Of every contact found, also those not kept (NoName).
    int count(ImportOutcome outcome) const;
    int total() const;
    int notKept() const { return notFittingNotKept + namelessNotKept; }
    bool changesAnything() const;
};

// The plan made one contact at a time, in the order found.
class ImportPlanner {
public:
    // At most this many contacts without a Name are listed.
    static constexpr int NamelessListed = book::RecordCount;

    explicit ImportPlanner(const book::ContactTable& table);

    // Whether a contact of this Name, found next, would be kept. One that would not is only
    // counted (passOver) and need not be read whole.
    bool keeps(const QString& name) const;
    // Whether any contact found next would be kept, whatever its Name.
    bool keepsEvery() const {
        return newKept < freeNumbers.size() && namelessKept < NamelessListed;
    }
    void add(FoundContact found);
    void passOver(const QString& name);
    ImportPlan finish();

private:
    // A contact kept so far: a match (the only one of its Name in the file so far, which the
    // table holds once), a new one, or one without a Name; or dropped later (a new one pushed
    // out by an earlier one).
    enum class Kept { Match, New, Nameless, Dropped };
    void addNew(PlannedContact contact);

    // A bit of `heldBits` for a Name, from its length and its last characters: a Name whose bit
    // is clear is none the table holds, known without hashing it whole.
    static std::size_t heldBit(const QString& name);

    const book::ContactTable& table;
    std::bitset<4096> heldBits;        // set for every Name the table holds
    QHash<QString, int> heldOnce;      // Names the table holds in one record: its number
    QHash<QString, qsizetype> matches; // their contacts in the file so far, while there is one
    QSet<QString> repeated;            // of those, Names the file holds more than once
    QList<int> freeNumbers;            // the table's free records, in record order
    int newKept = 0;
    int namelessKept = 0;
    QList<Kept> kinds; // beside plan.contacts
    ImportPlan plan;
};

using ImportProgress = std::function<void(int done, int total)>;

ImportPlan PlanImport(const book::ContactTable& table, const QList<FoundContact>& found,
                      const ImportProgress& progress = {});

// A new identity for a contact: "urn:uuid:" and a random UUID.
QString NewContactUid();
// The details here, with what the found ones add: numbers, addresses and kept properties not
// here yet, and each single value (a birthday, the photo) that is empty here.
book::ContactDetails CompletedDetails(const book::ContactDetails& here,
                                      const book::ContactDetails& found);

// Carries the plan out on the table it was made for; the number of records changed.
int ApplyImport(const ImportPlan& plan, book::ContactTable& table);

// The records in use of a table, in record order: what an export writes.
QList<book::ContactRecord> RecordsInUse(const book::ContactTable& table);
// The same as contacts to import (another slot's contact file).
QList<FoundContact> ContactsOfTable(const book::ContactTable& table);

} // namespace interchange
