// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/import_plan.h"

#include <QHash>
#include <QUuid>

namespace interchange {

int ImportPlan::count(ImportOutcome outcome) const {
    return static_cast<int>(
        std::count_if(contacts.begin(), contacts.end(), [outcome](const PlannedContact& contact) {
            return contact.outcome == outcome;
        }));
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

ImportPlan PlanImport(const book::ContactTable& table, const QList<FoundContact>& found,
                      const ImportProgress& progress) {
    ImportPlan plan;
    QHash<QString, int> inFile;
    for (int i = 0; i < found.size(); ++i) {
        PlannedContact contact;
        contact.record = found[i].record;
        contact.leftOut = found[i].leftOut;
        contact.line = found[i].line;
        contact.endMissing = found[i].endMissing;
        if (!contact.record.inUse())
            contact.outcome = ImportOutcome::NoName;
        else
            ++inFile[contact.record.field(book::Name)];
        plan.contacts.append(std::move(contact));
        if (progress && i % 100 == 0)
            progress(i, static_cast<int>(found.size()));
    }

    QHash<QString, QList<int>> inTable;
    QList<int> freeRecords;
    for (int number = 1; number <= book::RecordCount; ++number) {
        const book::ContactRecord& record = table.record(number);
        if (record.inUse())
            inTable[record.field(book::Name)].append(number);
        else
            freeRecords.append(number);
    }

    for (PlannedContact& contact : plan.contacts) {
        if (contact.outcome == ImportOutcome::NoName)
            continue;
        const QString& name = contact.record.field(book::Name);
        const QList<int> existing = inTable.value(name);
        if (existing.size() == 1 && inFile.value(name) == 1) {
            contact.recordNumber = existing.first();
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
        } else if (!freeRecords.isEmpty()) {
            contact.outcome = ImportOutcome::New;
            contact.recordNumber = freeRecords.takeFirst();
            // A contact has its identity from its first import on, for every export and sync.
            if (contact.record.details().uid.isEmpty()) {
                book::ContactDetails details = contact.record.details();
                details.uid = NewContactUid();
                contact.record.setDetails(details);
            }
        } else {
            contact.outcome = ImportOutcome::DoesNotFit;
        }
    }
    if (progress)
        progress(static_cast<int>(found.size()), static_cast<int>(found.size()));
    return plan;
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
