#pragma once

#include "book/contact_book.h"

#include <QString>

// Imported text in characters the contact file can store. Typographic punctuation becomes its
// ASCII twin (’ ‘ → ', “ ” → ", – — → -, … → ...), an accented letter its base letter where
// that one can be stored (ő → o), anything else "?".

namespace interchange {

QString StorableText(const QString& text);

// The record with every field made storable; true in `changed` when any character changed.
book::ContactRecord StorableRecord(const book::ContactRecord& record, bool* changed);

} // namespace interchange
