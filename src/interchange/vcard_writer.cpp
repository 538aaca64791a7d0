// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/vcard.h"

// Writing vCard 3.0: UTF-8, CR LF, lines folded at 75 octets. Properties that keep their raw
// lines are written back as read, so a card changed in one field differs only in that field.

namespace interchange {

namespace {

// Values of these are URIs or binary data, never escaped text.
bool isUnescapedValue(const VCardProperty& property) {
    static const QStringList names{"URL", "UID",   "SOURCE",  "PHOTO", "LOGO",
                                   "KEY", "SOUND", "VERSION", "AGENT", "PRODID"};
    return names.contains(property.name) ||
           property.parameterValues(QStringLiteral("VALUE")).contains(QLatin1String("uri"));
}

QString parameterValue(const QString& value) {
    if (value.contains(QLatin1Char(':')) || value.contains(QLatin1Char(';')) ||
        value.contains(QLatin1Char(',')))
        return QLatin1Char('"') + value + QLatin1Char('"');
    return value;
}

QString propertyLine(const VCardProperty& property) {
    QString line;
    if (!property.group.isEmpty())
        line += property.group + QLatin1Char('.');
    line += property.name;
    for (const VCardParameter& parameter : property.parameters) {
        QStringList values;
        for (const QString& value : parameter.values)
            values.append(parameterValue(value));
        line +=
            QLatin1Char(';') + parameter.name + QLatin1Char('=') + values.join(QLatin1Char(','));
    }
    line += QLatin1Char(':');
    if (isUnescapedValue(property)) {
        line += property.value;
    } else if (property.components.size() > 1) {
        QStringList parts;
        for (const QString& part : property.components)
            parts.append(EscapeVCardText(part));
        line += parts.join(QLatin1Char(';'));
    } else {
        line += EscapeVCardText(property.value);
    }
    return line;
}

// Lines of at most 75 octets, never cut inside a UTF-8 character; each continuation line
// starts with one space.
QByteArray folded(const QByteArray& line) {
    constexpr qsizetype Limit = 75;
    QByteArray out;
    qsizetype start = 0;
    qsizetype room = Limit;
    while (line.size() - start > room) {
        qsizetype cut = start + room;
        while (cut > start && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        out += line.mid(start, cut - start);
        out += "\r\n ";
        start = cut;
        room = Limit - 1;
    }
    out += line.mid(start);
    out += "\r\n";
    return out;
}

} // namespace

QByteArray WriteVCard(const VCard& card) {
    QByteArray out = "BEGIN:VCARD\r\n";
    if (!card.first(QStringLiteral("VERSION")))
        out += "VERSION:" + (card.version.isEmpty() ? QByteArray("3.0") : card.version.toUtf8()) +
               "\r\n";
    for (const VCardProperty& property : card.properties) {
        if (property.rawLines.isEmpty()) {
            out += folded(propertyLine(property).toUtf8());
            continue;
        }
        out += property.rawLines;
        if (!property.rawLines.endsWith('\n') && !property.rawLines.endsWith('\r'))
            out += "\r\n"; // the last line of a file may have had no line end
    }
    out += "END:VCARD\r\n";
    return out;
}

} // namespace interchange

namespace interchange {

QByteArray WriteVCardProperty(const VCardProperty& property) {
    return folded(propertyLine(property).toUtf8());
}

} // namespace interchange
