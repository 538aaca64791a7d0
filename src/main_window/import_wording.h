// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interchange/import_plan.h"

#include <QList>
#include <QString>

// How the import preview and the summary after an import put what an import does into words.

// One row of the preview: the contact's name (or what it holds first), what happens to it, and
// the details ("fills Fax #").
struct ImportPreviewRow {
    QString name;
    QString outcome;
    QString details;
    // Its values differ from the existing contact's: the file's can be taken instead.
    bool offersFileValues = false;
    bool takesFileValues = false;

    bool operator==(const ImportPreviewRow& other) const {
        return name == other.name && outcome == other.outcome && details == other.details &&
               offersFileValues == other.offersFileValues &&
               takesFileValues == other.takesFileValues;
    }
};

QList<ImportPreviewRow> ImportPreviewRows(const interchange::ImportPlan& plan);

// "cards.vcf holds 5 contacts: 2 new, 1 complete existing contacts. Nothing changes until you
// choose Import."
QString ImportPreviewSummary(const QString& fileName, const interchange::ImportPlan& plan);

// "Imported 120 contacts: 117 new, 3 completed. 15 did not fit: the slot holds 500."
QString ImportSummaryMessage(const interchange::ImportPlan& plan);

// What the preview says will happen to a contact ("new", "completes the existing contact").
QString OutcomeText(interchange::ImportOutcome outcome);
