// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/contact_book.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

namespace book {

void ContactRecord::clear() {
    for (QString& text : fields)
        text.clear();
    extra.reset();
}

const ContactDetails& ContactRecord::details() const {
    static const ContactDetails none;
    return extra ? *extra : none;
}

void ContactRecord::setDetails(const ContactDetails& details) {
    setDetails(ContactDetails(details));
}

void ContactRecord::setDetails(ContactDetails&& details) {
    if (details.isEmpty())
        extra.reset();
    else
        extra = std::make_shared<const ContactDetails>(std::move(details));
}

void ContactTable::ClearAll() {
    // The fields read from one contact file share the buffer it was decoded into
    // (contact_file.cpp), which took their references in one step: they give them back in one
    // step too, not one atomic step a field. One of them keeps its reference until the others'
    // are given back, so the buffer cannot go before the last of them. The buffer of the first
    // field with text is taken for the shared one: every field is compared with it, and each that
    // holds it holds one reference to it, so whichever buffer is taken all are given back right.
    // If that field was changed since the read, the others are merely cleared one by one.
    QArrayData* sharedBuffer = nullptr;
    QString* keeper = nullptr;
    int given = 0;
    for (ContactRecord& rec : records) {
        for (QString& text : rec.fields) {
            QString::DataPointer& data = text.data_ptr();
            if (data.d == nullptr) {
                text.clear();
            } else if (keeper == nullptr) {
                sharedBuffer = data.d;
                keeper = &text;
            } else if (data.d == sharedBuffer) {
                data.d = nullptr; // its reference is given back below
                data.ptr = nullptr;
                data.size = 0;
                ++given;
            } else {
                text.clear();
            }
        }
        rec.extra.reset();
    }
    if (given > 0)
        sharedBuffer->ref_.fetchAndSubRelease(given);
    if (keeper)
        keeper->clear();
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
    return NamesOf(RecordsInUse());
}

QList<int> ContactTable::RecordsInUse() const {
    QList<int> numbers;
    for (int r = 1; r <= RecordCount; ++r) {
        if (record(r).inUse())
            numbers.append(r);
    }
    return numbers;
}

QStringList ContactTable::NamesOf(const QList<int>& recordNumbers) const {
    QStringList names;
    names.reserve(recordNumbers.size());
    for (const int r : recordNumbers)
        names.append(field(r, Name));
    return names;
}

bool ContactTable::operator==(const ContactTable& other) const {
    for (int r = 1; r <= RecordCount; ++r) {
        if (record(r) != other.record(r))
            return false;
    }
    return true;
}

namespace {

// The name list's order as a comparison of two names.
class NameListOrder {
public:
    NameListOrder() {
        // The C locale (a system set to C or C.UTF-8) collates by code point, putting "Émilie"
        // after "Zoe" and every capital before every small letter; the neutral collation of
        // English sorts letters as every desktop list does.
        const QLocale locale =
            QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
        caseBlind = QCollator(locale);
        caseBlind.setCaseSensitivity(Qt::CaseInsensitive);
        caseAware = QCollator(locale);
        caseAware.setCaseSensitivity(Qt::CaseSensitive);
    }
    bool operator()(const QString& a, const QString& b) const {
        const int order = caseBlind.compare(a, b);
        return order != 0 ? order < 0 : caseAware.compare(a, b) < 0;
    }

private:
    QCollator caseBlind;
    QCollator caseAware;
};

} // namespace

void SortForNameList(QStringList& names) {
    std::sort(names.begin(), names.end(), NameListOrder());
}

void SortForNameList(QList<int>& recordNumbers, const ContactTable& table) {
    const NameListOrder order;
    std::stable_sort(recordNumbers.begin(), recordNumbers.end(), [&](int a, int b) {
        return order(table.field(a, Name), table.field(b, Name));
    });
}

QString SlotNumberName(int slot) {
    //: one of the six contact lists, called by its number
    return QCoreApplication::translate("ContactBook", "Slot %1").arg(slot);
}

QString ContactBook::slotDisplayName(int slot) const {
    // A slot number outside 1 to 6 has no name to look up.
    if (slot < 1 || slot > SlotCount || SlotNames(slot).isEmpty())
        return SlotNumberName(slot);
    return SlotNames(slot);
}

} // namespace book
