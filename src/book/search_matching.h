// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"

#include <QString>
#include <QStringList>
#include <array>

// The search window's matching, without widgets.

namespace book {

// Which of the field groups (fields.h) are ticked, by SearchGroup.
using SearchGroups = std::array<bool, SearchGroupCount>;

// Trimmed of blanks and upper-cased, as the search compares it.
QString SearchTextFrom(const QString& typed);

// True when the field is not empty and holds the search text, letter case aside (every
// letter, not only A to Z).
bool MatchField(const QString& fieldText, const QString& searchText);

// The numbers of the records that match in a ticked group, in record order, each record at most
// once. A free record (empty Name) that matches is found too: it gives an empty entry.
QList<int> SearchRecords(const ContactTable& table, const QString& searchText,
                         const SearchGroups& groups);

} // namespace book
