#include "book/search_matching.h"

namespace book {

namespace {

// Fields in table order meet the groups in the order the search tests them (fields.cpp).
bool recordMatches(const ContactRecord& record, const QString& searchText,
                   const SearchGroups& groups) {
    for (const FieldDescription& field : Fields) {
        if (groups[field.group] && MatchField(record.field(field.number), searchText))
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
    // Qt compares case-insensitively by case folding, which covers every letter that has a
    // case ("ü" finds "Ü"), not only A to Z.
    return !fieldText.isEmpty() && fieldText.contains(searchText, Qt::CaseInsensitive);
}

QList<int> SearchRecords(const ContactTable& table, const QString& searchText,
                         const SearchGroups& groups) {
    QList<int> found;
    for (int r = 1; r <= RecordCount; ++r) {
        if (recordMatches(table.record(r), searchText, groups))
            found.append(r);
    }
    return found;
}

} // namespace book
