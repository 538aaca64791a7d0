// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/search_matching.h"

#include <QStringMatcher>

namespace book {

namespace {

// Fields in table order meet the groups in the order the search tests them (fields.cpp).
// Qt compares case-insensitively by case folding, which covers every letter that has a case
// ("ü" finds "Ü"), not only A to Z. The matcher prepares the search text once for every field.
QStringMatcher matcherFor(const QString& searchText) {
    return QStringMatcher(searchText, Qt::CaseInsensitive);
}

bool fieldMatches(const QString& fieldText, const QStringMatcher& matcher) {
    return !fieldText.isEmpty() && matcher.indexIn(fieldText) >= 0;
}

bool recordMatches(const ContactRecord& record, const QStringMatcher& matcher,
                   const SearchGroups& groups) {
    for (const FieldDescription& field : Fields) {
        if (groups[field.group] && fieldMatches(record.field(field.number), matcher))
            return true;
    }
    return false;
}

} // namespace

QString SearchTextFrom(const QString& typed) {
    // Letter by letter: QString::toUpper() turns "ß" into "SS", which no field holding "ß"
    // contains, so a typed "straße" would not find "Hauptstraße".
    QString text = typed.trimmed();
    for (QChar& character : text)
        character = character.toUpper();
    return text;
}

bool MatchField(const QString& fieldText, const QString& searchText) {
    return fieldMatches(fieldText, matcherFor(searchText));
}

QList<int> SearchRecords(const ContactTable& table, const QString& searchText,
                         const SearchGroups& groups) {
    const QStringMatcher matcher = matcherFor(searchText);
    QList<int> found;
    for (int r = 1; r <= RecordCount; ++r) {
        if (recordMatches(table.record(r), matcher, groups))
            found.append(r);
    }
    return found;
}

} // namespace book
