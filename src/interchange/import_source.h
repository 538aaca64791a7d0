// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/result.h"
#include "interchange/csv_contacts.h"
#include "interchange/import_plan.h"
#include "interchange/text_bytes.h"

#include <QByteArray>
#include <QString>

// The contacts of a file to import, whatever format it is in.

namespace interchange {

enum class ImportFormat { VCard, Csv, ContactFile };

// By the file's extension (.vcf, .vcard, .csv, .con), else by what it starts with.
ImportFormat DetectImportFormat(const QString& path, const QByteArray& start);

book::Made<QList<FoundContact>> ContactsFromVCards(const QByteArray& bytes);
// The plan of importing the cards into the table, made as they are read: a card that can no
// longer matter is passed over once its Name is known. `progress` counts kibibytes of the text.
book::Made<ImportPlan> PlanVCardImport(const book::ContactTable& table, const QByteArray& bytes,
                                       const ImportProgress& progress = {});
// The same for a file's text as ReadTextBytes read it.
book::Made<ImportPlan> PlanVCardImport(const book::ContactTable& table, const TextBytes& text,
                                       const ImportProgress& progress = {});

// Rows of a header we know are read by what their columns say; our own header field by field;
// any other header through the columns chosen.
QList<FoundContact> ContactsFromCsv(const CsvTable& table, const ColumnChoice& chosen);
// The same for a CSV file's bytes, planned into the table as the rows are read: a row that can no
// longer matter is passed over once its Name is known.
book::Made<ImportPlan> PlanCsvImport(const book::ContactTable& table, const QByteArray& bytes,
                                     const ColumnChoice& chosen,
                                     const ImportProgress& progress = {});
// The same for a file's text as ReadTextBytes read it; `progress` counts kibibytes.
book::Made<ImportPlan> PlanCsvImport(const book::ContactTable& table, const TextBytes& text,
                                     const ColumnChoice& chosen,
                                     const ImportProgress& progress = {});

// A file to import read and planned into the table, as the preview's defaults read it: a CSV
// file of a header we do not know through the first guess of its columns. A contact file's
// line 1 comes along: the caller checks its password before the plan is carried out.
struct ImportRead {
    ImportPlan plan;
    QString passwordLine; // a contact file's; empty for any other file
};
book::Made<ImportRead> ReadImportFile(const QString& path, const book::ContactTable& table);

} // namespace interchange
