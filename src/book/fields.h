// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

// The eleven fields of a contact, described once. The contact file's order, the main window's
// boxes, the search groups, the messages that name a field and the import and export formats all
// derive from this table. A new field is a row here, its box in the main window's control table,
// and a decision on how the contact file stores it (contact_file.cpp asks for one).

namespace book {

// Field numbers 1 to 11, in the order of the contact file and of the main window's boxes.
enum Field : int {
    Name = 1,
    ContactPerson = 2,
    Voice = 3,
    Fax = 4,
    Data = 5,
    Address1 = 6,
    Address2 = 7,
    Address3 = 8,
    Products1 = 9,
    Products2 = 10,
    Internet = 11,
};

// The groups the search window offers, in the order it tests them.
enum SearchGroup : int { NamesGroup, PhonesGroup, AddressGroup, ProductsGroup, InternetGroup };
constexpr int SearchGroupCount = 5;

struct FieldDescription {
    Field number;
    const char* label; // how the user knows the field: the label above its box, numbered for
                       // boxes that share one ("Street Address 2"); also the box's accessible name
    const char* caption; // the label shown above the box; empty for boxes under another's label
    const char* boxName; // objectName of the main window's box
    SearchGroup group;
    const char* vcardProperty; // the vCard property that carries it (TYPE in parameters)
    // Which line of that property's value the field is: 0 for the first. The rows that follow
    // it with 1, 2, ... are its next lines, so one ADR carries the three street lines and one
    // NOTE the two Products lines.
    int vcardLine;
    const char* csvHeader; // its column in Dexmoor's own CSV export
};

// The labels and captions are marked for the translations; FieldLabel and FieldCaption word them.
constexpr std::array<FieldDescription, 11> Fields{{
    {Name, QT_TRANSLATE_NOOP("Fields", "Name"), QT_TRANSLATE_NOOP("Fields", "Name"), "Text_Name",
     NamesGroup, "FN", 0, "Name"},
    //: the person to ask for at a company
    {ContactPerson, QT_TRANSLATE_NOOP("Fields", "Contact"), QT_TRANSLATE_NOOP("Fields", "Contact"),
     "Text_Contact", NamesGroup, "N", 0, "Contact"},
    //: the number to call; # stands for "number"
    {Voice, QT_TRANSLATE_NOOP("Fields", "Voice #"), QT_TRANSLATE_NOOP("Fields", "Voice #"),
     "Text_Voice", PhonesGroup, "TEL;TYPE=VOICE", 0, "Voice"},
    {Fax, QT_TRANSLATE_NOOP("Fields", "Fax #"), QT_TRANSLATE_NOOP("Fields", "Fax #"), "Text_Fax",
     PhonesGroup, "TEL;TYPE=FAX", 0, "Fax"},
    //: the number of a modem or data line
    {Data, QT_TRANSLATE_NOOP("Fields", "Data #"), QT_TRANSLATE_NOOP("Fields", "Data #"),
     "Text_Data", PhonesGroup, "TEL;TYPE=MODEM", 0, "Data"},
    {Address1, QT_TRANSLATE_NOOP("Fields", "Street Address"),
     QT_TRANSLATE_NOOP("Fields", "Street Address"), "Text_Address1", AddressGroup, "ADR", 0,
     "Street Address 1"},
    {Address2, QT_TRANSLATE_NOOP("Fields", "Street Address 2"), "", "Text_Address2", AddressGroup,
     "ADR", 1, "Street Address 2"},
    {Address3, QT_TRANSLATE_NOOP("Fields", "Street Address 3"), "", "Text_Address3", AddressGroup,
     "ADR", 2, "Street Address 3"},
    //: the products or services a contact deals in
    {Products1, QT_TRANSLATE_NOOP("Fields", "Products"), QT_TRANSLATE_NOOP("Fields", "Products"),
     "Text_Products1", ProductsGroup, "NOTE", 0, "Products 1"},
    {Products2, QT_TRANSLATE_NOOP("Fields", "Products 2"), "", "Text_Products2", ProductsGroup,
     "NOTE", 1, "Products 2"},
    //: an e-mail address
    {Internet, QT_TRANSLATE_NOOP("Fields", "Internet Address"),
     QT_TRANSLATE_NOOP("Fields", "Internet Address"), "Text_Internet", InternetGroup, "EMAIL", 0,
     "Internet Address"},
}};

constexpr int FieldCount = static_cast<int>(Fields.size());

// Field numbers run 1 to FieldCount.
constexpr const FieldDescription& FieldInfo(int fieldNumber) {
    return Fields[fieldNumber - 1];
}

// The fields one vCard property carries as the lines of its value: the row whose vcardLine is 0
// and the rows that follow it with the next lines. Most fields are a span of one.
struct FieldSpan {
    int first;
    int count;
};

constexpr FieldSpan PropertyFields(int fieldNumber) {
    int first = fieldNumber;
    while (FieldInfo(first).vcardLine > 0)
        --first;
    int count = 1;
    while (first + count <= FieldCount && FieldInfo(first + count).vcardLine == count)
        ++count;
    return {first, count};
}

// The field's label and the caption above its box, in the program's language.
QString FieldLabel(int fieldNumber);
QString FieldCaption(int fieldNumber);

} // namespace book
