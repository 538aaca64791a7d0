// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/import_wording.h"

#include "book/fields.h"

#include <QCoreApplication>
#include <QStringList>

using interchange::ImportOutcome;
using interchange::ImportPlan;
using interchange::PlannedContact;

namespace {

QString fieldList(const QList<int>& fields) {
    QStringList labels;
    for (int field : fields)
        labels.append(book::FieldLabel(field));
    return labels.join(QStringLiteral(", "));
}

// "Voice # here 555-1, in the file 555-2"
QString differences(const PlannedContact& contact) {
    QStringList fields;
    for (int field : contact.differingFields)
        fields.append(QStringLiteral("%1 here %2, in the file %3")
                          .arg(book::FieldLabel(field), contact.existing.field(field),
                               contact.record.field(field)));
    return (contact.takesFileValues ? QStringLiteral("takes the file's values: ")
                                    : QStringLiteral("differs: ")) +
           fields.join(QStringLiteral("; "));
}

QString details(const PlannedContact& contact) {
    QStringList parts;
    if (contact.endMissing)
        parts.append(QCoreApplication::translate("ImportWording",
                                                 "the card at line %1 has no END:VCARD: it was "
                                                 "read up to where the next card begins")
                         .arg(contact.line));
    if (contact.outcome == ImportOutcome::Completes && !contact.filledFields.isEmpty())
        parts.append(QStringLiteral("fills ") + fieldList(contact.filledFields));
    if (contact.offersFileValues())
        parts.append(differences(contact));
    const bool keeps = contact.outcome == ImportOutcome::New ||
                       (contact.outcome == ImportOutcome::Completes && contact.addsDetails);
    if (keeps && !contact.leftOut.isEmpty())
        parts.append(QCoreApplication::translate("ImportWording", "kept with the contact: %1")
                         .arg(contact.leftOut.join(QStringLiteral(", "))));
    return parts.join(QStringLiteral(". "));
}

// A name for the row of a contact without one: what it holds first.
QString shownName(const PlannedContact& contact) {
    if (contact.record.inUse())
        return contact.record.field(book::Name);
    for (const QString& field : contact.record.fields) {
        if (!field.isEmpty())
            return QStringLiteral("(") + field + QStringLiteral(")");
    }
    return QStringLiteral("(empty)");
}

} // namespace

QString CountedText(int count, const char* one, const char* many) {
    return QString::number(count) + QLatin1Char(' ') + QLatin1String(count == 1 ? one : many);
}

QString OutcomeText(ImportOutcome outcome) {
    switch (outcome) {
    case ImportOutcome::New:
        return QStringLiteral("new");
    case ImportOutcome::Completes:
        return QStringLiteral("completes the existing contact");
    case ImportOutcome::Differs:
        return QStringLiteral("differs from the existing contact");
    case ImportOutcome::AlreadyThere:
        return QStringLiteral("already there");
    case ImportOutcome::DoesNotFit:
        return QStringLiteral("does not fit: the slot holds 500");
    case ImportOutcome::NoName:
        return QStringLiteral("not imported: no name");
    }
    return {};
}

QList<ImportPreviewRow> ImportPreviewRows(const ImportPlan& plan) {
    QList<ImportPreviewRow> rows;
    rows.reserve(plan.contacts.size());
    for (const PlannedContact& contact : plan.contacts)
        rows.append({shownName(contact), OutcomeText(contact.outcome), details(contact),
                     contact.offersFileValues(), contact.takesFileValues});
    return rows;
}

QString ImportPreviewSummary(const QString& fileName, const ImportPlan& plan) {
    QStringList parts;
    const std::pair<ImportOutcome, const char*> shown[] = {
        {ImportOutcome::New, "new"},
        {ImportOutcome::Completes, "complete existing contacts"},
        {ImportOutcome::Differs, "differ from existing contacts"},
        {ImportOutcome::AlreadyThere, "already there"},
        {ImportOutcome::DoesNotFit, "do not fit"},
        {ImportOutcome::NoName, "without a name"}};
    for (const auto& [outcome, text] : shown) {
        if (const int count = plan.count(outcome))
            parts.append(QString::number(count) + QLatin1Char(' ') + QLatin1String(text));
    }
    return QStringLiteral("%1 holds %2: %3.%4")
        .arg(fileName, CountedText(static_cast<int>(plan.contacts.size()), "contact", "contacts"),
             parts.join(QStringLiteral(", ")),
             plan.changesAnything() ? QStringLiteral(" Nothing changes until you choose Import.")
                                    : QStringLiteral(" Nothing would change."));
}

QString ImportSummaryMessage(const ImportPlan& plan) {
    const int added = plan.count(ImportOutcome::New);
    int completed = plan.count(ImportOutcome::Completes);
    int tookFileValues = 0;
    int keptDiffering = 0;
    for (const PlannedContact& contact : plan.contacts) {
        if (contact.offersFileValues())
            ++(contact.takesFileValues ? tookFileValues : keptDiffering);
        if (contact.outcome == ImportOutcome::Differs && contact.takesFileValues)
            ++completed;
    }
    QStringList sentences;
    if (added + completed > 0)
        sentences.append(QStringLiteral("Imported %1: %2 new, %3 completed.")
                             .arg(CountedText(added + completed, "contact", "contacts"))
                             .arg(added)
                             .arg(completed));
    else
        sentences.append(QStringLiteral("Nothing was imported."));
    if (tookFileValues > 0)
        sentences.append(QStringLiteral("%1 the file's values where they differed.")
                             .arg(CountedText(tookFileValues, "contact took", "contacts took")));
    if (keptDiffering > 0)
        sentences.append(QStringLiteral("%1 where the file's differ.")
                             .arg(CountedText(keptDiffering, "contact kept its values",
                                              "contacts kept their values")));
    if (const int there = plan.count(ImportOutcome::AlreadyThere))
        sentences.append(CountedText(there, "was", "were") + QStringLiteral(" already there."));
    if (const int notFitting = plan.count(ImportOutcome::DoesNotFit))
        sentences.append(QStringLiteral("%1 did not fit: the slot holds %2.")
                             .arg(notFitting)
                             .arg(book::RecordCount));
    if (const int nameless = plan.count(ImportOutcome::NoName))
        sentences.append(
            nameless == 1
                ? QStringLiteral("1 was not imported: it has no name.")
                : QStringLiteral("%1 were not imported: they have no name.").arg(nameless));
    return sentences.join(QLatin1Char(' '));
}
