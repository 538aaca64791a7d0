// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a CSV file: the reader must return a result, never crash or hang, and the
// contacts of any table it reads must come out of it, whatever its header.
#include "interchange/csv_contacts.h"
#include "interchange/csv_table.h"
#include "interchange/import_source.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const book::Made<interchange::CsvTable> read = interchange::ReadCsv(bytes);
    if (!read.result.ok)
        return 0;
    const QList<interchange::FoundContact> contacts =
        interchange::ContactsFromCsv(read.value, interchange::GuessColumns(read.value.header));
    if (contacts.size() != read.value.rows.size())
        std::abort();
    for (const interchange::FoundContact& contact : contacts) {
        for (const QString& field : contact.record.fields) {
            if (field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r')))
                std::abort(); // a field is a single line
        }
    }
    return 0;
}
