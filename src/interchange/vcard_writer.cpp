// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/vcard.h"

#include <QStringEncoder>
#include <cstring>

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

// The property's line before folding, in UTF-8. A long value (a photo's base64 text) is
// converted once, straight into the line.
QByteArray propertyLine(const VCardProperty& property) {
    QString head;
    if (!property.group.isEmpty())
        head += property.group + QLatin1Char('.');
    head += property.name;
    for (const VCardParameter& parameter : property.parameters) {
        QStringList values;
        for (const QString& value : parameter.values)
            values.append(parameterValue(value));
        head +=
            QLatin1Char(';') + parameter.name + QLatin1Char('=') + values.join(QLatin1Char(','));
    }
    head += QLatin1Char(':');
    const bool unescaped = isUnescapedValue(property);
    QString escaped;
    if (!unescaped && property.components.size() > 1) {
        QStringList parts;
        for (const QString& part : property.components)
            parts.append(EscapeVCardText(part));
        escaped = parts.join(QLatin1Char(';'));
    } else if (!unescaped) {
        escaped = EscapeVCardText(property.value);
    }
    const QString& value = unescaped ? property.value : escaped;
    QStringEncoder utf8(QStringEncoder::Utf8);
    QByteArray line(utf8.requiredSpace(head.size() + value.size()), Qt::Uninitialized);
    char* end = utf8.appendToBuffer(line.data(), head);
    end = utf8.appendToBuffer(end, value);
    line.truncate(end - line.data());
    return line;
}

// Appends the line in lines of at most 75 octets, never cut inside a UTF-8 character; each
// continuation line starts with one space. The room for the longest outcome is made at once.
void appendFolded(QByteArray& out, QByteArrayView line) {
    constexpr qsizetype Limit = 75;
    const qsizetype at = out.size();
    out.resize(at + line.size() + (line.size() / (Limit - 4) + 1) * 3);
    char* written = out.data() + at;
    const auto put = [&written](const char* from, qsizetype count) {
        std::memcpy(written, from, static_cast<size_t>(count));
        written += count;
    };
    qsizetype start = 0;
    qsizetype room = Limit;
    while (line.size() - start > room) {
        qsizetype cut = start + room;
        while (cut > start && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        put(line.data() + start, cut - start);
        put("\r\n ", 3);
        start = cut;
        room = Limit - 1;
    }
    put(line.data() + start, line.size() - start);
    put("\r\n", 2);
    out.truncate(written - out.constData());
}

} // namespace

void AppendVCard(QByteArray& out, const VCard& card) {
    out += "BEGIN:VCARD\r\n";
    if (!card.first(QStringLiteral("VERSION")))
        out += "VERSION:" + (card.version.isEmpty() ? QByteArray("3.0") : card.version.toUtf8()) +
               "\r\n";
    for (const VCardProperty& property : card.properties) {
        if (property.rawLines.isEmpty()) {
            appendFolded(out, propertyLine(property));
            continue;
        }
        out += property.rawLines;
        if (!property.rawLines.endsWith('\n') && !property.rawLines.endsWith('\r'))
            out += "\r\n"; // the last line of a file may have had no line end
    }
    out += "END:VCARD\r\n";
}

QByteArray WriteVCard(const VCard& card) {
    QByteArray out;
    AppendVCard(out, card);
    return out;
}

} // namespace interchange

namespace interchange {

QByteArray FoldedLine(QByteArrayView line) {
    QByteArray out;
    appendFolded(out, line);
    return out;
}

QByteArray WriteVCardProperty(const VCardProperty& property) {
    QByteArray out;
    appendFolded(out, propertyLine(property));
    return out;
}

} // namespace interchange
