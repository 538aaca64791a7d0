#include "book/contact_book.h"

namespace book {

QString FieldLabel(int fieldNumber) {
    static const char* const Labels[FieldCount] = {
        "Name",     "Contact",        "Voice #",          "Fax #",
        "Data #",   "Street Address", "Street Address 2", "Street Address 3",
        "Products", "Products 2",     "Internet Address"};
    return QString::fromLatin1(Labels[fieldNumber - 1]);
}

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

} // namespace book
