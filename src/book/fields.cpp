// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/fields.h"

#include <QCoreApplication>

namespace book {

namespace {

constexpr bool numberedInOrder() {
    for (int i = 0; i < FieldCount; ++i) {
        if (Fields[i].number != i + 1)
            return false;
    }
    return true;
}
static_assert(numberedInOrder(), "each row of the field table sits at its own field number");

// The search tests fields in table order and must meet the groups in the order it offers them.
constexpr bool groupsInSearchOrder() {
    for (int i = 1; i < FieldCount; ++i) {
        if (Fields[i].group < Fields[i - 1].group)
            return false;
    }
    return true;
}
static_assert(groupsInSearchOrder(), "fields of one search group stand together, in group order");

constexpr bool sameText(const char* a, const char* b) {
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// A field that is a further line of a property follows the field of the line before, in the
// same property.
constexpr bool linesFollowEachOther() {
    for (int i = 0; i < FieldCount; ++i) {
        const int line = Fields[i].vcardLine;
        if (line < 0 ||
            (line > 0 && (i == 0 || Fields[i - 1].vcardLine != line - 1 ||
                          !sameText(Fields[i - 1].vcardProperty, Fields[i].vcardProperty))))
            return false;
    }
    return true;
}
static_assert(linesFollowEachOther(), "the lines of one vCard property stand together, in order");

} // namespace

QString FieldLabel(int fieldNumber) {
    return QCoreApplication::translate("Fields", FieldInfo(fieldNumber).label);
}

QString FieldCaption(int fieldNumber) {
    const char* caption = FieldInfo(fieldNumber).caption;
    return *caption ? QCoreApplication::translate("Fields", caption) : QString();
}

} // namespace book
