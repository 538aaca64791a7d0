// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/vcard.h"

#include <QStringEncoder>
#include <QVarLengthArray>
#include <algorithm>
#include <cstring>

// Writing vCard 3.0: UTF-8, CR LF, lines folded at 75 octets. Properties that keep their raw
// lines are written back as read, so a card changed in one field differs only in that field.

namespace interchange {

namespace {

// Values of these are URIs or binary data, never escaped text.
bool isUnescapedValue(const VCardProperty& property) {
    static const QStringList names{"URL", "UID",   "SOURCE",  "PHOTO", "LOGO",
                                   "KEY", "SOUND", "VERSION", "AGENT", "PRODID"};
    if (names.contains(property.name))
        return true;
    for (const VCardParameter& parameter : property.parameters) {
        if (parameter.name != QLatin1String("VALUE"))
            continue;
        for (const QString& value : parameter.values) {
            if (value.toLower() == QLatin1String("uri"))
                return true;
        }
    }
    return false;
}

QString parameterValue(const QString& value) {
    if (value.contains(QLatin1Char(':')) || value.contains(QLatin1Char(';')) ||
        value.contains(QLatin1Char(',')))
        return QLatin1Char('"') + value + QLatin1Char('"');
    return value;
}

// A property's lines, folded at 75 octets as they are made, never inside a UTF-8 character; each
// continuation line starts with one space. A line is folded only where more of it follows, so a
// line of exactly 75 octets stays whole. The caller makes room for the longest outcome first.
class FoldedWriter {
public:
    static constexpr qsizetype Limit = 75;

    explicit FoldedWriter(char* to) : written(to) {}

    // The most octets `size` octets of a line can take once folded, its line end included.
    static qsizetype mostOctets(qsizetype size) { return size + (size / (Limit - 4) + 1) * 3; }

    // Text of whole UTF-8 characters.
    void text(QByteArrayView utf8) {
        qsizetype start = 0;
        while (utf8.size() - start > room) {
            qsizetype cut = start + room;
            while (cut > start && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80)
                --cut;
            put(utf8.data() + start, cut - start);
            fold();
            start = cut;
        }
        put(utf8.data() + start, utf8.size() - start);
        room -= utf8.size() - start;
    }

    // The bytes in base64, made where they are written: a photo is never held as text. The
    // groups of four digits that fit a line are made in one run, without a look at its end.
    void base64(QByteArrayView bytes) {
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        const qsizetype size = bytes.size();
        const qsizetype whole = size - size % 3;
        // Kept here, not in the members: every byte written through a char pointer could be one
        // of them, and they would be read again after each.
        char* to = written;
        qsizetype left = room;
        qsizetype i = 0;
        while (i < whole) {
            const qsizetype groups = std::min(left / 4, (whole - i) / 3);
            for (const qsizetype last = i + groups * 3; i < last; i += 3, to += 4)
                digitsOf(data[i], data[i + 1], data[i + 2], to);
            left -= groups * 4;
            if (i == whole)
                break;
            char group[4];
            digitsOf(data[i], data[i + 1], data[i + 2], group);
            i += 3;
            for (const char digit : group) {
                if (left == 0) {
                    std::memcpy(to, "\r\n ", 3);
                    to += 3;
                    left = Limit - 1;
                }
                *to++ = digit;
                --left;
            }
        }
        written = to;
        room = left;
        if (whole < size) {
            const bool two = whole + 1 < size;
            char group[4];
            digitsOf(data[whole], two ? data[whole + 1] : 0, 0, group);
            group[2] = two ? group[2] : '=';
            group[3] = '=';
            for (const char digit : group) {
                if (room == 0)
                    fold();
                *written++ = digit;
                --room;
            }
        }
    }

    // The line's end; where the next line starts.
    char* end() {
        put("\r\n", 2);
        room = Limit;
        return written;
    }

private:
    void put(const char* from, qsizetype count) {
        std::memcpy(written, from, static_cast<size_t>(count));
        written += count;
    }
    void fold() {
        put("\r\n ", 3);
        room = Limit - 1;
    }
    static void digitsOf(unsigned char a, unsigned char b, unsigned char c, char* to) {
        static const char Digits[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        const quint32 bits = quint32(a) << 16 | quint32(b) << 8 | c;
        to[0] = Digits[bits >> 18];
        to[1] = Digits[(bits >> 12) & 63];
        to[2] = Digits[(bits >> 6) & 63];
        to[3] = Digits[bits & 63];
    }

    char* written;
    qsizetype room = Limit;
};

// The property's line, converted to UTF-8 piece by piece and folded straight into `out`. A photo
// kept as bytes is written as base64 after its value, the head of its data: URI.
void appendProperty(QByteArray& out, const VCardProperty& property) {
    // The value's parts as written: escaped text, or a URI or binary data as it is.
    QVarLengthArray<QString, 8> parts;
    if (isUnescapedValue(property))
        parts.append(property.value);
    else if (property.components.size() > 1) {
        for (const QString& part : property.components)
            parts.append(EscapeVCardText(part));
    } else
        parts.append(EscapeVCardText(property.value));
    QVarLengthArray<QString, 8> parameterValues;
    qsizetype characters = property.group.size() + 1 + property.name.size() + 1;
    for (const VCardParameter& parameter : property.parameters) {
        characters += 1 + parameter.name.size() + 1;
        for (const QString& value : parameter.values) {
            parameterValues.append(parameterValue(value));
            characters += parameterValues.last().size() + 1;
        }
    }
    for (const QString& part : parts)
        characters += part.size() + 1;
    const qsizetype mediaSize =
        property.decodedMedia ? (property.decodedMedia->size() + 2) / 3 * 4 : 0;
    // At most three octets a UTF-16 unit. The text waits at the end of the room made, where
    // folding never reaches it.
    const qsizetype textRoom = characters * 3;
    const qsizetype at = out.size();
    out.resize(at + FoldedWriter::mostOctets(textRoom + mediaSize) + textRoom);
    char* const text = out.data() + out.size() - textRoom;
    // Every piece through one encoder, separators too: the same octets as the line converted
    // whole, also where a piece ends in half a surrogate pair.
    QStringEncoder utf8(QStringEncoder::Utf8);
    char* textEnd = text;
    const auto add = [&utf8, &textEnd](QStringView piece) {
        textEnd = utf8.appendToBuffer(textEnd, piece);
    };
    if (!property.group.isEmpty()) {
        add(property.group);
        add(u".");
    }
    add(property.name);
    qsizetype nextValue = 0;
    for (const VCardParameter& parameter : property.parameters) {
        add(u";");
        add(parameter.name);
        add(u"=");
        for (qsizetype v = 0; v < parameter.values.size(); ++v) {
            if (v > 0)
                add(u",");
            add(parameterValues[nextValue++]);
        }
    }
    add(u":");
    for (qsizetype p = 0; p < parts.size(); ++p) {
        if (p > 0)
            add(u";");
        add(parts[p]);
    }
    FoldedWriter line(out.data() + at);
    line.text(QByteArrayView(text, textEnd - text));
    if (property.decodedMedia)
        line.base64(*property.decodedMedia);
    out.truncate(line.end() - out.constData());
}

} // namespace

void AppendVCard(QByteArray& out, const VCard& card) {
    out += "BEGIN:VCARD\r\n";
    if (!card.first(QStringLiteral("VERSION")))
        out += "VERSION:" + (card.version.isEmpty() ? QByteArray("3.0") : card.version.toUtf8()) +
               "\r\n";
    for (const VCardProperty& property : card.properties) {
        if (property.rawLines.isEmpty()) {
            appendProperty(out, property);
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

QByteArray WriteVCardProperty(const VCardProperty& property) {
    QByteArray out;
    appendProperty(out, property);
    return out;
}

} // namespace interchange
