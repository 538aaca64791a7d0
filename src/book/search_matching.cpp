// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/search_matching.h"

#include <algorithm>
#include <array>
#include <vector>

namespace book {

namespace {

// Fields in table order meet the groups in the order the search tests them (fields.cpp).
// Letters compare by their case folding, which covers every letter that has a case ("ü" finds
// "Ü", a letter beyond the basic plane by its pair of surrogates), not only A to Z.

// The folding of a unit beyond ASCII: a low surrogate after a high one folds with it as one
// character (the high surrogate of a letter and of its folding agree).
[[gnu::noinline]] char16_t foldedBeyondAscii(const char16_t* ch, const char16_t* start) {
    const char16_t unit = *ch;
    if (QChar::isLowSurrogate(unit) && ch > start && QChar::isHighSurrogate(ch[-1]))
        return QChar::lowSurrogate(QChar::toCaseFolded(QChar::surrogateToUcs4(ch[-1], unit)));
    return char16_t(QChar::toCaseFolded(char32_t(unit)));
}

// The folding of the unit at ch. Plain ASCII, most of what a field holds, folds here without
// a call or the Unicode tables.
inline char16_t foldedAt(const char16_t* ch, const char16_t* start) {
    const char16_t unit = *ch;
    if (unit < 0x80)
        return unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit;
    return foldedBeyondAscii(ch, start);
}

// The search text folded once, with a skip for each folded unit's low byte (Horspool): most
// places of a field are passed without a look at the units between.
class FoldedMatcher {
public:
    explicit FoldedMatcher(const QString& searchText) {
        const auto* text = reinterpret_cast<const char16_t*>(searchText.utf16());
        const qsizetype length = searchText.size();
        folded.reserve(length);
        for (qsizetype i = 0; i < length; ++i)
            folded.push_back(foldedAt(text + i, text));
        const qsizetype longest = std::min<qsizetype>(length, 255);
        skip.fill(static_cast<unsigned char>(longest));
        for (qsizetype i = length - longest; i < length - 1; ++i)
            skip[folded[i] & 0xff] = static_cast<unsigned char>(length - 1 - i);
    }

    bool foundIn(const QString& fieldText) const {
        const auto pattern = static_cast<qsizetype>(folded.size());
        const qsizetype length = fieldText.size();
        if (pattern == 0)
            return true;
        const auto* text = reinterpret_cast<const char16_t*>(fieldText.constData());
        const char16_t last = folded[pattern - 1];
        for (qsizetype at = pattern - 1; at < length;) {
            const char16_t unit = foldedAt(text + at, text);
            if (unit == last) {
                qsizetype matched = 1;
                while (matched < pattern &&
                       foldedAt(text + at - matched, text) == folded[pattern - 1 - matched])
                    ++matched;
                if (matched == pattern)
                    return true;
            }
            at += skip[unit & 0xff];
        }
        return false;
    }

private:
    std::vector<char16_t> folded;
    std::array<unsigned char, 256> skip{};
};

bool fieldMatches(const QString& fieldText, const FoldedMatcher& matcher) {
    return !fieldText.isEmpty() && matcher.foundIn(fieldText);
}

bool recordMatches(const ContactRecord& record, const FoldedMatcher& matcher,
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
    return fieldMatches(fieldText, FoldedMatcher(searchText));
}

QList<int> SearchRecords(const ContactTable& table, const QString& searchText,
                         const SearchGroups& groups) {
    const FoldedMatcher matcher(searchText);
    QList<int> found;
    for (int r = 1; r <= RecordCount; ++r) {
        if (recordMatches(table.record(r), matcher, groups))
            found.append(r);
    }
    return found;
}

} // namespace book
