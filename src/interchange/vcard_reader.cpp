// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/byte_finder.h"
#include "interchange/strict_base64.h"
#include "interchange/text_bytes.h"
#include "interchange/vcard.h"
#include "interchange/vcard_text.h"

#include <QCoreApplication>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

// Reading vCards: the file is cut into physical lines, the lines into cards, and each card's
// lines into properties (unfolding, quoted-printable soft breaks, 2.1 base64 blocks, nested
// cards), and only then is each value decoded. Everything before the decoding works on views
// into the file's bytes: a file of thousands of cards would otherwise spend most of its time
// making and freeing small copies.

namespace interchange {

// Views into the file's bytes, which outlive every line.
struct PhysicalLine {
    QByteArrayView content; // without its line end
    QByteArrayView raw;     // with it, as read
};

namespace {

// The bytes from the start of one line to the end of another, as read.
QByteArray rawBetween(const PhysicalLine& first, const PhysicalLine& last) {
    return QByteArray(first.raw.data(), last.raw.data() + last.raw.size() - first.raw.data());
}

// The physical lines of a text one at a time. Line ends as exporters write them: CR LF, LF, a
// lone CR, and CR CR LF. Each byte it goes past is also looked at for a NUL, which no text holds.
class LineCursor {
public:
    explicit LineCursor(const QByteArray& bytes)
        : data(bytes.constData()), size(bytes.size()), lineEnds(bytes, {'\n', '\r'}) {}

    Q_ALWAYS_INLINE bool next(PhysicalLine& line) {
        if (start >= size)
            return false;
        // The line ends of 64 bytes are found in one look, so that the short lines of a folded
        // value take a few bit operations each.
        const qsizetype end = lineEnds.next(start);
        qsizetype after = end;
        if (after < size && data[after] == '\r' && after + 2 < size && data[after + 1] == '\r' &&
            data[after + 2] == '\n')
            after += 3;
        else if (after < size && data[after] == '\r' && after + 1 < size && data[after + 1] == '\n')
            after += 2;
        else if (after < size)
            after += 1;
        line = {QByteArrayView(data + start, end - start),
                QByteArrayView(data + start, after - start)};
        start = after;
        return true;
    }

    // Whether a NUL byte stood among the lines given so far (or a little beyond them).
    bool passedNul() const { return lineEnds.passedNul(); }
    // Whether one stands anywhere in the text.
    bool holdsNul() const {
        return passedNul() || QByteArrayView(data + start, size - start).contains('\0');
    }

private:
    const char* data;
    qsizetype size;
    qsizetype start = 0;
    ByteFinder<2, true> lineEnds;
};

bool equalsIgnoringCase(QByteArrayView text, const char* word) {
    return text.trimmed().compare(word, Qt::CaseInsensitive) == 0;
}

// Whether the line ends in VCARD in any letter case, white space aside, as BEGIN:VCARD and
// END:VCARD do: a quick look that spares nearly every other line the whole comparison.
bool endsInVCard(QByteArrayView content) {
    qsizetype end = content.size();
    while (end > 0 &&
           (content[end - 1] == ' ' || (content[end - 1] >= '\t' && content[end - 1] <= '\r')))
        --end;
    // A letter's bit 0x20 set gives its small form; no other byte gives these.
    const auto is = [&content](qsizetype at, char small) { return (content[at] | 0x20) == small; };
    return end >= 5 && is(end - 1, 'd') && is(end - 2, 'r') && is(end - 3, 'a') &&
           is(end - 4, 'c') && is(end - 5, 'v');
}

bool opensCard(QByteArrayView content) {
    if (!endsInVCard(content))
        return false;
    const QByteArrayView trimmed = content.trimmed();
    if (trimmed.size() < 11)
        return false;
    if (equalsIgnoringCase(trimmed, "BEGIN:VCARD"))
        return true;
    // A nested card on its property's own line: AGENT:BEGIN:VCARD.
    return trimmed.last(11).compare("BEGIN:VCARD", Qt::CaseInsensitive) == 0 &&
           trimmed.first(5).compare("AGENT", Qt::CaseInsensitive) == 0;
}

// A line that begins a card of its own, not one nested in the card before it: BEGIN:VCARD alone on
// its line, and not right after an AGENT property whose value is still to come.
bool beginsTopLevelCard(const PhysicalLine& line, const PhysicalLine* lineBefore) {
    if (!opensCard(line.content) || line.content.trimmed().size() != 11)
        return false;
    if (!lineBefore)
        return true;
    const QByteArrayView before = lineBefore->content.trimmed();
    const qsizetype colon = before.indexOf(':');
    if (colon < 0 || !before.sliced(colon + 1).trimmed().isEmpty())
        return true;
    QByteArrayView name = before.first(colon);
    if (const qsizetype semicolon = name.indexOf(';'); semicolon >= 0)
        name = name.first(semicolon);
    if (const qsizetype dot = name.indexOf('.'); dot >= 0)
        name = name.sliced(dot + 1);
    return name.trimmed().compare("AGENT", Qt::CaseInsensitive) != 0;
}

bool closesCard(QByteArrayView content) {
    return content.size() >= 9 && endsInVCard(content) && equalsIgnoringCase(content, "END:VCARD");
}

bool isFoldedLine(QByteArrayView content) {
    return !content.isEmpty() && (content[0] == ' ' || content[0] == '\t');
}

bool isBase64Line(QByteArrayView content) {
    if (content.trimmed().isEmpty())
        return false;
    return std::all_of(content.begin(), content.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '+' || c == '/' || c == '=' || c == ' ' || c == '\t';
    });
}

// The position of the first colon outside double quotes, or -1.
qsizetype valueStart(QByteArrayView line) {
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i;
    }
    return -1;
}

// Names, parameters and versions that nearly every card repeats: the same text each time, kept
// once instead of once a property.
QString sharedText(QByteArrayView ascii) {
    static const QString known[] = {
        QStringLiteral("VERSION"),  QStringLiteral("FN"),         QStringLiteral("N"),
        QStringLiteral("ORG"),      QStringLiteral("TITLE"),      QStringLiteral("TEL"),
        QStringLiteral("EMAIL"),    QStringLiteral("ADR"),        QStringLiteral("LABEL"),
        QStringLiteral("NOTE"),     QStringLiteral("URL"),        QStringLiteral("UID"),
        QStringLiteral("REV"),      QStringLiteral("PRODID"),     QStringLiteral("BDAY"),
        QStringLiteral("NICKNAME"), QStringLiteral("CATEGORIES"), QStringLiteral("PHOTO"),
        QStringLiteral("TYPE"),     QStringLiteral("ENCODING"),   QStringLiteral("CHARSET"),
        QStringLiteral("VALUE"),    QStringLiteral("PREF"),       QStringLiteral("WORK"),
        QStringLiteral("HOME"),     QStringLiteral("VOICE"),      QStringLiteral("CELL"),
        QStringLiteral("FAX"),      QStringLiteral("MODEM"),      QStringLiteral("PAGER"),
        QStringLiteral("INTERNET"), QStringLiteral("pref"),       QStringLiteral("work"),
        QStringLiteral("home"),     QStringLiteral("voice"),      QStringLiteral("cell"),
        QStringLiteral("fax"),      QStringLiteral("internet"),   QStringLiteral("2.1"),
        QStringLiteral("3.0"),      QStringLiteral("4.0"),
    };
    // Looked for among those of the same length only.
    constexpr qsizetype Longest = 10;
    static const auto byLength = [] {
        std::array<QList<const QString*>, Longest + 1> made;
        for (const QString& candidate : known) {
            if (candidate.size() <= Longest) // a longer one is made anew each time
                made[static_cast<size_t>(candidate.size())].append(&candidate);
        }
        return made;
    }();
    if (ascii.size() <= Longest) {
        for (const QString* candidate : byLength[static_cast<size_t>(ascii.size())]) {
            if (std::equal(
                    ascii.begin(), ascii.end(), candidate->utf16(),
                    [](char byte, char16_t unit) { return static_cast<char16_t>(byte) == unit; }))
                return *candidate;
        }
    }
    return QString::fromLatin1(ascii);
}

// ASCII text in upper case (as QString::toUpper gives it for ASCII).
QString sharedUpperText(QByteArrayView ascii) {
    QVarLengthArray<char, 64> upper(ascii.size());
    std::transform(ascii.begin(), ascii.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    return sharedText(QByteArrayView(upper.constData(), upper.size()));
}

// The name a bare 2.1 parameter token stands for.
QString bareParameterName(const QString& token) {
    static const QStringList encodings{"QUOTED-PRINTABLE", "BASE64", "B", "8BIT", "7BIT"};
    static const QStringList valueKinds{"INLINE", "URL", "URI", "CONTENT-ID", "CID"};
    const QString upper = token.toUpper();
    if (encodings.contains(upper))
        return QStringLiteral("ENCODING");
    if (valueKinds.contains(upper))
        return QStringLiteral("VALUE");
    return QStringLiteral("TYPE");
}

// Text that is trimmed and cased as QString does it. Plain ASCII takes the short way; anything
// else goes through QString, whose white space and capitals reach beyond ASCII.
QString trimmedUpper(QByteArrayView bytes) {
    const QByteArrayView trimmed = bytes.trimmed();
    if (!trimmed.isEmpty() && IsAscii(trimmed))
        return sharedUpperText(trimmed);
    return QString::fromUtf8(bytes).trimmed().toUpper();
}

void readGroupAndName(QByteArrayView part, VCardProperty& property) {
    const QByteArrayView trimmed = part.trimmed();
    if (!trimmed.isEmpty() && IsAscii(trimmed)) {
        const qsizetype dot = trimmed.indexOf('.');
        if (dot >= 0)
            property.group = QString::fromLatin1(trimmed.first(dot));
        property.name = sharedUpperText(trimmed.sliced(dot + 1));
        return;
    }
    const QString groupAndName = QString::fromUtf8(part).trimmed();
    const qsizetype dot = groupAndName.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        property.group = groupAndName.left(dot);
    property.name = groupAndName.mid(dot + 1).toUpper();
}

void readParameter(QByteArrayView part, VCardProperty& property) {
    if (part.trimmed().isEmpty())
        return;
    VCardParameter parameter;
    const qsizetype equals = part.indexOf('=');
    const QByteArrayView values = equals >= 0 ? part.sliced(equals + 1) : part;
    // TYPE="a,b" is a quoted list: the quotes only keep , ; : inside one parameter.
    parameter.values.reserve(values.count(',') + 1);
    qsizetype start = 0;
    while (start <= values.size()) {
        qsizetype end = values.indexOf(',', start);
        if (end < 0)
            end = values.size();
        QByteArrayView value = values.sliced(start, end - start);
        QByteArray unquoted;
        if (value.contains('"')) {
            unquoted = value.toByteArray().replace('"', QByteArray());
            value = unquoted;
        }
        value = value.trimmed();
        if (!value.isEmpty())
            parameter.values.append(IsAscii(value) ? sharedText(value) : QString::fromUtf8(value));
        start = end + 1;
    }
    if (equals >= 0) {
        parameter.name = trimmedUpper(part.first(equals));
    } else {
        const QByteArrayView token = part.trimmed();
        parameter.name = bareParameterName(IsAscii(token) ? QString::fromLatin1(token)
                                                          : QString::fromUtf8(token));
    }
    property.parameters.append(std::move(parameter));
}

void parseHead(QByteArrayView head, VCardProperty& property) {
    // The parts between semicolons outside double quotes: the name, then each parameter.
    QVarLengthArray<QByteArrayView, 8> parts;
    bool quoted = false;
    qsizetype partStart = 0;
    for (qsizetype i = 0; i < head.size(); ++i) {
        if (head[i] == '"') {
            quoted = !quoted;
        } else if (head[i] == ';' && !quoted) {
            parts.append(head.sliced(partStart, i - partStart));
            partStart = i + 1;
        }
    }
    parts.append(head.sliced(partStart));
    readGroupAndName(parts.first(), property);
    property.parameters.reserve(parts.size() - 1);
    for (qsizetype i = 1; i < parts.size(); ++i)
        readParameter(parts[i], property);
}

// The properties whose value may be a picture, a logo, a sound or a key.
bool carriesMedia(const QString& name) {
    return name == QLatin1String("PHOTO") || name == QLatin1String("LOGO") ||
           name == QLatin1String("SOUND") || name == QLatin1String("KEY");
}

// A value that is a data: URI with base64 content (RFC 2397), as 4.0 carries a photo.
bool isDataUri(QByteArrayView value) {
    if (value.size() < 5 || value.first(5).compare("data:", Qt::CaseInsensitive) != 0)
        return false;
    const qsizetype comma = value.indexOf(',');
    return comma >= 12 && value.sliced(comma - 7, 7).compare(";base64", Qt::CaseInsensitive) == 0;
}

QByteArray decodeQuotedPrintable(QByteArrayView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    const auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '=' && i + 2 < text.size() + 0 && hex(text[i + 1]) >= 0 &&
            hex(text[i + 2]) >= 0) {
            bytes.append(static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2])));
            i += 2;
        } else {
            bytes.append(text[i]);
        }
    }
    return bytes;
}

// Whether a property's head (its name and parameters, up to the colon) may name an encoding,
// which lets its value go on in lines that are not folded: an ENCODING parameter, or a bare 2.1
// token that stands for one. A head it cannot be sure of (quotes, other than ASCII) may.
bool mayNameEncoding(QByteArrayView head) {
    if (!IsAscii(head) || head.contains('"'))
        return true;
    qsizetype start = head.indexOf(';');
    while (start >= 0) {
        const qsizetype end = head.indexOf(';', start + 1);
        const QByteArrayView part =
            head.sliced(start + 1, (end < 0 ? head.size() : end) - start - 1);
        if (const qsizetype equals = part.indexOf('='); equals >= 0) {
            if (part.first(equals).trimmed().compare("ENCODING", Qt::CaseInsensitive) == 0)
                return true;
        } else {
            const QByteArrayView token = part.trimmed();
            for (const char* encoding : {"QUOTED-PRINTABLE", "BASE64", "B"}) {
                if (token.compare(encoding, Qt::CaseInsensitive) == 0)
                    return true;
            }
        }
        start = end;
    }
    return false;
}

// The property name of a head ("item1.tel;type=work" gives tel), or nothing when the head is
// one only the whole reading can name.
std::optional<QByteArrayView> plainName(QByteArrayView head) {
    if (!IsAscii(head) || head.contains('"'))
        return std::nullopt;
    const qsizetype semicolon = head.indexOf(';');
    QByteArrayView name = (semicolon < 0 ? head : head.first(semicolon)).trimmed();
    if (const qsizetype dot = name.indexOf('.'); dot >= 0)
        name = name.sliced(dot + 1);
    return name;
}

bool isAmong(QByteArrayView name, const QList<QByteArray>& names) {
    return std::any_of(names.begin(), names.end(), [name](const QByteArray& each) {
        return name.compare(each, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

// One card's physical lines: BEGIN:VCARD first, its END:VCARD last when it has one.
struct CardLines {
    QByteArray file; // the bytes the lines are views into
    std::vector<PhysicalLine> lines;
    qsizetype last = 0; // END:VCARD, or the line after the card when it has none
    bool ended = false;
    int line = 0; // the file's line of BEGIN:VCARD, from 1
    // At least as many as the card has properties: its lines between BEGIN and END that are
    // neither folded nor empty, counted as they are found.
    qsizetype propertyLines = 0;
};

namespace {

class CardReader {
public:
    explicit CardReader(const CardLines& card, MediaReading media = MediaReading::AsText)
        : file(card.file), lines(card.lines), first(0), last(card.last), ended(card.ended),
          line(card.line), propertyLines(card.propertyLines),
          decodesPhoto(media == MediaReading::Decoded) {}

    VCard read() {
        // A reader that wants the pictures decoded keeps the card as read beside what it made
        // of it, not for writing it: the file's own bytes, not a copy of them.
        sharesFile = decodesPhoto;
        VCard card = readProperties({});
        const PhysicalLine& end = lines[ended ? last : last - 1];
        card.raw = sharesFile ? sharedBetween(lines[first], end) : rawBetween(lines[first], end);
        return card;
    }

    // Only the properties of these names, when `names` holds any; the others are passed over
    // where that can be done without reading them.
    VCard readProperties(const QList<QByteArray>& names) {
        VCard card;
        card.hasEnd = ended;
        card.line = line;
        version = findVersion();
        card.version = version;
        if (names.isEmpty())
            card.properties.reserve(propertyLines);
        keepsRawLines = names.isEmpty();
        qsizetype i = first + 1;
        while (i < last) {
            if (lines[i].content.trimmed().isEmpty()) {
                ++i;
                continue;
            }
            if (!names.isEmpty()) {
                if (const qsizetype passed = passOver(i, names); passed > i) {
                    i = passed;
                    continue;
                }
            }
            VCardProperty property;
            i = readProperty(i, property);
            if (!property.name.isEmpty() && (names.isEmpty() || names.contains(property.name)))
                card.properties.append(std::move(property));
        }
        return card;
    }

private:
    // The line after a property at line i of a name not among `names` that goes on only in
    // folded lines; i itself for any other property.
    qsizetype passOver(qsizetype i, const QList<QByteArray>& names) const {
        const QByteArrayView content = lines[i].content;
        const qsizetype colon = valueStart(content);
        if (colon < 0)
            return i; // a stray line
        const QByteArrayView head = content.first(colon);
        const std::optional<QByteArrayView> name = plainName(head);
        // A nested card's lines belong to its AGENT property.
        if (!name || isAmong(*name, names) || name->compare("AGENT", Qt::CaseInsensitive) == 0 ||
            mayNameEncoding(head))
            return i;
        qsizetype next = i + 1;
        while (next < last && isFoldedLine(lines[next].content))
            ++next;
        return next;
    }

    // VERSION may stand anywhere in the card; folding depends on it.
    QString findVersion() const {
        int depth = 0;
        for (qsizetype i = first + 1; i < last; ++i) {
            const QByteArrayView content = lines[i].content;
            if (opensCard(content))
                ++depth;
            else if (closesCard(content) && depth > 0)
                --depth;
            else if (depth == 0 && content.size() >= 8 &&
                     content.first(8).compare("VERSION:", Qt::CaseInsensitive) == 0)
                return versionText(content.sliced(8));
        }
        return {};
    }

    static QString versionText(QByteArrayView bytes) {
        const QByteArrayView trimmed = bytes.trimmed();
        if (!trimmed.isEmpty() && IsAscii(trimmed))
            return sharedText(trimmed);
        return QString::fromUtf8(bytes).trimmed();
    }

    // Reads the property that starts at line i into `property`; returns the line after it.
    qsizetype readProperty(qsizetype i, VCardProperty& property) {
        // The property's lines put together; a property of one line (most) needs no copy.
        const QByteArrayView firstLine = lines[i].content;
        QByteArray joined;
        bool isJoined = false;
        const qsizetype colon = valueStart(firstLine);
        if (colon < 0) {
            // Not a property: a stray line is kept in the card's raw text only.
            return i + 1;
        }
        parseHead(firstLine.first(colon), property);
        const QStringList encoding = property.parameterValues(QStringLiteral("ENCODING"));
        const bool quotedPrintable = encoding.contains(QLatin1String("quoted-printable"));
        const bool base64 =
            encoding.contains(QLatin1String("b")) || encoding.contains(QLatin1String("base64"));
        const bool version21 = version == QLatin1String("2.1");

        if (decodesPhoto && property.name == QLatin1String("PHOTO")) {
            // Only the card's first photo: a later one is kept as it was read.
            decodesPhoto = false;
            if (!quotedPrintable) {
                const qsizetype end = readDecodedPhoto(i, colon, base64, property);
                if (end > i)
                    return end;
            }
        }

        qsizetype next = i + 1;
        while (next < last) {
            const PhysicalLine& line = lines[next];
            const bool softBreak =
                quotedPrintable && (isJoined ? joined.endsWith('=') : firstLine.endsWith('='));
            if (!softBreak && !goesOn(line.content, base64))
                break;
            if (!isJoined) {
                // Room for the folded lines that follow, which is all most properties have.
                qsizetype room = firstLine.size() + line.content.size();
                for (qsizetype k = next + 1; k < last && isFoldedLine(lines[k].content); ++k)
                    room += lines[k].content.size();
                joined.reserve(room);
                joined.append(firstLine);
                isJoined = true;
            }
            if (softBreak) {
                // A soft line break: the next line goes on, indented or not.
                joined.chop(1);
                joined += line.content;
            } else if (isFoldedLine(line.content)) {
                // 2.1 folds before white space that belongs to the value; 3.0 and 4.0 fold
                // with one added space or tab.
                joined += version21 ? line.content : line.content.sliced(1);
            } else {
                joined += line.content; // 2.1 writes base64 lines without folding
            }
            ++next;
        }
        if (keepsRawLines)
            property.rawLines = sharesFile ? sharedBetween(lines[i], lines[next - 1])
                                           : rawBetween(lines[i], lines[next - 1]);

        const QByteArrayView valueBytes =
            (isJoined ? QByteArrayView(joined) : firstLine).sliced(colon + 1);
        if (property.name == QLatin1String("AGENT") && next < last &&
            (valueBytes.trimmed().isEmpty() && opensCard(lines[next].content)))
            return readNestedCard(next, property);
        if (property.name == QLatin1String("AGENT") && opensCard(valueBytes))
            return readNestedCard(next, property, valueBytes.toByteArray() + "\r\n", 1);

        if (base64) {
            QByteArray base64Text = valueBytes.toByteArray();
            base64Text.replace(' ', QByteArray()).replace('\t', QByteArray());
            property.value = QString::fromLatin1(base64Text);
            property.components = QStringList{property.value};
            return next;
        }
        if (!quotedPrintable && carriesMedia(property.name) && isDataUri(valueBytes)) {
            // A picture or sound carried in the card: a URI, never escaped text, and often tens
            // of thousands of characters, read as they are.
            property.value = DecodeUnlabelled(valueBytes);
            property.components = QStringList{property.value};
            return next;
        }
        const QByteArray decodedBytes =
            quotedPrintable ? decodeQuotedPrintable(valueBytes) : QByteArray();
        const QByteArrayView textBytes =
            quotedPrintable ? QByteArrayView(decodedBytes) : valueBytes;
        const QStringList charset = property.parameterValues(QStringLiteral("CHARSET"));
        QString text = charset.isEmpty() ? DecodeUnlabelled(textBytes)
                                         : DecodeCharset(textBytes, charset.first());
        property.components = SplitVCardComponents(std::move(text), &property.value);
        return next;
    }

    // Whether a line goes on the property before it, other than by a quoted-printable soft
    // break: folded, or one of the base64 lines 2.1 writes without folding.
    static bool goesOn(QByteArrayView content, bool base64) {
        return isFoldedLine(content) || (base64 && isBase64Line(content));
    }

    // A photo (ENCODING=B, or a data: URI of base64) decoded from the file's lines where they
    // stand, without its text. Returns the line after it, or i itself when its value is not
    // base64 throughout: it is then read as text.
    qsizetype readDecodedPhoto(qsizetype i, qsizetype colon, bool base64, VCardProperty& property) {
        QByteArrayView value = lines[i].content.sliced(colon + 1);
        QByteArrayView head;
        if (!base64) {
            const qsizetype comma = value.indexOf(',');
            if (comma < 0 || !isDataUri(value) || !IsAscii(value.first(comma + 1)))
                return i;
            head = value.first(comma + 1);
            value = value.sliced(comma + 1);
        }
        // The value's pieces put together first, each a short copy: the decoder then takes the
        // whole text in one go, not a start for every line and a group cut at most of them. Room
        // for the rest of the card, which a photo's lines cannot outgrow.
        const QByteArrayView cardEnd = lines[last - 1].content;
        QByteArray joined(cardEnd.data() + cardEnd.size() - value.data(), Qt::Uninitialized);
        char* to = joined.data();
        const auto take = [&to](QByteArrayView piece) {
            std::memcpy(to, piece.data(), static_cast<size_t>(piece.size()));
            to += piece.size();
        };
        take(value);
        const bool version21 = version == QLatin1String("2.1");
        qsizetype next = i + 1;
        for (; next < last && goesOn(lines[next].content, base64); ++next) {
            const QByteArrayView content = lines[next].content;
            // 2.1 folds before white space that belongs to the value; 3.0 and 4.0 fold with
            // one added space or tab.
            take(isFoldedLine(content) && !version21 ? content.sliced(1) : content);
        }
        StrictBase64 decoder(to - joined.constData());
        const bool fits =
            decoder.add(QByteArrayView(joined.constData(), to - joined.constData()), base64);
        std::optional<QByteArray> bytes = fits ? decoder.finish() : std::nullopt;
        if (!bytes || bytes->isEmpty())
            return i;
        property.value = QString::fromLatin1(head);
        property.decodedMedia = std::move(bytes);
        return next;
    }

    // A 2.1 nested card: its lines up to its own END:VCARD belong to the property.
    qsizetype readNestedCard(qsizetype next, VCardProperty& property, QByteArray text = {},
                             int depth = 0) {
        while (next < last) {
            const PhysicalLine& line = lines[next];
            property.rawLines += line.raw;
            text += line.content;
            text += "\r\n";
            ++next;
            if (opensCard(line.content))
                ++depth;
            else if (closesCard(line.content) && --depth <= 0)
                break;
        }
        property.value = DecodeUnlabelled(text);
        property.components = QStringList{property.value};
        return next;
    }

    // The bytes from the start of one line to the end of another, sharing the file's bytes
    // (which then stay while they do).
    QByteArray sharedBetween(const PhysicalLine& from, const PhysicalLine& to) const {
        const qsizetype size = to.raw.data() + to.raw.size() - from.raw.data();
        QByteArray whole = file;
        if (!whole.data_ptr().d_ptr())
            return rawBetween(from, to);
        QByteArray::DataPointer part = whole.data_ptr(); // a reference of its own
        part.ptr = const_cast<char*>(from.raw.data());
        part.size = size;
        return QByteArray(std::move(part));
    }

    const QByteArray& file;
    const std::vector<PhysicalLine>& lines;
    qsizetype first; // BEGIN:VCARD
    qsizetype last;  // END:VCARD, or the line after the card when it has none
    bool ended;      // whether it has its END:VCARD
    int line;
    qsizetype propertyLines;
    QString version;
    bool keepsRawLines = true; // a card read whole keeps them
    bool sharesFile = false;   // and shares the file's bytes for them, when it decodes photos
    bool decodesPhoto;         // the card's first photo is still to be decoded
};

} // namespace

QStringList VCardProperty::parameterValues(const QString& parameterName) const {
    QStringList values;
    for (const VCardParameter& parameter : parameters) {
        if (parameter.name == parameterName) {
            for (const QString& value : parameter.values)
                values.append(value.toLower());
        }
    }
    return values;
}

bool VCardProperty::hasType(const QString& type) const {
    return parameterValues(QStringLiteral("TYPE")).contains(type.toLower());
}

bool VCardProperty::isPreferred() const {
    return hasType(QStringLiteral("pref")) || !parameterValues(QStringLiteral("PREF")).isEmpty();
}

const VCardProperty* VCard::first(const QString& name) const {
    for (const VCardProperty& property : properties) {
        if (property.name == name)
            return &property;
    }
    return nullptr;
}

QString VCard::uid() const {
    const VCardProperty* property = first(QStringLiteral("UID"));
    return property ? property->value.trimmed() : QString();
}

book::Result ForEachVCard(const QByteArray& fileBytes,
                          const std::function<bool(const CardLines&)>& each) {
    const book::Made<TextBytes> text = TextFromBytesLeavingNuls(fileBytes);
    if (!text)
        return text.result;
    return ForEachVCard(text.value, each);
}

book::Result ForEachVCard(const TextBytes& text,
                          const std::function<bool(const CardLines&)>& each) {
    // NUL bytes are looked for as the lines are cut, each card's before it is handed on: a text
    // from TextFromBytesLeavingNuls has not been looked at for them, and beside the cut the look
    // costs next to nothing.
    // The lines are met one at a time and only the current card's are kept, so a long file
    // costs no more memory than its longest card.
    CardLines card;
    card.file = text.bytes;
    LineCursor cursor(card.file);
    PhysicalLine current; // the line met, outside any card so far
    PhysicalLine before;
    bool hasCurrent = cursor.next(current);
    bool hasBefore = false;
    int lineNumber = 1; // of the line met last
    bool anyCard = false;
    while (hasCurrent) {
        if (!beginsTopLevelCard(current, hasBefore ? &before : nullptr)) {
            before = current;
            hasBefore = true;
            hasCurrent = cursor.next(current);
            ++lineNumber;
            continue;
        }
        card.lines.clear();
        card.lines.push_back(current);
        card.line = lineNumber;
        card.ended = false;
        card.propertyLines = 0;
        hasCurrent = false;
        int depth = 1;
        // A card without END:VCARD ends where the next card begins, so it cannot take the cards
        // after it along. Each line is read straight into the card's lines; one that begins the
        // next card is taken out again.
        while (true) {
            PhysicalLine& line = card.lines.emplace_back();
            if (!cursor.next(line)) {
                card.lines.pop_back();
                break;
            }
            ++lineNumber;
            // Only a line that ends in VCARD can open or close a card: most lines are spared the
            // looks at the card's bounds.
            const bool bound = endsInVCard(line.content);
            const PhysicalLine& lineBefore = card.lines[card.lines.size() - 2];
            if (bound && beginsTopLevelCard(line, &lineBefore)) {
                before = lineBefore;
                hasBefore = true;
                current = line;
                hasCurrent = true;
                card.lines.pop_back();
                break;
            }
            const bool property = !isFoldedLine(line.content) && !line.content.isEmpty();
            card.propertyLines += property;
            const bool opens = bound && opensCard(line.content);
            const bool closes = bound && !opens && closesCard(line.content);
            if (opens)
                ++depth;
            if (closes && --depth == 0) {
                card.ended = true;
                card.propertyLines -= property; // END:VCARD
                before = line;
                hasBefore = true;
                hasCurrent = cursor.next(current);
                ++lineNumber;
                break;
            }
        }
        const auto lineCount = static_cast<qsizetype>(card.lines.size());
        card.last = card.ended ? lineCount - 1 : lineCount;
        anyCard = true;
        if (cursor.passedNul())
            return NotTextFailure();
        if (!each(card))
            break;
    }
    if (cursor.holdsNul())
        return NotTextFailure();
    if (!anyCard)
        return book::Result::failure(
            QCoreApplication::translate("VCardReader", "it holds no vCard"));
    return book::Result::success();
}

qsizetype EndOf(const CardLines& card) {
    const QByteArrayView last = card.lines.back().raw;
    return last.data() + last.size() - card.file.constData();
}

VCard ReadCard(const CardLines& card, MediaReading media) {
    return CardReader(card, media).read();
}

VCard ReadCardProperties(const CardLines& card, const QList<QByteArray>& names) {
    return CardReader(card).readProperties(names);
}

namespace {

book::Made<QList<VCard>> cardsOf(const TextBytes& text) {
    book::Made<QList<VCard>> cards;
    cards.result = ForEachVCard(text, [&cards](const CardLines& card) {
        cards.value.append(ReadCard(card));
        return true;
    });
    if (!cards)
        cards.value.clear(); // cards handed on before a NUL was found further on
    return cards;
}

} // namespace

book::Made<QList<VCard>> ReadVCards(const QByteArray& fileBytes) {
    const book::Made<TextBytes> text = TextFromBytesLeavingNuls(fileBytes);
    if (!text)
        return {{}, text.result};
    return cardsOf(text.value);
}

book::Made<QList<VCard>> ReadVCards(QIODevice& device) {
    const book::Made<TextBytes> text = ReadTextBytes(device);
    if (!text)
        return {{}, text.result};
    return cardsOf(text.value);
}

} // namespace interchange
