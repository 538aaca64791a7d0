#include "book/contact_book.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace book {

void ContactRecord::clear() {
    for (QString& text : fields)
        text.clear();
}

void ContactTable::ClearAll() {
    for (ContactRecord& rec : records)
        rec.clear();
}

std::optional<int> ContactTable::FindFirstByName(const QString& name) const {
    for (int r = 1; r <= RecordCount; ++r) {
        if (record(r).field(Name) == name)
            return r;
    }
    return std::nullopt;
}

std::optional<int> ContactTable::FindLastByName(const QString& name) const {
    for (int r = RecordCount; r >= 1; --r) {
        if (record(r).field(Name) == name)
            return r;
    }
    return std::nullopt;
}

std::optional<int> ContactTable::FindFirstFree() const {
    for (int r = 1; r <= RecordCount; ++r) {
        if (!record(r).inUse())
            return r;
    }
    return std::nullopt;
}

QStringList ContactTable::ListedNames() const {
    QStringList names;
    for (const ContactRecord& rec : records) {
        if (rec.inUse())
            names.append(rec.field(Name));
    }
    return names;
}

bool ContactTable::operator==(const ContactTable& other) const {
    for (int r = 1; r <= RecordCount; ++r) {
        if (record(r).fields != other.record(r).fields)
            return false;
    }
    return true;
}

void SortForNameList(QStringList& names) {
    // The C locale (a system set to C or C.UTF-8) collates by code point, putting "Émilie" after
    // "Zoe" and every capital before every small letter; the neutral collation of English sorts
    // letters as every desktop list does.
    const QLocale locale =
        QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    QCollator caseBlind(locale);
    caseBlind.setCaseSensitivity(Qt::CaseInsensitive);
    QCollator caseAware(locale);
    caseAware.setCaseSensitivity(Qt::CaseSensitive);
    std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        const int order = caseBlind.compare(a, b);
        return order != 0 ? order < 0 : caseAware.compare(a, b) < 0;
    });
}

} // namespace book
