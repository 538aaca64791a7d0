// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every benchmark measures on: a full slot of long fields, in a folder on the disk where
// the data folder lives (a tmpfs would make every fsync free).

#include "book/contact_book.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace bench {

// About as long as a box shows, with letters from the upper half of the code page.
// Every tenth record has "verkauf" in its internet address, so a search for it finds 50.
inline QString longField(int recordNumber, int fieldNumber) {
    if (fieldNumber == book::Name)
        return QStringLiteral("Müller-Lüdenscheidt & Søn, Zweigstelle %1").arg(recordNumber);
    if (fieldNumber == book::Internet)
        return QStringLiteral("%1.zweigstelle-%2@mueller-luedenscheidt-und-soehne.example")
            .arg(recordNumber % 10 == 0 ? QStringLiteral("verkauf") : QStringLiteral("info"))
            .arg(recordNumber);
    return QStringLiteral("Field %1 of record %2: Hauptstraße 12, 8000 Zürich, +41 44 123 45 67")
        .arg(fieldNumber)
        .arg(recordNumber);
}

inline book::ContactTable fullTable() {
    book::ContactTable table;
    for (int r = 1; r <= book::RecordCount; ++r) {
        for (int f = 1; f <= book::FieldCount; ++f)
            table.setField(r, f, longField(r, f));
    }
    return table;
}

// A fresh folder beside the data folder (under the user's data location), removed afterwards.
inline QString benchFolderTemplate() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QDir().mkpath(base);
    return base + QStringLiteral("/dexmoor-bench-XXXXXX");
}

} // namespace bench
