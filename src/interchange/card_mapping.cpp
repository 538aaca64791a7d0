// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/card_mapping.h"

#include "interchange/card_choice.h"
#include "interchange/card_details.h"
#include "interchange/csv_contacts.h"
#include "interchange/record_parts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>
#include <algorithm>

namespace interchange {

namespace {

// Properties that describe the card itself rather than the contact: never reported as left out.
bool isCardStructure(const QString& name) {
    // Built on the first call and shared by later ones. FN and N are in the set, so RecordFromCard
    // and KindsOfData pass over every FN and N, including a second one that no field took.
    static const QSet<QString> names{"VERSION", "PRODID",     "REV",    "UID",         "X-ABLABEL",
                                     "X-ABUID", "X-ABSHOWAS", "CLASS",  "SORT-STRING", "SOURCE",
                                     "NAME",    "KIND",       "MAILER", "X-ABADR",     "PROFILE",
                                     "FN",      "N",          "LABEL"};
    return names.contains(name);
}

// Tells the user which kind of data a property is, as translated text. Several names share one
// text (PHOTO and LOGO both give "photos"), and addOnce compares these texts, so the caller's list
// shows the kind once however many properties fall under it.
QString leftOutKind(const VCardProperty& property) {
    const QString& name = property.name;
    // Asked before the name tests, so a property that has a column header is reported by that
    // column whatever its name is.
    if (const QString column = KeptColumnHeader(property); !column.isEmpty())
        return QCoreApplication::translate("CardMapping", "column \"%1\"").arg(column);
    if (name == QLatin1String("PHOTO") || name == QLatin1String("LOGO"))
        return QCoreApplication::translate("CardMapping", "photos");
    if (name == QLatin1String("BDAY") || name == QLatin1String("X-ANNIVERSARY") ||
        name == QLatin1String("ANNIVERSARY"))
        return QCoreApplication::translate("CardMapping", "birthdays and anniversaries");
    if (name == QLatin1String("TEL"))
        return QCoreApplication::translate("CardMapping", "extra numbers");
    if (name == QLatin1String("EMAIL") || name == QLatin1String("URL"))
        return QCoreApplication::translate("CardMapping", "extra e-mail and web addresses");
    if (name == QLatin1String("ADR"))
        return QCoreApplication::translate("CardMapping", "extra addresses");
    if (name == QLatin1String("NOTE"))
        return QCoreApplication::translate("CardMapping", "longer notes");
    if (name == QLatin1String("ORG"))
        return QCoreApplication::translate("CardMapping", "departments");
    if (name == QLatin1String("TITLE") || name == QLatin1String("ROLE"))
        return QCoreApplication::translate("CardMapping", "job titles");
    if (name == QLatin1String("NICKNAME"))
        return QCoreApplication::translate("CardMapping", "nicknames");
    //: the groups a contact belongs to ("Family", "Work"), one of the kinds of data an import
    //: keeps beside the fields
    if (name == QLatin1String("CATEGORIES"))
        return QCoreApplication::translate("CardMapping", "groups");
    // The X- names are matched by prefix, so a longer name such as X-SKYPE-USERNAME counts as a
    // chat address too.
    if (name == QLatin1String("IMPP") || name.startsWith(QLatin1String("X-AIM")) ||
        name.startsWith(QLatin1String("X-JABBER")) || name.startsWith(QLatin1String("X-SKYPE")) ||
        name.startsWith(QLatin1String("X-ICQ")) || name.startsWith(QLatin1String("X-MSN")))
        return QCoreApplication::translate("CardMapping", "chat addresses");
    // The fallback keeps the result from being empty: a property with an unknown name is still
    // reported.
    return QCoreApplication::translate("CardMapping", "other details");
}

// Keeps the order in which entries are first met. The search is linear, which suits the short
// lists of kinds it is used for.
void addOnce(QStringList& list, const QString& entry) {
    if (!list.contains(entry))
        list.append(entry);
}

// Only empty lines at the end go; those between stay, because a line's position decides which
// field it belongs to. {"", "b", ""} gives "\nb", so "b" is still the second line when read back.
// Lines that are all empty give an empty string, which callers use to test whether there is
// anything to write.
QString joinedLines(QStringList lines) {
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

// The property a field's row in the field table names ("TEL;TYPE=FAX"), with this value. A 4.0
// card spells the types in lower case, as RFC 6350 does.
VCardProperty tableProperty(int field, const QString& value, bool version40 = false) {
    // The first part is the property's name and each further part a parameter: "TEL;TYPE=FAX"
    // gives the name TEL and the parameter TYPE with the value FAX.
    const QStringList parts =
        QString::fromLatin1(book::FieldInfo(field).vcardProperty).split(QLatin1Char(';'));
    VCardProperty property;
    property.name = parts.first();
    for (int i = 1; i < parts.size(); ++i) {
        const QStringList nameAndValue = parts[i].split(QLatin1Char('='));
        QStringList values = nameAndValue.mid(1);
        // Joining the values first lets one toLower() cover them all: {"FAX"} becomes {"fax"}. A
        // comma inside a value also ends up separating two values.
        if (version40)
            values = values.join(QLatin1Char(',')).toLower().split(QLatin1Char(','));
        property.parameters.append({nameAndValue.first(), values});
    }
    property.value = value;
    return property;
}

// Fills both forms of the text, the parts and the joined value, and the two must agree. Five empty
// components give the value ";;;;".
VCardProperty structuredProperty(const QString& name, const QStringList& components) {
    VCardProperty property;
    property.name = name;
    property.components = components;
    property.value = components.join(QLatin1Char(';'));
    return property;
}

// An address that looks like e-mail takes the property of the field table, anything else becomes a
// URL. PatchCard also calls this just for the name, to learn which of the two properties the new
// text needs.
VCardProperty internetProperty(const QString& internet) {
    if (LooksLikeEmail(internet))
        return tableProperty(book::Internet, internet);
    return TextProperty(QStringLiteral("URL"), internet);
}

// Writes every field of the property's span, not only those that have a line: value(i) is empty
// past the end of the list, so missing lines clear their fields. Lines beyond the span are dropped
// here; for a note, RecordFromCard reports them.
void setFieldLines(book::ContactRecord& record, book::Field field, const QStringList& lines) {
    const book::FieldSpan span = book::PropertyFields(field);
    for (int i = 0; i < span.count; ++i)
        record.setField(span.first + i, lines.value(i));
}

// Whether any field of the property that carries `field` differs.
bool differs(const book::ContactRecord& before, const book::ContactRecord& after,
             book::Field field) {
    return PropertyLines(before, field) != PropertyLines(after, field);
}

// FN: the person, else the company.
QString formattedName(const RecordNames& names) {
    return names.person.isEmpty() ? names.company : names.person;
}

// A record with neither a person nor a company is not an organization, so it gets neither KIND nor
// X-ABSHOWAS.
bool isOrganization(const RecordNames& names) {
    return names.person.isEmpty() && !names.company.isEmpty();
}

// ADR has seven components in a fixed order, and the first two (post office box and extended
// address) are left empty. Several street lines share the third component, parted by line breaks,
// so the later components keep their places.
VCardProperty addressProperty(const book::ContactRecord& record) {
    const AddressParts parts = SplitAddress(PropertyLines(record, book::Address1));
    VCardProperty address = tableProperty(book::Address1, {});
    address.components = {QString(),      QString(),    parts.street.join(QLatin1Char('\n')),
                          parts.locality, parts.region, parts.code,
                          parts.country};
    address.value = address.components.join(QLatin1Char(';'));
    return address;
}

// Names are compared exactly, case included. The parameters that stay keep their order.
void removeParameters(VCardProperty& property, const QStringList& names) {
    property.parameters.erase(std::remove_if(property.parameters.begin(), property.parameters.end(),
                                             [&names](const VCardParameter& parameter) {
                                                 return names.contains(parameter.name);
                                             }),
                              property.parameters.end());
}

// A property given new text: written from its fields, in UTF-8, without the quoted-printable
// and charset of the text it had.
void setText(VCardProperty& property, const QString& value, const QStringList& components = {}) {
    property.value = components.isEmpty() ? value : components.join(QLatin1Char(';'));
    property.components = components;
    // Without this the old raw text would remain beside the new value. The empty rawLines also
    // mark the property as rewritten, which the charset step at the end of PatchCard relies on.
    property.rawLines.clear();
    removeParameters(property, {QStringLiteral("ENCODING"), QStringLiteral("CHARSET")});
}

} // namespace

QString SingleLine(QString text) {
    // Most texts are short and have no line break: one look at each character, most of them
    // passed by one comparison.
    const QStringView view(text);
    if (std::none_of(view.utf16(), view.utf16() + view.size(),
                     [](char16_t c) { return c <= u'\r' && (c == u'\n' || c == u'\r'); }))
        return text;
    // "\r\n" comes first among the alternatives, so a two-character break gives one ", " and not
    // two: "a\r\nb" becomes "a, b".
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.replace(lineBreak, QStringLiteral(", "));
}

book::ContactRecord RecordFromCard(const VCard& card, CardReading* reading) {
    // The choice holds indexes into card.properties, negative where the card has nothing suitable,
    // hence the >= 0 tests below. PatchCard makes its choice with the same function, so an edited
    // field goes back to the property it was read from.
    const CardChoice choice = ChooseProperties(card);
    book::ContactRecord record;
    const QString person = PersonName(card, choice);
    const QString company = CompanyName(card, choice);
    record.setField(book::Name,
                    NameFromNames([&company] { return company; }, [&person] { return person; },
                                  [&] { return EmailAddress(card, choice); }));
    // A company's Contact is the person; some exporters name a company's card after the company
    // in FN as well.
    if (!company.trimmed().isEmpty() && person.trimmed() != company.trimmed())
        record.setField(book::ContactPerson, person);
    const std::pair<int, book::Field> phones[] = {
        {choice.voice, book::Voice}, {choice.fax, book::Fax}, {choice.data, book::Data}};
    for (const auto& [index, field] : phones) {
        if (index >= 0)
            record.setField(field, PhoneNumber(card.properties[index]));
    }
    if (choice.address >= 0)
        setFieldLines(record, book::Address1,
                      AddressLines(card.properties[choice.address],
                                   book::PropertyFields(book::Address1).count));
    // Declared outside the test because the report below needs the lines that did not fit into the
    // Products fields.
    QStringList noteLines;
    if (choice.note >= 0) {
        noteLines = TextLines(card.properties[choice.note].value);
        setFieldLines(record, book::Products1, noteLines);
    }
    if (choice.internet >= 0)
        record.setField(book::Internet, card.properties[choice.internet].value);
    // Has to follow every setField above: phone numbers, address lines and the Internet address
    // may still hold line breaks until this point.
    for (QString& field : record.fields)
        field = SingleLine(field);

    // The record is complete here; what follows only fills the list of data that found no field.
    if (!reading)
        return record;
    // Properties that were not found put a negative index into the set. That does no harm, as the
    // loop below looks up indexes from 0.
    const QSet<int> used{
        choice.formattedName, choice.structuredName, choice.organization, choice.voice,
        choice.fax,           choice.data,           choice.address,      choice.note,
        choice.internet};
    for (int i = 0; i < card.properties.size(); ++i) {
        const VCardProperty& property = card.properties[i];
        if (property.value.trimmed().isEmpty() || isCardStructure(property.name))
            continue;
        if (used.contains(i)) {
            // A used note is reported only when text is left past the Products lines. With two
            // Products fields, the note "a\nb\nc" leaves "c" and is reported, while "a\nb" is not.
            if (i == choice.note &&
                joinedLines(noteLines.mid(book::PropertyFields(book::Products1).count))
                        .trimmed()
                        .size() > 0)
                addOnce(reading->leftOut, leftOutKind(property));
            // Only the first component of ORG is the company. {"Acme", "Sales"} leaves "Sales", so
            // the property is reported although its company was used; {"Acme", ""} leaves nothing.
            if (i == choice.organization &&
                !QStringList(property.components.mid(1)).join(QString()).trimmed().isEmpty())
                addOnce(reading->leftOut, leftOutKind(property));
            continue;
        }
        if (property.name == QLatin1String("ORG") || property.name == QLatin1String("NOTE"))
            continue; // a second one repeats the first as far as the fields go
        addOnce(reading->leftOut, leftOutKind(property));
    }
    return record;
}

// Makes no choice among the properties as RecordFromCard does, so even a card's only TEL counts as
// "extra numbers", unless the property has a column header of its own.
QStringList KindsOfData(const VCard& card) {
    QStringList kinds;
    for (const VCardProperty& property : card.properties) {
        if (!property.value.trimmed().isEmpty() && !isCardStructure(property.name))
            addOnce(kinds, leftOutKind(property));
    }
    return kinds;
}

// A record whose details hold no UID gets a newly made one from CardFromRecord, so writing it
// twice gives two different UIDs. An empty list gives empty bytes.
QByteArray WriteContactsVCards(const QList<book::ContactRecord>& records, const QString& version) {
    QByteArray bytes;
    for (const book::ContactRecord& record : records) {
        // Each contact whole: its fields over their own properties, then its details.
        VCard card = CardFromRecord(record, version, record.details().uid);
        AppendDetails(card, record.details());
        AppendVCard(bytes, card);
    }
    return bytes;
}

VCard CardFromRecord(const book::ContactRecord& record, const QString& version,
                     const QString& uid) {
    // Only the exact text "4.0" selects 4.0; an empty or other version gives a 3.0 card.
    const bool version40 = version == QLatin1String("4.0");
    VCard card;
    card.version = version40 ? QStringLiteral("4.0") : QStringLiteral("3.0");
    card.properties.append(TextProperty(QStringLiteral("VERSION"), card.version));
    const QString newUid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // A given UID is written as it is, without adding a prefix, so that the card keeps its
    // identity. Only a new one takes the form that suits the version.
    card.properties.append(
        TextProperty(QStringLiteral("UID"), !uid.isEmpty() ? uid
                                            : version40    ? QStringLiteral("urn:uuid:") + newUid
                                                           : newUid));
    const RecordNames names = NamesOf(record);
    if (version40 && isOrganization(names))
        card.properties.append(TextProperty(QStringLiteral("KIND"), QStringLiteral("org")));
    card.properties.append(TextProperty(QStringLiteral("FN"), formattedName(names)));
    // 3.0 wants an N in every card, 4.0 only in a person's.
    if (!names.person.isEmpty())
        card.properties.append(
            structuredProperty(QStringLiteral("N"), SplitPersonName(names.person).components()));
    else if (!version40)
        card.properties.append(structuredProperty(QStringLiteral("N"), QStringList(5)));
    if (!names.company.isEmpty())
        card.properties.append(structuredProperty(QStringLiteral("ORG"), {names.company}));
    // 3.0 has no KIND property, so this extension marks the card as a company's instead.
    if (!version40 && isOrganization(names))
        card.properties.append(
            TextProperty(QStringLiteral("X-ABSHOWAS"), QStringLiteral("COMPANY")));
    for (book::Field phone : {book::Voice, book::Fax, book::Data}) {
        if (!record.field(phone).isEmpty())
            // As text, which 4.0 allows too: a tel URI would read back without the blanks typed.
            card.properties.append(tableProperty(phone, record.field(phone), version40));
    }
    if (!joinedLines(PropertyLines(record, book::Address1)).isEmpty())
        card.properties.append(addressProperty(record));
    // An empty first Products line is kept when the second has text: "" and "b" are written as
    // "\nb", and reading puts "b" back into the second field.
    const QString note = joinedLines(PropertyLines(record, book::Products1));
    if (!note.isEmpty())
        card.properties.append(tableProperty(book::Products1, note));
    if (!record.field(book::Internet).isEmpty())
        card.properties.append(internetProperty(record.field(book::Internet)));
    return card;
}

// Works on a copy of the card. The fields of `after` are first written as a fresh card, then only
// the properties whose fields differ take their text from it. Text changes are made in place,
// while removals and additions are collected and carried out at the end, because the chosen
// indexes hold only as long as the list keeps its order.
VCard PatchCard(const VCard& lastSeen, const book::ContactRecord& before,
                const book::ContactRecord& after) {
    VCard card = lastSeen;
    const CardChoice choice = ChooseProperties(lastSeen);
    const bool version40 = lastSeen.version == QLatin1String("4.0");
    // For a 2.1 card this is a 3.0 one. That is enough, since only single properties are taken
    // from it and the patched card keeps its own version.
    const VCard fresh =
        CardFromRecord(after, version40 ? QStringLiteral("4.0") : QString(), lastSeen.uid());
    QList<int> removed;
    QList<VCardProperty> added;
    // Puts the fresh property's text into the chosen one, or adds or removes it.
    const auto patch = [&](int index, const QString& freshName, bool wanted,
                           std::function<bool(const VCardProperty&)> freshMatches) {
        // Searching by name alone takes the first property with that name; freshMatches narrows
        // the search where a name can occur more than once.
        const auto found = std::find_if(
            fresh.properties.begin(), fresh.properties.end(), [&](const VCardProperty& property) {
                return property.name == freshName && (!freshMatches || freshMatches(property));
            });
        // A wanted property may still be missing from the fresh card: a 4.0 card has no N once the
        // person is gone, so the old N is removed. In 3.0 the fresh N has five empty components,
        // and these replace the old name instead.
        if (!wanted || found == fresh.properties.end()) {
            if (index >= 0)
                removed.append(index);
            return;
        }
        if (index < 0) {
            added.append(*found);
            return;
        }
        VCardProperty& property = card.properties[index];
        // Happens when an Internet address changes between e-mail and web: a chosen URL cannot
        // hold an e-mail address, so it is removed and an EMAIL is added in its place, without the
        // old parameters.
        if (property.name != found->name) {
            removed.append(index);
            added.append(*found);
            return;
        }
        // Parameters other than ENCODING and CHARSET, such as TYPE, stay on the property.
        setText(property, found->value, found->components);
    };

    const RecordNames namesBefore = NamesOf(before);
    const RecordNames namesAfter = NamesOf(after);
    // Compares the names as FN shows them. When "Acme" becomes "Acme Ltd" in a record that also
    // names a person, FN is that person before and after, so only ORG is rewritten.
    if (formattedName(namesBefore) != formattedName(namesAfter))
        patch(choice.formattedName, QStringLiteral("FN"), true, {});
    if (namesBefore.person != namesAfter.person)
        patch(choice.structuredName, QStringLiteral("N"), true, {});
    if (namesBefore.company != namesAfter.company) {
        const bool hasCompany = !namesAfter.company.isEmpty();
        if (hasCompany && choice.organization >= 0) {
            // Departments after the company stay.
            VCardProperty& organization = card.properties[choice.organization];
            QStringList parts = organization.components;
            parts[0] = namesAfter.company;
            // With departments the new text goes in as components: {"Acme", "Sales"} gives
            // "Acme;Sales". A company alone is left without components, and its value is set right
            // after.
            setText(organization, {}, parts.size() > 1 ? parts : QStringList());
            if (parts.size() == 1)
                organization.value = parts.first();
        } else {
            patch(choice.organization, QStringLiteral("ORG"), hasCompany, {});
        }
    }
    if (version40 && isOrganization(namesBefore) != isOrganization(namesAfter)) {
        const auto kind = std::find_if(
            card.properties.begin(), card.properties.end(),
            [](const VCardProperty& property) { return property.name == QLatin1String("KIND"); });
        // Turned into an index because the removal list works with indexes; -1 means that the card
        // has no KIND.
        const int index =
            kind == card.properties.end() ? -1 : static_cast<int>(kind - card.properties.begin());
        if (isOrganization(namesAfter) && index < 0)
            added.append(TextProperty(QStringLiteral("KIND"), QStringLiteral("org")));
        else if (isOrganization(namesAfter))
            setText(card.properties[index], QStringLiteral("org"));
        else if (index >= 0 && kind->value.trimmed().toLower() == QLatin1String("org"))
            removed.append(index);
    }
    const std::pair<int, book::Field> phones[] = {
        {choice.voice, book::Voice}, {choice.fax, book::Fax}, {choice.data, book::Data}};
    for (const auto& [index, field] : phones) {
        if (!differs(before, after, field))
            continue;
        const QString& number = after.field(field);
        if (index >= 0 && !number.isEmpty()) {
            // A number read as a tel URI stays one where it can; else it becomes text.
            VCardProperty& phone = card.properties[index];
            // TelUri is asked only when the old value was a tel URI, so a number kept as plain
            // text stays plain text.
            const std::optional<QString> uri =
                phone.value.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive) ? TelUri(number)
                                                                                   : std::nullopt;
            setText(phone, uri ? QStringLiteral("tel:") + *uri : number);
            // The value is now text, and a VALUE parameter left from the URI would still declare
            // it to be one.
            if (!uri)
                removeParameters(phone, {QStringLiteral("VALUE")});
            continue;
        }
        const QStringList types = tableProperty(field, {}).parameterValues(QStringLiteral("TYPE"));
        patch(index, QStringLiteral("TEL"), !number.isEmpty(), [&](const VCardProperty& property) {
            return property.parameterValues(QStringLiteral("TYPE")) == types;
        });
    }
    if (differs(before, after, book::Address1))
        patch(choice.address, QStringLiteral("ADR"),
              !joinedLines(PropertyLines(after, book::Address1)).isEmpty(), {});
    if (differs(before, after, book::Products1)) {
        const QStringList products = PropertyLines(after, book::Products1);
        if (choice.note >= 0) {
            // Only the note's first lines are the Products; the rest of it stays.
            QStringList lines = TextLines(card.properties[choice.note].value);
            // A note shorter than the Products fields is padded, so that each Products line has a
            // place to go: the note "a" becomes {"a", ""} before the second line is filled in.
            while (lines.size() < products.size())
                lines.append(QString());
            for (int i = 0; i < products.size(); ++i)
                lines[i] = products[i];
            // Lines emptied at the front stay as empty lines. Clearing both Products fields of
            // "a\nb\nc" gives "\n\nc", so "c" does not move up and become a Products line at the
            // next reading. The note is removed only when no line has text.
            const QString note = joinedLines(lines);
            if (note.isEmpty())
                removed.append(choice.note);
            else
                setText(card.properties[choice.note], note);
        } else {
            // No note was chosen, so the index is -1: the call adds a NOTE if there is text and
            // otherwise does nothing.
            patch(-1, QStringLiteral("NOTE"), !joinedLines(products).isEmpty(), {});
        }
    }
    if (differs(before, after, book::Internet)) {
        const QString internet = after.field(book::Internet);
        patch(choice.internet, internetProperty(internet).name, !internet.isEmpty(), {});
    }
    // Removing from the highest index down keeps the remaining ones valid: taking out 2 before 5
    // would move the property at 5 to 4. The sort also brings equal indexes together for
    // std::unique; an index carried out twice would take a neighbouring property with it.
    std::sort(removed.begin(), removed.end(), std::greater<int>());
    removed.erase(std::unique(removed.begin(), removed.end()), removed.end());
    for (int index : removed)
        card.properties.removeAt(index);
    card.properties.append(added);
    // A 2.1 card's text is taken for ASCII unless a charset says otherwise.
    if (card.version == QLatin1String("2.1")) {
        for (VCardProperty& property : card.properties) {
            const bool ascii = std::all_of(property.value.begin(), property.value.end(),
                                           [](QChar c) { return c.unicode() < 0x80; });
            // Empty rawLines pick out the properties that were rewritten or added; those still
            // holding their raw text are left alone. A new value such as "Zoë" has a character
            // above 0x7F and gets CHARSET=UTF-8, while "Zoe" needs nothing.
            if (property.rawLines.isEmpty() && !ascii &&
                property.parameterValues(QStringLiteral("CHARSET")).isEmpty())
                property.parameters.append({QStringLiteral("CHARSET"), {QStringLiteral("UTF-8")}});
        }
    }
    return card;
}

} // namespace interchange
