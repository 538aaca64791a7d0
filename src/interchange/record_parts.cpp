// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/record_parts.h"

#include <QSet>
#include <algorithm>

namespace interchange {

namespace {

// A word as the lists below spell it: lower case, without dots ("Ph.D." is "phd").
QString bareWord(const QString& word) {
    QString bare = word.toLower();
    bare.remove(QLatin1Char('.'));
    return bare;
}

bool isTitle(const QString& word) {
    static const QSet<QString> titles{"mr",  "mrs",  "ms",  "miss", "mx",   "dr",  "prof",
                                      "sir", "dame", "rev", "herr", "frau", "hr",  "fr",
                                      "mme", "mlle", "sr",  "sra",  "srta", "dott"};
    return titles.contains(bareWord(word));
}

bool isSuffix(const QString& word) {
    static const QSet<QString> suffixes{"jr",  "sr",  "ii",  "iii", "iv",  "2nd", "3rd",
                                        "4th", "esq", "phd", "md",  "mba", "dds", "cpa"};
    return suffixes.contains(bareWord(word));
}

// Words that start a family name inside a name: "Ludwig van Beethoven".
bool isParticle(const QString& word) {
    static const QSet<QString> particles{"van", "von", "de",  "der", "den", "del", "della",
                                         "di",  "da",  "du",  "des", "dos", "das", "la",
                                         "le",  "ten", "ter", "zu",  "zur", "vom"};
    return particles.contains(word.toLower());
}

QStringList wordsOf(const QString& text) {
    return text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Takes the titles off the front of `words` and the suffixes off its end, leaving one word at
// least.
void takeTitlesAndSuffixes(QStringList& words, QStringList& prefixes, QStringList& suffixes) {
    while (words.size() > 1 && isTitle(words.first()))
        prefixes.append(words.takeFirst());
    while (words.size() > 1 && isSuffix(words.last()))
        suffixes.prepend(words.takeLast());
}

bool isFamilyName(const QStringList& words) {
    if (words.isEmpty() || isTitle(words.first()))
        return false;
    return std::all_of(words.begin(), words.end() - 1, isParticle);
}

bool hasDigit(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

int digitCount(const QString& text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }));
}

// Splits "Region Code" (or "City Code") at the postal code that ends it: the last words that hold
// a digit, four characters at least and two digits of them. `code` is empty when there is none.
void splitCode(const QString& text, QString* rest, QString* code) {
    QStringList words = text.split(QLatin1Char(' '));
    int start = static_cast<int>(words.size());
    while (start > 0 && hasDigit(words[start - 1]))
        --start;
    const QString candidate = words.mid(start).join(QLatin1Char(' '));
    if (QString(candidate).remove(QLatin1Char(' ')).size() < 4 || digitCount(candidate) < 2) {
        *rest = text;
        code->clear();
        return;
    }
    *rest = words.mid(0, start).join(QLatin1Char(' '));
    *code = candidate;
}

// The city line an ADR's locality, region and code give when read (card_choice.cpp): "City,
// Region Code", leaving out what is missing.
QString cityLine(const QString& locality, const QString& region, const QString& code) {
    QString line = locality;
    if (!region.isEmpty())
        line += (line.isEmpty() ? QString() : QStringLiteral(", ")) + region;
    if (!code.isEmpty())
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + code;
    return line;
}

bool readCityLine(const QString& line, AddressParts& parts) {
    if (line.isEmpty() || line != line.simplified())
        return false;
    QString locality, region, code;
    const qsizetype comma = line.indexOf(QStringLiteral(", "));
    if (comma >= 0) {
        locality = line.left(comma);
        splitCode(line.mid(comma + 2), &region, &code);
        if (region.isEmpty() || region.contains(QLatin1Char(',')))
            return false;
    } else {
        splitCode(line, &locality, &code);
        if (code.isEmpty())
            return false;
    }
    // Street lines hold numbers and commas; a city or a region rarely does.
    if (locality.isEmpty() || hasDigit(locality) || hasDigit(region))
        return false;
    // Only a line the reading would make again: nothing is lost or moved by splitting it.
    if (cityLine(locality, region, code) != line)
        return false;
    parts.locality = locality;
    parts.region = region;
    parts.code = code;
    return true;
}

bool isCountryLine(const QString& line) {
    return !line.isEmpty() && line == line.trimmed() && !hasDigit(line);
}

bool hasText(const QStringList& lines) {
    return std::any_of(lines.begin(), lines.end(),
                       [](const QString& line) { return !line.trimmed().isEmpty(); });
}

} // namespace

QStringList PropertyLines(const book::ContactRecord& record, book::Field field) {
    const book::FieldSpan span = book::PropertyFields(field);
    QStringList lines;
    for (int i = 0; i < span.count; ++i)
        lines.append(record.field(span.first + i));
    return lines;
}

bool LooksLikeEmail(const QString& internet) {
    return internet.contains(QLatin1Char('@')) && !internet.contains(QLatin1String("://")) &&
           !internet.contains(QLatin1Char(' '));
}

QStringList NameParts::components() const {
    return {family, given, additional, prefix, suffix};
}

NameParts SplitPersonName(const QString& person) {
    QStringList segments;
    for (const QString& segment : person.split(QLatin1Char(','))) {
        if (!segment.trimmed().isEmpty())
            segments.append(segment.simplified());
    }
    NameParts name;
    if (segments.isEmpty())
        return name;
    QStringList prefixes, suffixes;
    // "John Doe, Jr." and "Doe, John, Ph.D.": segments of suffixes alone end the name.
    while (segments.size() > 1) {
        const QStringList words = wordsOf(segments.last());
        if (!std::all_of(words.begin(), words.end(), isSuffix))
            break;
        suffixes = words + suffixes;
        segments.removeLast();
    }
    QStringList words;
    if (segments.size() == 2 && isFamilyName(wordsOf(segments.first()))) {
        name.family = segments.first();
        words = wordsOf(segments.last());
        takeTitlesAndSuffixes(words, prefixes, suffixes);
    } else {
        // One person, or several ("Mr. John Richter, James Doe Sr."): the first one's name.
        words = wordsOf(segments.first());
        takeTitlesAndSuffixes(words, prefixes, suffixes);
        int family = static_cast<int>(words.size()) - 1;
        while (family > 1 && isParticle(words[family - 1]))
            --family;
        name.family = words.mid(family).join(QLatin1Char(' '));
        words = words.mid(0, family);
    }
    name.given = words.value(0);
    name.additional = words.mid(1).join(QLatin1Char(' '));
    name.prefix = prefixes.join(QLatin1Char(' '));
    name.suffix = suffixes.join(QLatin1Char(' '));
    return name;
}

bool LooksLikeCompany(const QString& name) {
    static const QSet<QString> words{
        // legal forms
        "inc", "incorporated", "ltd", "limited", "llc", "llp", "plc", "corp", "corporation", "co",
        "company", "gmbh", "mbh", "ag", "kg", "ohg", "ug", "ev", "gbr", "sa", "sarl", "sas", "srl",
        "spa", "bv", "nv", "oy", "aps", "pty", "kk",
        // words of trade
        "shop", "store", "stores", "bank", "bakery", "restaurant", "hotel", "cafe", "café",
        "garage", "studio", "agency", "group", "services", "solutions", "systems", "technologies",
        "consulting", "partners", "associates", "sons", "brothers", "bros", "industries",
        "supplies", "supply", "works", "market", "pharmacy", "clinic", "hospital", "school",
        "university", "institute", "foundation", "club", "society", "office", "center", "centre",
        "salon", "gallery", "software", "motors", "trading", "holding", "holdings", "enterprises",
        "labs", "laboratories", "bäckerei", "apotheke", "verlag", "firma"};
    QString word;
    for (const QChar c : name + QLatin1Char(' ')) {
        if (c.isLetterOrNumber() || c == QLatin1Char('.')) {
            word += c;
        } else if (!word.isEmpty()) {
            if (words.contains(bareWord(word)))
                return true;
            word.clear();
        }
    }
    return false;
}

RecordNames NamesOf(const book::ContactRecord& record) {
    const QString& name = record.field(book::Name);
    const QString& contact = record.field(book::ContactPerson);
    if (!contact.isEmpty())
        return {contact, name};
    if (LooksLikeCompany(name))
        return {QString(), name};
    return {name, QString()};
}

AddressParts SplitAddress(const QStringList& lines) {
    AddressParts parts;
    parts.street = lines;
    while (!parts.street.isEmpty() && parts.street.last().trimmed().isEmpty())
        parts.street.removeLast();
    const QStringList all = parts.street;
    const int count = static_cast<int>(all.size());
    if (count >= 2 && hasText(all.mid(0, count - 1)) && readCityLine(all.last(), parts)) {
        parts.street = all.mid(0, count - 1);
    } else if (count >= 3 && hasText(all.mid(0, count - 2)) && isCountryLine(all.last()) &&
               readCityLine(all[count - 2], parts)) {
        parts.street = all.mid(0, count - 2);
        parts.country = all.last();
    }
    return parts;
}

std::optional<QString> TelUri(const QString& number) {
    const QString text = number.trimmed();
    if (!text.startsWith(QLatin1Char('+')) || text.contains(QStringLiteral("(0)")))
        return std::nullopt;
    QString uri = QStringLiteral("+");
    bool separated = false;
    for (const QChar c : text.mid(1)) {
        if (c.isDigit() && c.unicode() < 0x80) {
            if (separated && uri.size() > 1)
                uri += QLatin1Char('-');
            uri += c;
            separated = false;
        } else if (c.isSpace() || QStringLiteral("-./()").contains(c)) {
            separated = true;
        } else {
            return std::nullopt;
        }
    }
    if (uri.size() == 1)
        return std::nullopt;
    return uri;
}

} // namespace interchange
