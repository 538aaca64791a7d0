// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/import_wording.h"

#include "book/fields.h"
#include "ui/counted_text.h"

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
        fields.append(QCoreApplication::translate("ImportWording", "%1 here %2, in the file %3")
                          .arg(book::FieldLabel(field), contact.existing.field(field),
                               contact.record.field(field)));
    return (contact.takesFileValues
                ? QCoreApplication::translate("ImportWording", "takes the file's values: %1")
                : QCoreApplication::translate("ImportWording", "differs: %1"))
        .arg(fields.join(QStringLiteral("; ")));
}

QString details(const PlannedContact& contact) {
    QStringList parts;
    if (contact.endMissing)
        parts.append(QCoreApplication::translate("ImportWording",
                                                 "the card at line %1 has no END:VCARD: it was "
                                                 "read up to where the next card begins")
                         .arg(contact.line));
    if (contact.outcome == ImportOutcome::Completes && !contact.filledFields.isEmpty())
        //: The fields an imported contact fills in the existing one: "fills Voice #, Fax #".
        parts.append(QCoreApplication::translate("ImportWording", "fills %1")
                         .arg(fieldList(contact.filledFields)));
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
            //: A contact without a name is shown by what it holds first.
            return QCoreApplication::translate("ImportWording", "(%1)").arg(field);
    }
    //: A contact that holds nothing at all.
    return QCoreApplication::translate("ImportWording", "(empty)");
}

} // namespace

QString OutcomeText(ImportOutcome outcome) {
    switch (outcome) {
    case ImportOutcome::New:
        //: What happens to an imported contact: it is added as a new one.
        return QCoreApplication::translate("ImportWording", "new");
    case ImportOutcome::Completes:
        return QCoreApplication::translate("ImportWording", "completes the existing contact");
    case ImportOutcome::Differs:
        return QCoreApplication::translate("ImportWording", "differs from the existing contact");
    case ImportOutcome::AlreadyThere:
        return QCoreApplication::translate("ImportWording", "already there");
    case ImportOutcome::NoName:
        return QCoreApplication::translate("ImportWording", "not imported: no name");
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
    // How many of the file's contacts meet each outcome; English words one as it words many.
    const struct {
        ImportOutcome outcome;
        const char* plural;
        const char* singular;
    } shown[] = {//: The import preview's count of contacts that are added as new ones.
                 {ImportOutcome::New, QT_TRANSLATE_N_NOOP("ImportWording", "%n new"), "%n new"},
                 {ImportOutcome::Completes,
                  QT_TRANSLATE_N_NOOP("ImportWording", "%n complete existing contacts"),
                  "%n complete existing contacts"},
                 {ImportOutcome::Differs,
                  QT_TRANSLATE_N_NOOP("ImportWording", "%n differ from existing contacts"),
                  "%n differ from existing contacts"},
                 {ImportOutcome::AlreadyThere,
                  QT_TRANSLATE_N_NOOP("ImportWording", "%n already there"), "%n already there"},
                 {ImportOutcome::NoName, QT_TRANSLATE_N_NOOP("ImportWording", "%n without a name"),
                  "%n without a name"}};
    for (const auto& row : shown) {
        if (const int count = plan.count(row.outcome))
            parts.append(ui::countedText("ImportWording", row.plural, row.singular, count));
    }
    // Last, so that the list ends with what holds for these alone: none is among the rows.
    if (const int notFitting = plan.notFittingNotKept)
        parts.append(ui::countedText(
            "ImportWording",
            QT_TRANSLATE_N_NOOP("ImportWording", "%n do not fit and are not listed"),
            "%n does not fit and is not listed", notFitting));
    const QString holds =
        ui::countedText("ImportWording",
                        QT_TRANSLATE_N_NOOP("ImportWording", "%1 holds %n contacts: %2."),
                        "%1 holds %n contact: %2.", plan.total())
            .arg(fileName, parts.join(QStringLiteral(", ")));
    QStringList sentences{holds};
    if (const int nameless = plan.namelessNotKept)
        sentences.append(ui::countedText(
            "ImportWording",
            QT_TRANSLATE_N_NOOP("ImportWording", "%n more contacts without a name are not listed."),
            "%n more contact without a name is not listed.", nameless));
    sentences.append(plan.changesAnything()
                         ? QCoreApplication::translate("ImportWording",
                                                       "Nothing changes until you choose Import.")
                         : QCoreApplication::translate("ImportWording", "Nothing would change."));
    return sentences.join(QLatin1Char(' '));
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
        sentences.append(
            ui::countedText(
                "ImportWording",
                QT_TRANSLATE_N_NOOP("ImportWording", "Imported %n contacts: %1 new, %2 completed."),
                "Imported %n contact: %1 new, %2 completed.", added + completed)
                .arg(added)
                .arg(completed));
    else
        sentences.append(QCoreApplication::translate("ImportWording", "Nothing was imported."));
    if (tookFileValues > 0)
        sentences.append(ui::countedText(
            "ImportWording",
            QT_TRANSLATE_N_NOOP("ImportWording",
                                "%n contacts took the file's values where they differed."),
            "%n contact took the file's values where they differed.", tookFileValues));
    if (keptDiffering > 0)
        sentences.append(ui::countedText(
            "ImportWording",
            QT_TRANSLATE_N_NOOP("ImportWording",
                                "%n contacts kept their values where the file's differ."),
            "%n contact kept its values where the file's differ.", keptDiffering));
    if (const int there = plan.count(ImportOutcome::AlreadyThere))
        sentences.append(ui::countedText(
            "ImportWording", QT_TRANSLATE_N_NOOP("ImportWording", "%n were already there."),
            "%n was already there.", there));
    if (const int notFitting = plan.notFittingNotKept)
        sentences.append(ui::countedText("ImportWording",
                                         QT_TRANSLATE_N_NOOP("ImportWording",
                                                             "%n did not fit: the slot holds %1."),
                                         "%n did not fit: the slot holds %1.", notFitting)
                             .arg(book::RecordCount));
    if (const int nameless = plan.count(ImportOutcome::NoName))
        sentences.append(ui::countedText(
            "ImportWording",
            QT_TRANSLATE_N_NOOP("ImportWording", "%n were not imported: they have no name."),
            "%n was not imported: it has no name.", nameless));
    return sentences.join(QLatin1Char(' '));
}
