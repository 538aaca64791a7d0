// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"

#include <QString>

// Text in characters the contact file can store: what the file keeps of a value that holds
// others (the companion file keeps the value itself). Typographic punctuation becomes its ASCII
// twin (’ ‘ → ', “ ” → ", – — → -, … → ...), an accented letter its base letter where that one
// can be stored (ő → o), anything else "?".

namespace book {

QString StorableText(const QString& text);

// The record with every field made storable; true in `changed` when any character changed.
ContactRecord StorableRecord(const ContactRecord& record, bool* changed);

} // namespace book
