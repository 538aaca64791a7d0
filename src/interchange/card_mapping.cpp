#include "interchange/card_mapping.h"

#include "interchange/card_choice.h"

#include <QRegularExpression>
#include <QSet>
#include <QUuid>
#include <algorithm>

namespace interchange {

namespace {

// Properties that describe the card itself rather than the contact: never reported as left out.
bool isCardStructure(const QString& name) {
    static const QSet<QString> names{"VERSION", "PRODID",     "REV",    "UID",         "X-ABLABEL",
                                     "X-ABUID", "X-ABSHOWAS", "CLASS",  "SORT-STRING", "SOURCE",
                                     "NAME",    "KIND",       "MAILER", "X-ABADR",     "PROFILE",
                                     "FN",      "N",          "LABEL"};
    return names.contains(name);
}

QString leftOutKind(const QString& name) {
    if (name == QLatin1String("PHOTO") || name == QLatin1String("LOGO"))
        return QStringLiteral("photos");
    if (name == QLatin1String("BDAY") || name == QLatin1String("X-ANNIVERSARY") ||
        name == QLatin1String("ANNIVERSARY"))
        return QStringLiteral("birthdays and anniversaries");
    if (name == QLatin1String("TEL"))
        return QStringLiteral("extra numbers");
    if (name == QLatin1String("EMAIL") || name == QLatin1String("URL"))
        return QStringLiteral("extra e-mail and web addresses");
    if (name == QLatin1String("ADR"))
        return QStringLiteral("extra addresses");
    if (name == QLatin1String("NOTE"))
        return QStringLiteral("longer notes");
    if (name == QLatin1String("ORG"))
        return QStringLiteral("departments");
    if (name == QLatin1String("TITLE") || name == QLatin1String("ROLE"))
        return QStringLiteral("job titles");
    if (name == QLatin1String("NICKNAME"))
        return QStringLiteral("nicknames");
    if (name == QLatin1String("CATEGORIES"))
        return QStringLiteral("groups");
    if (name == QLatin1String("IMPP") || name.startsWith(QLatin1String("X-AIM")) ||
        name.startsWith(QLatin1String("X-JABBER")) || name.startsWith(QLatin1String("X-SKYPE")) ||
        name.startsWith(QLatin1String("X-ICQ")) || name.startsWith(QLatin1String("X-MSN")))
        return QStringLiteral("chat addresses");
    return QStringLiteral("other details");
}

void addOnce(QStringList& list, const QString& entry) {
    if (!list.contains(entry))
        list.append(entry);
}

QString joinedLines(QStringList lines) {
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

// The property a field's row in the field table names ("TEL;TYPE=FAX"), with this value.
VCardProperty tableProperty(int field, const QString& value) {
    const QStringList parts =
        QString::fromLatin1(book::FieldInfo(field).vcardProperty).split(QLatin1Char(';'));
    VCardProperty property;
    property.name = parts.first();
    for (int i = 1; i < parts.size(); ++i) {
        const QStringList nameAndValue = parts[i].split(QLatin1Char('='));
        property.parameters.append({nameAndValue.first(), nameAndValue.mid(1)});
    }
    property.value = value;
    return property;
}

VCardProperty textProperty(const QString& name, const QString& value) {
    VCardProperty property;
    property.name = name;
    property.value = value;
    return property;
}

VCardProperty structuredProperty(const QString& name, const QStringList& components) {
    VCardProperty property;
    property.name = name;
    property.components = components;
    property.value = components.join(QLatin1Char(';'));
    return property;
}

QStringList guessedNameParts(const QString& person) {
    // N wants family and given names apart; a name typed in one box gives only a guess: the
    // last word as the family name.
    const QString trimmed = person.trimmed();
    const qsizetype space = trimmed.lastIndexOf(QLatin1Char(' '));
    if (space < 0)
        return {trimmed, QString(), QString(), QString(), QString()};
    return {trimmed.mid(space + 1), trimmed.left(space), QString(), QString(), QString()};
}

bool looksLikeEmail(const QString& text) {
    return text.contains(QLatin1Char('@')) && !text.contains(QLatin1String("://")) &&
           !text.contains(QLatin1Char(' '));
}

VCardProperty internetProperty(const QString& internet) {
    if (looksLikeEmail(internet))
        return tableProperty(book::Internet, internet);
    return textProperty(QStringLiteral("URL"), internet);
}

QStringList recordAddressLines(const book::ContactRecord& record) {
    return {record.field(book::Address1), record.field(book::Address2),
            record.field(book::Address3)};
}

QStringList recordProducts(const book::ContactRecord& record) {
    return {record.field(book::Products1), record.field(book::Products2)};
}

// The person a record names, and its company: Name is the company when Contact names a person.
QString personOf(const book::ContactRecord& record) {
    const QString& contact = record.field(book::ContactPerson);
    return contact.isEmpty() ? record.field(book::Name) : contact;
}

QString companyOf(const book::ContactRecord& record) {
    return record.field(book::ContactPerson).isEmpty() ? QString() : record.field(book::Name);
}

bool differs(const book::ContactRecord& before, const book::ContactRecord& after,
             std::initializer_list<book::Field> fields) {
    return std::any_of(fields.begin(), fields.end(), [&](book::Field field) {
        return before.field(field) != after.field(field);
    });
}

// A property given new text: written from its fields, in UTF-8, without the quoted-printable
// and charset of the text it had.
void setText(VCardProperty& property, const QString& value, const QStringList& components = {}) {
    property.value = components.isEmpty() ? value : components.join(QLatin1Char(';'));
    property.components = components;
    property.rawLines.clear();
    property.parameters.erase(std::remove_if(property.parameters.begin(), property.parameters.end(),
                                             [](const VCardParameter& parameter) {
                                                 return parameter.name ==
                                                            QLatin1String("ENCODING") ||
                                                        parameter.name == QLatin1String("CHARSET");
                                             }),
                              property.parameters.end());
}

} // namespace

QString SingleLine(const QString& text) {
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return QString(text).replace(lineBreak, QStringLiteral(", "));
}

book::ContactRecord RecordFromCard(const VCard& card, CardReading* reading) {
    const CardChoice choice = ChooseProperties(card);
    book::ContactRecord record;
    const QString person = PersonName(card, choice);
    const QString company = CompanyName(card, choice);
    const VCardProperty* internet =
        choice.internet >= 0 ? &card.properties[choice.internet] : nullptr;
    if (!company.trimmed().isEmpty()) {
        record.setField(book::Name, company);
        // Some exporters name a company's card after the company in FN as well.
        if (person.trimmed() != company.trimmed())
            record.setField(book::ContactPerson, person);
    } else if (!person.trimmed().isEmpty()) {
        record.setField(book::Name, person);
    } else if (internet && internet->name == QLatin1String("EMAIL")) {
        record.setField(book::Name, internet->value.trimmed());
    }
    const std::pair<int, book::Field> phones[] = {
        {choice.voice, book::Voice}, {choice.fax, book::Fax}, {choice.data, book::Data}};
    for (const auto& [index, field] : phones) {
        if (index >= 0)
            record.setField(field, PhoneNumber(card.properties[index]));
    }
    if (choice.address >= 0) {
        const QStringList lines = AddressLines(card.properties[choice.address]);
        for (int i = 0; i < lines.size(); ++i)
            record.setField(book::Address1 + i, lines[i]);
    }
    QStringList noteLines;
    if (choice.note >= 0) {
        noteLines = TextLines(card.properties[choice.note].value);
        record.setField(book::Products1, noteLines.value(0));
        record.setField(book::Products2, noteLines.value(1));
    }
    if (internet)
        record.setField(book::Internet, internet->value);
    for (QString& field : record.fields)
        field = SingleLine(field);

    if (!reading)
        return record;
    const QSet<int> used{
        choice.formattedName, choice.structuredName, choice.organization, choice.voice,
        choice.fax,           choice.data,           choice.address,      choice.note,
        choice.internet};
    for (int i = 0; i < card.properties.size(); ++i) {
        const VCardProperty& property = card.properties[i];
        if (property.value.trimmed().isEmpty() || isCardStructure(property.name))
            continue;
        if (used.contains(i)) {
            if (i == choice.note && joinedLines(noteLines.mid(2)).trimmed().size() > 0)
                addOnce(reading->leftOut, leftOutKind(property.name));
            if (i == choice.organization &&
                !QStringList(property.components.mid(1)).join(QString()).trimmed().isEmpty())
                addOnce(reading->leftOut, leftOutKind(property.name));
            continue;
        }
        if (property.name == QLatin1String("ORG") || property.name == QLatin1String("NOTE"))
            continue; // a second one repeats the first as far as the fields go
        addOnce(reading->leftOut, leftOutKind(property.name));
    }
    return record;
}

QByteArray WriteContactsVCards(const QList<book::ContactRecord>& records) {
    QByteArray bytes;
    for (const book::ContactRecord& record : records)
        bytes += WriteVCard(CardFromRecord(record));
    return bytes;
}

VCard CardFromRecord(const book::ContactRecord& record) {
    VCard card;
    card.version = QStringLiteral("3.0");
    card.properties.append(textProperty(QStringLiteral("VERSION"), QStringLiteral("3.0")));
    card.properties.append(
        textProperty(QStringLiteral("UID"), QUuid::createUuid().toString(QUuid::WithoutBraces)));
    const QString& contact = record.field(book::ContactPerson);
    const QString person = personOf(record);
    card.properties.append(textProperty(QStringLiteral("FN"), person));
    card.properties.append(structuredProperty(QStringLiteral("N"), guessedNameParts(person)));
    if (!contact.isEmpty())
        card.properties.append(
            structuredProperty(QStringLiteral("ORG"), {record.field(book::Name)}));
    for (book::Field phone : {book::Voice, book::Fax, book::Data}) {
        if (!record.field(phone).isEmpty())
            card.properties.append(tableProperty(phone, record.field(phone)));
    }
    const QString street = joinedLines(recordAddressLines(record));
    if (!street.isEmpty()) {
        VCardProperty address = tableProperty(book::Address1, {});
        address.components = {QString(), QString(), street,   QString(),
                              QString(), QString(), QString()};
        address.value = address.components.join(QLatin1Char(';'));
        card.properties.append(address);
    }
    const QString note = joinedLines(recordProducts(record));
    if (!note.isEmpty())
        card.properties.append(tableProperty(book::Products1, note));
    if (!record.field(book::Internet).isEmpty())
        card.properties.append(internetProperty(record.field(book::Internet)));
    return card;
}

VCard PatchCard(const VCard& lastSeen, const book::ContactRecord& before,
                const book::ContactRecord& after) {
    VCard card = lastSeen;
    const CardChoice choice = ChooseProperties(lastSeen);
    const VCard fresh = CardFromRecord(after);
    QList<int> removed;
    QList<VCardProperty> added;
    // Puts the fresh property's text into the chosen one, or adds or removes it.
    const auto patch = [&](int index, const QString& freshName, bool wanted,
                           std::function<bool(const VCardProperty&)> freshMatches) {
        const auto found = std::find_if(
            fresh.properties.begin(), fresh.properties.end(), [&](const VCardProperty& property) {
                return property.name == freshName && (!freshMatches || freshMatches(property));
            });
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
        if (property.name != found->name) {
            removed.append(index);
            added.append(*found);
            return;
        }
        QString value = found->value;
        if (property.name == QLatin1String("TEL") &&
            property.value.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
            value = QStringLiteral("tel:") + value;
        setText(property, value, found->components);
    };

    if (personOf(before) != personOf(after)) {
        patch(choice.formattedName, QStringLiteral("FN"), true, {});
        patch(choice.structuredName, QStringLiteral("N"), true, {});
    }
    if (companyOf(before) != companyOf(after)) {
        const bool hasCompany = !companyOf(after).isEmpty();
        if (hasCompany && choice.organization >= 0) {
            // Departments after the company stay.
            VCardProperty& organization = card.properties[choice.organization];
            QStringList parts = organization.components;
            parts[0] = companyOf(after);
            setText(organization, {}, parts.size() > 1 ? parts : QStringList());
            if (parts.size() == 1)
                organization.value = parts.first();
        } else {
            patch(choice.organization, QStringLiteral("ORG"), hasCompany, {});
        }
    }
    const std::pair<int, book::Field> phones[] = {
        {choice.voice, book::Voice}, {choice.fax, book::Fax}, {choice.data, book::Data}};
    for (const auto& [index, field] : phones) {
        if (!differs(before, after, {field}))
            continue;
        const QString number = after.field(field);
        patch(index, QStringLiteral("TEL"), !number.isEmpty(),
              [&](const VCardProperty& property) { return property.value == number; });
    }
    if (differs(before, after, {book::Address1, book::Address2, book::Address3}))
        patch(choice.address, QStringLiteral("ADR"),
              !joinedLines(recordAddressLines(after)).isEmpty(), {});
    if (differs(before, after, {book::Products1, book::Products2})) {
        if (choice.note >= 0) {
            // Only the note's first two lines are the Products; the rest of it stays.
            QStringList lines = TextLines(card.properties[choice.note].value);
            while (lines.size() < 2)
                lines.append(QString());
            lines[0] = after.field(book::Products1);
            lines[1] = after.field(book::Products2);
            const QString note = joinedLines(lines);
            if (note.isEmpty())
                removed.append(choice.note);
            else
                setText(card.properties[choice.note], note);
        } else {
            patch(-1, QStringLiteral("NOTE"), !joinedLines(recordProducts(after)).isEmpty(), {});
        }
    }
    if (differs(before, after, {book::Internet})) {
        const QString internet = after.field(book::Internet);
        patch(choice.internet, internetProperty(internet).name, !internet.isEmpty(), {});
    }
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
            if (property.rawLines.isEmpty() && !ascii &&
                property.parameterValues(QStringLiteral("CHARSET")).isEmpty())
                property.parameters.append({QStringLiteral("CHARSET"), {QStringLiteral("UTF-8")}});
        }
    }
    return card;
}

} // namespace interchange
