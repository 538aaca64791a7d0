// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/card_details.h"

#include "book/detail_kinds.h"
#include "interchange/card_choice.h"
#include "interchange/card_mapping.h"
#include "interchange/strict_base64.h"

#include <QUtf8StringView>
#include <algorithm>
#include <array>
#include <optional>

namespace interchange {

namespace {

// Dates as 4.0 writes them (19850412), as 3.0 and 2.1 do (1985-04-12), and with a time after.
QDate dateOf(const QString& value) {
    const QString date = value.left(
        value.indexOf(QLatin1Char('T')) < 0 ? value.size() : value.indexOf(QLatin1Char('T')));
    for (const char* format : {"yyyyMMdd", "yyyy-MM-dd"}) {
        const QDate parsed = QDate::fromString(date, QLatin1String(format));
        if (parsed.isValid())
            return parsed;
    }
    return {};
}

// A photo carried in the card: base64 (2.1 and 3.0), or a data: URI (4.0). A photo that is only
// a link elsewhere is no picture of ours.
bool readPhoto(const VCardProperty& property, book::ContactDetails& details) {
    // A view of the base64 text: a photo's value is long, and read only once.
    QStringView value = property.value;
    QString type;
    const QStringList encoding = property.parameterValues(QStringLiteral("ENCODING"));
    if (value.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
        const qsizetype comma = value.indexOf(QLatin1Char(','));
        const QStringView header = value.mid(5, comma - 5);
        if (comma < 0 || !header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive))
            return false;
        type = header.left(header.size() - 7).toString();
        value = value.mid(comma + 1);
    } else if (encoding.contains(QLatin1String("b")) ||
               encoding.contains(QLatin1String("base64"))) {
        const QStringList types = property.parameterValues(QStringLiteral("TYPE"));
        const QString kind = types.value(0);
        type = kind.contains(QLatin1Char('/'))
                   ? kind
                   : QStringLiteral("image/") + (kind.isEmpty() ? QStringLiteral("jpeg") : kind);
    } else {
        return false;
    }
    // A photo read with its bytes decoded already keeps only the head of its data: URI as text.
    std::optional<QByteArray> bytes =
        property.decodedMedia ? property.decodedMedia : DecodeStrictBase64(value);
    if (!bytes || bytes->isEmpty())
        return false;
    details.photo = std::move(*bytes);
    details.photoType = type.toLower();
    return true;
}

// A property kept as it came: its own lines when they are UTF-8 text of their own, else written
// anew in UTF-8 (a 2.1 card's quoted-printable or other charset would not read back in a file of
// UTF-8 cards).
QByteArray keptLines(const VCardProperty& property) {
    const QByteArray& raw = property.rawLines;
    const QByteArray upper = raw.toUpper();
    const bool ownLines = !raw.isEmpty() && QUtf8StringView(raw).isValidUtf8() &&
                          !upper.contains("CHARSET=") && !upper.contains("QUOTED-PRINTABLE");
    if (ownLines) {
        // Lines that are part of a larger block (the file a card was read from) get their own
        // bytes: a contact's details never keep a whole file in memory.
        QByteArray lines = raw;
        if (lines.data_ptr().freeSpaceAtBegin() > 0)
            lines = QByteArray(raw.constData(), raw.size());
        if (!lines.endsWith('\n'))
            lines += "\r\n";
        return lines;
    }
    VCardProperty plain = property;
    plain.rawLines.clear();
    plain.parameters.removeIf([](const VCardParameter& parameter) {
        return parameter.name == QLatin1String("CHARSET") ||
               (parameter.name == QLatin1String("ENCODING") &&
                parameter.values.join(QString()).toLower().startsWith(QLatin1String("quoted")));
    });
    return WriteVCardProperty(plain);
}

VCardProperty labelled(const QString& name, const QString& label, const QString& value) {
    VCardProperty property;
    property.name = name;
    if (!label.isEmpty())
        property.parameters.append(
            {QStringLiteral("TYPE"), label.split(QStringLiteral(", "), Qt::SkipEmptyParts)});
    property.value = value;
    return property;
}

} // namespace

QString LabelOf(const VCardProperty& property) {
    // Most values have one type: it is the label itself, shared with the parameter when it is in
    // lower case already, without a list made and joined for it.
    QStringList types;
    QString first;
    qsizetype count = 0;
    for (const VCardParameter& parameter : property.parameters) {
        if (parameter.name != QLatin1String("TYPE"))
            continue;
        for (const QString& value : parameter.values) {
            QString type = value.toLower();
            if (type == QLatin1String("internet")) // every e-mail address is one
                continue;
            if (count++ == 0)
                first = std::move(type);
            else
                types.append(std::move(type));
        }
    }
    if (count == 0)
        return {};
    if (count == 1)
        return first;
    types.prepend(first);
    return types.join(QStringLiteral(", "));
}

namespace {

// The indexes of the properties the eleven fields are read from (-1 for a field without one).
using FieldProperties = std::array<int, 7>;

// Reads one property into the details: the kind it fed, or none for a property of the card
// itself or one the eleven fields are read from.
std::optional<book::DetailKind> readDetail(const VCard& card, const CardChoice& used,
                                           const FieldProperties& fieldProperties, int index,
                                           book::ContactDetails& details) {
    using book::DetailKind;
    const VCardProperty& property = card.properties[index];
    const QString& name = property.name;
    if (std::find(fieldProperties.begin(), fieldProperties.end(), index) != fieldProperties.end() ||
        name == QLatin1String("VERSION") || name == QLatin1String("PRODID") ||
        name == QLatin1String("REV"))
        return std::nullopt;
    if (index == used.note) {
        details.note = TextLines(property.value).mid(2).join(QLatin1Char('\n'));
        return DetailKind::Note;
    }
    if (index == used.organization) {
        details.department = property.components.mid(1).join(QStringLiteral(", "));
        return DetailKind::Department;
    }
    if (name == QLatin1String("TEL")) {
        details.phones.append({LabelOf(property), PhoneNumber(property)});
        return DetailKind::Phones;
    }
    if (name == QLatin1String("EMAIL")) {
        details.emails.append({LabelOf(property), property.value});
        return DetailKind::Emails;
    }
    if (name == QLatin1String("URL")) {
        details.webSites.append({LabelOf(property), property.value});
        return DetailKind::WebSites;
    }
    if (name == QLatin1String("ADR")) {
        QStringList parts = property.components;
        while (parts.size() < 7)
            parts.append(QString());
        details.addresses.append({LabelOf(property), parts.join(QLatin1Char('\n'))});
        return DetailKind::Addresses;
    }
    if (name == QLatin1String("BDAY") && details.birthday.isNull() &&
        dateOf(property.value).isValid()) {
        details.birthday = dateOf(property.value);
        return DetailKind::Birthday;
    }
    if ((name == QLatin1String("ANNIVERSARY") || name == QLatin1String("X-ANNIVERSARY")) &&
        details.anniversary.isNull() && dateOf(property.value).isValid()) {
        details.anniversary = dateOf(property.value);
        return DetailKind::Anniversary;
    }
    if (name == QLatin1String("NICKNAME") && details.nickname.isEmpty()) {
        details.nickname = property.value;
        return DetailKind::Nickname;
    }
    if (name == QLatin1String("TITLE") && details.jobTitle.isEmpty()) {
        details.jobTitle = property.value;
        return DetailKind::JobTitle;
    }
    if (name == QLatin1String("ORG") && used.organization < 0 && details.department.isEmpty() &&
        property.components.value(0).isEmpty() && property.components.size() > 1) {
        details.department = property.components.mid(1).join(QStringLiteral(", "));
        return DetailKind::Department;
    }
    if (name == QLatin1String("UID") && details.uid.isEmpty()) {
        details.uid = property.value;
        return DetailKind::Uid;
    }
    if (name == QLatin1String("PHOTO") && details.photo.isEmpty() && readPhoto(property, details))
        return DetailKind::Photo;
    details.kept.append(keptLines(property));
    return DetailKind::Kept;
}

FieldProperties fieldPropertiesOf(const CardChoice& used) {
    return {used.formattedName, used.structuredName, used.voice,   used.fax,
            used.data,          used.address,        used.internet};
}

} // namespace

book::ContactDetails DetailsFromCard(const VCard& card, const CardChoice& used) {
    const FieldProperties fieldProperties = fieldPropertiesOf(used);
    book::ContactDetails details;
    for (int index = 0; index < card.properties.size(); ++index)
        readDetail(card, used, fieldProperties, index, details);
    return details;
}

void AppendDetails(VCard& card, const book::ContactDetails& details) {
    const bool four = card.version == QLatin1String("4.0");
    QList<VCardProperty>& out = card.properties;
    // The card's own numbers and addresses are those of the fields: preferred, so that a reader
    // takes them for the fields again, not a further one of the details.
    const QList<std::pair<QString, bool>> kinds{
        {QStringLiteral("TEL"), !details.phones.isEmpty()},
        {QStringLiteral("EMAIL"), !details.emails.isEmpty()},
        {QStringLiteral("ADR"), !details.addresses.isEmpty()},
        {QStringLiteral("URL"), !details.webSites.isEmpty()}};
    for (VCardProperty& property : out) {
        for (const auto& [name, further] : kinds) {
            if (property.name != name || !further || property.isPreferred())
                continue;
            property.rawLines.clear();
            if (four)
                property.parameters.append({QStringLiteral("PREF"), {QStringLiteral("1")}});
            else
                property.parameters.append({QStringLiteral("TYPE"), {QStringLiteral("pref")}});
        }
    }
    for (const book::LabelledValue& phone : details.phones) {
        VCardProperty property = labelled(QStringLiteral("TEL"), phone.label, phone.value);
        if (four)
            property.parameters.prepend({QStringLiteral("VALUE"), {QStringLiteral("text")}});
        out.append(property);
    }
    for (const book::LabelledValue& email : details.emails)
        out.append(labelled(QStringLiteral("EMAIL"), email.label, email.value));
    for (const book::LabelledValue& address : details.addresses) {
        VCardProperty property = labelled(QStringLiteral("ADR"), address.label, QString());
        property.components = address.value.split(QLatin1Char('\n'));
        while (property.components.size() < 7)
            property.components.append(QString());
        property.value = property.components.join(QLatin1Char(';'));
        out.append(property);
    }
    for (const book::LabelledValue& site : details.webSites)
        out.append(labelled(QStringLiteral("URL"), site.label, site.value));
    const QLatin1String dateFormat(four ? "yyyyMMdd" : "yyyy-MM-dd");
    if (details.birthday.isValid())
        out.append(TextProperty(QStringLiteral("BDAY"), details.birthday.toString(dateFormat)));
    if (details.anniversary.isValid())
        out.append(
            TextProperty(four ? QStringLiteral("ANNIVERSARY") : QStringLiteral("X-ANNIVERSARY"),
                         details.anniversary.toString(dateFormat)));
    if (!details.note.isEmpty()) {
        // The note goes on after the two Products lines of the card's NOTE.
        VCardProperty* note = nullptr;
        for (VCardProperty& property : out) {
            if (property.name == QLatin1String("NOTE")) {
                note = &property;
                break;
            }
        }
        if (!note) {
            out.append(TextProperty(QStringLiteral("NOTE"), QString()));
            note = &out.last();
        }
        QStringList lines = note->value.isEmpty() ? QStringList() : TextLines(note->value);
        while (lines.size() < 2)
            lines.append(QString());
        note->value = (lines.mid(0, 2) + TextLines(details.note)).join(QLatin1Char('\n'));
        note->components.clear();
        note->rawLines.clear();
    }
    if (!details.nickname.isEmpty())
        out.append(TextProperty(QStringLiteral("NICKNAME"), details.nickname));
    if (!details.jobTitle.isEmpty())
        out.append(TextProperty(QStringLiteral("TITLE"), details.jobTitle));
    if (!details.department.isEmpty()) {
        // The department goes with the card's company, when it names one.
        VCardProperty* organization = nullptr;
        for (VCardProperty& property : out) {
            if (property.name == QLatin1String("ORG"))
                organization = &property;
        }
        if (organization) {
            organization->rawLines.clear();
            organization->components =
                QStringList{organization->components.value(0), details.department};
            organization->value = organization->components.join(QLatin1Char(';'));
        } else {
            VCardProperty property = TextProperty(QStringLiteral("ORG"), QString());
            property.components = {QString(), details.department};
            property.value = property.components.join(QLatin1Char(';'));
            out.append(property);
        }
    }
    if (!details.photo.isEmpty()) {
        // Kept as its bytes, shared with the details: the writer makes the base64 straight in
        // the card's lines, after the data: URI's head (4.0) or the parameters (3.0).
        VCardProperty property;
        property.name = QStringLiteral("PHOTO");
        if (four)
            property.value = QLatin1String("data:") + details.photoType + QLatin1String(";base64,");
        else
            property.parameters = {{QStringLiteral("ENCODING"), {QStringLiteral("b")}},
                                   {QStringLiteral("TYPE"),
                                    {details.photoType.section(QLatin1Char('/'), 1).toUpper()}}};
        property.decodedMedia = details.photo;
        out.append(std::move(property));
    }
    const VCardProperty* uid = card.first(QStringLiteral("UID"));
    if (!details.uid.isEmpty() && (!uid || uid->value != details.uid)) {
        out.removeIf(
            [](const VCardProperty& property) { return property.name == QLatin1String("UID"); });
        out.append(TextProperty(QStringLiteral("UID"), details.uid));
    }
    for (const QByteArray& lines : details.kept) {
        VCardProperty property;
        property.rawLines = lines;
        out.append(property);
    }
}

} // namespace interchange

namespace interchange {

void PatchDetails(VCard& card, const book::ContactDetails& before,
                  const book::ContactDetails& after) {
    using book::DetailKind;
    QList<DetailKind> changed;
    for (DetailKind kind : book::AllDetailKinds) {
        // The card's UID is the server's name for it: never changed from here.
        if (kind != DetailKind::Uid && !book::SameDetail(before, after, kind))
            changed.append(kind);
    }
    if (changed.isEmpty())
        return;
    const CardChoice used = ChooseProperties(card);
    const FieldProperties fieldProperties = fieldPropertiesOf(used);
    book::ContactDetails read;
    QList<int> removed;
    for (int index = 0; index < card.properties.size(); ++index) {
        const std::optional<DetailKind> kind = readDetail(card, used, fieldProperties, index, read);
        if (!kind || !changed.contains(*kind))
            continue;
        VCardProperty& property = card.properties[index];
        if (index == used.note) {
            // Its first lines are the Products; the note that follows them goes.
            QStringList lines = TextLines(property.value).mid(0, 2);
            while (!lines.isEmpty() && lines.last().isEmpty())
                lines.removeLast();
            if (lines.isEmpty()) {
                removed.append(index);
                continue;
            }
            property.value = lines.join(QLatin1Char('\n'));
            property.components.clear();
            property.rawLines.clear();
        } else if (index == used.organization) {
            // The company stays; the departments after it go.
            property.components = property.components.mid(0, 1);
            property.value = property.components.value(0);
            property.rawLines.clear();
        } else {
            removed.append(index);
        }
    }
    std::sort(removed.begin(), removed.end(), std::greater<int>());
    for (int index : removed)
        card.properties.removeAt(index);
    book::ContactDetails changes;
    for (DetailKind kind : changed)
        CopyDetail(changes, after, kind);
    AppendDetails(card, changes);
}

} // namespace interchange
