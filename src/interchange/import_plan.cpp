// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/import_plan.h"

#include <QHash>
#include <QUuid>
#include <algorithm>
#include <cstring>

namespace interchange {

int ImportPlan::count(ImportOutcome outcome) const {
    const int notKept = outcome == ImportOutcome::NoName ? namelessNotKept : 0;
    return notKept + static_cast<int>(std::count_if(contacts.begin(), contacts.end(),
                                                    [outcome](const PlannedContact& contact) {
                                                        return contact.outcome == outcome;
                                                    }));
}

int ImportPlan::total() const {
    return static_cast<int>(contacts.size()) + notKept();
}

bool ImportPlan::changesAnything() const {
    return std::any_of(contacts.begin(), contacts.end(), [](const PlannedContact& contact) {
        return contact.outcome == ImportOutcome::New ||
               contact.outcome == ImportOutcome::Completes ||
               (contact.outcome == ImportOutcome::Differs && contact.takesFileValues);
    });
}

namespace {

void addMissing(QList<book::LabelledValue>& here, const QList<book::LabelledValue>& found) {
    for (const book::LabelledValue& value : found) {
        const bool known = std::any_of(here.begin(), here.end(), [&](const book::LabelledValue& v) {
            return v.value == value.value;
        });
        if (!known)
            here.append(value);
    }
}

template <typename Value> void fillEmpty(Value& here, const Value& found) {
    if (here == Value{})
        here = found;
}

} // namespace

QString NewContactUid() {
    return QStringLiteral("urn:uuid:") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

book::ContactDetails CompletedDetails(const book::ContactDetails& here,
                                      const book::ContactDetails& found) {
    book::ContactDetails completed = here;
    addMissing(completed.phones, found.phones);
    addMissing(completed.emails, found.emails);
    addMissing(completed.addresses, found.addresses);
    addMissing(completed.webSites, found.webSites);
    fillEmpty(completed.birthday, found.birthday);
    fillEmpty(completed.anniversary, found.anniversary);
    fillEmpty(completed.nickname, found.nickname);
    fillEmpty(completed.jobTitle, found.jobTitle);
    fillEmpty(completed.department, found.department);
    fillEmpty(completed.note, found.note);
    if (completed.photo.isEmpty()) {
        completed.photo = found.photo;
        completed.photoType = found.photoType;
    }
    fillEmpty(completed.uid, found.uid);
    for (const QByteArray& lines : found.kept) {
        if (!completed.kept.contains(lines))
            completed.kept.append(lines);
    }
    return completed;
}

ImportPlanner::ImportPlanner(const book::ContactTable& table) : table(table) {
    QHash<QString, int> held;
    for (int number = 1; number <= book::RecordCount; ++number) {
        const book::ContactRecord& record = table.record(number);
        if (!record.inUse()) {
            freeNumbers.append(number);
            continue;
        }
        const QString& name = record.field(book::Name);
        heldBits.set(heldBit(name));
        if (held.contains(name))
            heldOnce.remove(name);
        else
            heldOnce.insert(name, number);
        ++held[name];
    }
}

std::size_t ImportPlanner::heldBit(const QString& name) {
    const qsizetype last = std::min<qsizetype>(name.size(), 4);
    quint64 end = 0;
    std::memcpy(&end, name.utf16() + name.size() - last, static_cast<size_t>(last) * 2);
    // The high bits of a multiplication by an odd constant mix all of its bits.
    const quint64 mixed = (end ^ static_cast<quint64>(name.size())) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(mixed >> 52);
}

bool ImportPlanner::keeps(const QString& name) const {
    if (name.isEmpty())
        return namelessKept < NamelessListed;
    if (heldBits.test(heldBit(name)) && heldOnce.contains(name) && !repeated.contains(name))
        return true;
    return newKept < freeNumbers.size();
}

void ImportPlanner::passOver(const QString& name) {
    ++(name.isEmpty() ? plan.namelessNotKept : plan.notFittingNotKept);
}

void ImportPlanner::add(FoundContact found) {
    PlannedContact contact;
    contact.record = std::move(found.record);
    contact.leftOut = std::move(found.leftOut);
    contact.line = found.line;
    contact.endMissing = found.endMissing;
    if (!contact.record.inUse()) {
        if (namelessKept >= NamelessListed) {
            ++plan.namelessNotKept;
            return;
        }
        contact.outcome = ImportOutcome::NoName;
        plan.contacts.append(std::move(contact));
        kinds.append(Kept::Nameless);
        ++namelessKept;
        return;
    }
    const QString name = contact.record.field(book::Name);
    if (heldOnce.contains(name) && !repeated.contains(name)) {
        const auto match = matches.constFind(name);
        if (match == matches.constEnd()) {
            matches.insert(name, plan.contacts.size());
            plan.contacts.append(std::move(contact));
            kinds.append(Kept::Match);
            return;
        }
        // A second contact of the Name: neither completes the one here, both are new ones.
        kinds[*match] = Kept::New;
        ++newKept;
        matches.erase(match);
        repeated.insert(name);
    }
    addNew(std::move(contact));
    // The new ones beyond the free records, last found first, do not fit.
    for (qsizetype i = kinds.size() - 1; newKept > freeNumbers.size() && i >= 0; --i) {
        if (kinds[i] == Kept::New) {
            kinds[i] = Kept::Dropped;
            plan.contacts[i] = PlannedContact();
            --newKept;
            ++plan.notFittingNotKept;
        }
    }
}

void ImportPlanner::addNew(PlannedContact contact) {
    if (newKept >= freeNumbers.size()) {
        ++plan.notFittingNotKept;
        return;
    }
    plan.contacts.append(std::move(contact));
    kinds.append(Kept::New);
    ++newKept;
}

ImportPlan ImportPlanner::finish() {
    qsizetype nextFree = 0;
    ImportPlan finished;
    finished.notFittingNotKept = plan.notFittingNotKept;
    finished.namelessNotKept = plan.namelessNotKept;
    finished.contacts.reserve(plan.contacts.size());
    for (qsizetype i = 0; i < plan.contacts.size(); ++i) {
        PlannedContact& contact = plan.contacts[i];
        if (kinds[i] == Kept::Dropped)
            continue;
        if (kinds[i] == Kept::Match) {
            contact.recordNumber = heldOnce.value(contact.record.field(book::Name));
            const book::ContactRecord& record = table.record(contact.recordNumber);
            contact.existing = record;
            for (int field = 2; field <= book::FieldCount; ++field) {
                const QString& here = record.field(field);
                const QString& inTheFile = contact.record.field(field);
                if (inTheFile.isEmpty() || here == inTheFile)
                    continue;
                if (here.isEmpty())
                    contact.filledFields.append(field);
                else
                    contact.differingFields.append(field);
            }
            contact.completedDetails = CompletedDetails(record.details(), contact.record.details());
            contact.addsDetails = contact.completedDetails != record.details();
            if (!contact.filledFields.isEmpty() || contact.addsDetails)
                contact.outcome = ImportOutcome::Completes;
            else if (!contact.differingFields.isEmpty())
                contact.outcome = ImportOutcome::Differs;
            else
                contact.outcome = ImportOutcome::AlreadyThere;
        } else if (kinds[i] == Kept::New) {
            contact.outcome = ImportOutcome::New;
            contact.recordNumber = freeNumbers.at(nextFree++);
            // A contact has its identity from its first import on, for every export and sync.
            if (contact.record.details().uid.isEmpty()) {
                book::ContactDetails details = contact.record.details();
                details.uid = NewContactUid();
                contact.record.setDetails(details);
            }
        }
        finished.contacts.append(std::move(contact));
    }
    plan = ImportPlan();
    kinds.clear();
    return finished;
}

ImportPlan PlanImport(const book::ContactTable& table, const QList<FoundContact>& found,
                      const ImportProgress& progress) {
    ImportPlanner planner(table);
    for (qsizetype i = 0; i < found.size(); ++i) {
        planner.add(found[i]);
        if (progress && i % 100 == 0)
            progress(static_cast<int>(i), static_cast<int>(found.size()));
    }
    if (progress)
        progress(static_cast<int>(found.size()), static_cast<int>(found.size()));
    return planner.finish();
}

int ApplyImport(const ImportPlan& plan, book::ContactTable& table) {
    int changed = 0;
    for (const PlannedContact& contact : plan.contacts) {
        if (contact.outcome == ImportOutcome::New) {
            table.record(contact.recordNumber) = contact.record;
            ++changed;
        } else if (contact.outcome == ImportOutcome::Completes ||
                   (contact.outcome == ImportOutcome::Differs && contact.takesFileValues)) {
            for (int field : contact.filledFields)
                table.setField(contact.recordNumber, field, contact.record.field(field));
            if (contact.takesFileValues) {
                for (int field : contact.differingFields)
                    table.setField(contact.recordNumber, field, contact.record.field(field));
            }
            if (contact.addsDetails)
                table.record(contact.recordNumber).setDetails(contact.completedDetails);
            ++changed;
        }
    }
    return changed;
}

QList<book::ContactRecord> RecordsInUse(const book::ContactTable& table) {
    QList<book::ContactRecord> records;
    for (int number = 1; number <= book::RecordCount; ++number) {
        if (table.record(number).inUse())
            records.append(table.record(number));
    }
    return records;
}

QList<FoundContact> ContactsOfTable(const book::ContactTable& table) {
    QList<FoundContact> contacts;
    for (const book::ContactRecord& record : RecordsInUse(table))
        contacts.append({record, {}});
    return contacts;
}

} // namespace interchange
