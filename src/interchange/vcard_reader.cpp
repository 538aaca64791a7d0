#include "interchange/text_bytes.h"
#include "interchange/vcard.h"
#include "interchange/vcard_text.h"

#include <algorithm>

// Reading vCards: the file is cut into physical lines, the lines into cards, and each card's
// lines into properties (unfolding, quoted-printable soft breaks, 2.1 base64 blocks, nested
// cards), and only then is each value decoded.

namespace interchange {

namespace {

// Views into the file's bytes, which outlive every line.
struct PhysicalLine {
    QByteArrayView content; // without its line end
    QByteArrayView raw;     // with it, as read
};

// The bytes from the start of one line to the end of another, as read.
QByteArray rawBetween(const PhysicalLine& first, const PhysicalLine& last) {
    return QByteArray(first.raw.data(), last.raw.data() + last.raw.size() - first.raw.data());
}

// Line ends as exporters write them: CR LF, LF, a lone CR, and CR CR LF.
QList<PhysicalLine> splitLines(const QByteArray& bytes) {
    QList<PhysicalLine> lines;
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = start;
        while (end < size && data[end] != '\r' && data[end] != '\n')
            ++end;
        qsizetype next = end;
        if (next < size && data[next] == '\r' && next + 2 < size + 0 && data[next + 1] == '\r' &&
            data[next + 2] == '\n')
            next += 3;
        else if (next < size && data[next] == '\r' && next + 1 < size && data[next + 1] == '\n')
            next += 2;
        else if (next < size)
            next += 1;
        lines.append({QByteArrayView(data + start, end - start),
                      QByteArrayView(data + start, next - start)});
        start = next;
    }
    return lines;
}

bool equalsIgnoringCase(QByteArrayView text, const char* word) {
    return text.trimmed().compare(word, Qt::CaseInsensitive) == 0;
}

bool opensCard(QByteArrayView content) {
    const QByteArrayView trimmed = content.trimmed();
    if (trimmed.size() < 11)
        return false;
    if (equalsIgnoringCase(trimmed, "BEGIN:VCARD"))
        return true;
    // A nested card on its property's own line: AGENT:BEGIN:VCARD.
    return trimmed.last(11).compare("BEGIN:VCARD", Qt::CaseInsensitive) == 0 &&
           trimmed.first(5).compare("AGENT", Qt::CaseInsensitive) == 0;
}

bool closesCard(QByteArrayView content) {
    return content.size() >= 9 && equalsIgnoringCase(content, "END:VCARD");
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
qsizetype valueStart(const QByteArray& line) {
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i;
    }
    return -1;
}

QList<QByteArray> splitOutsideQuotes(const QByteArray& text, char separator) {
    QList<QByteArray> parts;
    QByteArray part;
    bool quoted = false;
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        if (c == separator && !quoted) {
            parts.append(part);
            part.clear();
        } else {
            part.append(c);
        }
    }
    parts.append(part);
    return parts;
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

void parseHead(const QByteArray& head, VCardProperty& property) {
    const QList<QByteArray> parts = splitOutsideQuotes(head, ';');
    const QString groupAndName = QString::fromUtf8(parts.first()).trimmed();
    const qsizetype dot = groupAndName.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        property.group = groupAndName.left(dot);
    property.name = groupAndName.mid(dot + 1).toUpper();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray& part = parts[i];
        if (part.trimmed().isEmpty())
            continue;
        VCardParameter parameter;
        const qsizetype equals = part.indexOf('=');
        const QByteArray values = equals >= 0 ? part.mid(equals + 1) : part;
        // TYPE="a,b" is a quoted list: the quotes only keep , ; : inside one parameter.
        for (QByteArray value : QByteArray(values).replace('"', QByteArray()).split(',')) {
            value = value.trimmed();
            if (!value.isEmpty())
                parameter.values.append(QString::fromUtf8(value));
        }
        if (equals >= 0)
            parameter.name = QString::fromUtf8(part.left(equals)).trimmed().toUpper();
        else
            parameter.name = bareParameterName(QString::fromUtf8(part.trimmed()));
        property.parameters.append(parameter);
    }
}

QByteArray decodeQuotedPrintable(const QByteArray& text) {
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

class CardReader {
public:
    CardReader(const QList<PhysicalLine>& lines, qsizetype first, qsizetype last)
        : lines(lines), first(first), last(last) {}

    VCard read() {
        VCard card;
        card.raw = rawBetween(lines[first], lines[std::min(last, lines.size() - 1)]);
        version = findVersion();
        card.version = version;
        qsizetype i = first + 1;
        while (i < last) {
            if (lines[i].content.trimmed().isEmpty()) {
                ++i;
                continue;
            }
            VCardProperty property;
            i = readProperty(i, property);
            if (!property.name.isEmpty())
                card.properties.append(std::move(property));
        }
        return card;
    }

private:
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
                return QString::fromUtf8(content.sliced(8)).trimmed();
        }
        return {};
    }

    // Reads the property that starts at line i into `property`; returns the line after it.
    qsizetype readProperty(qsizetype i, VCardProperty& property) {
        QByteArray logical = lines[i].content.toByteArray();
        const qsizetype colon = valueStart(logical);
        if (colon < 0) {
            // Not a property: a stray line is kept in the card's raw text only.
            return i + 1;
        }
        parseHead(logical.left(colon), property);
        const QStringList encoding = property.parameterValues(QStringLiteral("ENCODING"));
        const bool quotedPrintable = encoding.contains(QLatin1String("quoted-printable"));
        const bool base64 =
            encoding.contains(QLatin1String("b")) || encoding.contains(QLatin1String("base64"));
        const bool version21 = version == QLatin1String("2.1");

        qsizetype next = i + 1;
        while (next < last) {
            const PhysicalLine& line = lines[next];
            if (quotedPrintable && logical.endsWith('=')) {
                // A soft line break: the next line goes on, indented or not.
                logical.chop(1);
                logical += line.content;
            } else if (isFoldedLine(line.content)) {
                // 2.1 folds before white space that belongs to the value; 3.0 and 4.0 fold
                // with one added space or tab.
                logical += version21 ? line.content : line.content.sliced(1);
            } else if (base64 && isBase64Line(line.content)) {
                logical += line.content; // 2.1 writes base64 lines without folding
            } else {
                break;
            }
            ++next;
        }
        property.rawLines = rawBetween(lines[i], lines[next - 1]);

        QByteArray valueBytes = logical.mid(colon + 1);
        if (property.name == QLatin1String("AGENT") && next < last &&
            (valueBytes.trimmed().isEmpty() && opensCard(lines[next].content)))
            return readNestedCard(next, property);
        if (property.name == QLatin1String("AGENT") && opensCard(valueBytes))
            return readNestedCard(next, property, valueBytes + "\r\n", 1);

        if (base64) {
            valueBytes.replace(' ', QByteArray()).replace('\t', QByteArray());
            property.value = QString::fromLatin1(valueBytes);
            property.components = QStringList{property.value};
            return next;
        }
        if (quotedPrintable)
            valueBytes = decodeQuotedPrintable(valueBytes);
        const QStringList charset = property.parameterValues(QStringLiteral("CHARSET"));
        const QString text = charset.isEmpty() ? DecodeUnlabelled(valueBytes)
                                               : DecodeCharset(valueBytes, charset.first());
        property.components = SplitVCardComponents(text);
        property.value = property.components.size() == 1
                             ? property.components.first()
                             : property.components.join(QLatin1Char(';'));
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

    const QList<PhysicalLine>& lines;
    qsizetype first; // BEGIN:VCARD
    qsizetype last;  // END:VCARD (or one past the last line when the card is not closed)
    QString version;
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

book::Made<QList<VCard>> ReadVCards(const QByteArray& fileBytes) {
    book::Made<TextBytes> text = TextFromBytes(fileBytes);
    if (!text)
        return {{}, text.result};
    const QList<PhysicalLine> lines = splitLines(text.value.bytes);
    QList<VCard> cards;
    qsizetype i = 0;
    while (i < lines.size()) {
        if (!opensCard(lines[i].content) ||
            lines[i].content.trimmed().size() != 11 /* not a nested one */) {
            ++i;
            continue;
        }
        const qsizetype first = i;
        int depth = 0;
        qsizetype last = i;
        for (; last < lines.size(); ++last) {
            if (opensCard(lines[last].content))
                ++depth;
            else if (closesCard(lines[last].content) && --depth == 0)
                break;
        }
        cards.append(CardReader(lines, first, last).read());
        i = last + 1;
    }
    if (cards.isEmpty())
        return {{}, book::Result::failure(QStringLiteral("it holds no vCard"))};
    return {std::move(cards), book::Result::success()};
}

book::Made<QList<VCard>> ReadVCards(QIODevice& device) {
    book::Made<TextBytes> text = ReadTextBytes(device);
    if (!text)
        return {{}, text.result};
    return ReadVCards(text.value.bytes);
}

} // namespace interchange
