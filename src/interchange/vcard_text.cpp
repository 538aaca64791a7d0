#include "interchange/vcard_text.h"

#include "interchange/vcard.h"

namespace interchange {

namespace {

// The characters a backslash escapes in a text value.
bool isEscapedCharacter(char16_t c) {
    return c == u'n' || c == u'N' || c == u'\\' || c == u',' || c == u';' || c == u':';
}

// One part (no unescaped semicolon in it) with its escapes undone.
QString unescaped(const char16_t* text, qsizetype size) {
    QString part(size, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(part.data());
    char16_t* const begin = out;
    for (qsizetype i = 0; i < size; ++i) {
        if (text[i] == u'\\' && i + 1 < size && isEscapedCharacter(text[i + 1])) {
            ++i;
            *out++ = text[i] == u'n' || text[i] == u'N' ? u'\n' : text[i];
        } else {
            *out++ = text[i];
        }
    }
    part.truncate(out - begin);
    return part;
}

} // namespace

QStringList SplitVCardComponents(const QString& escaped) {
    const char16_t* text = reinterpret_cast<const char16_t*>(escaped.constData());
    const qsizetype size = escaped.size();
    qsizetype semicolons = 0;
    bool backslashes = false;
    for (qsizetype i = 0; i < size; ++i) {
        semicolons += text[i] == u';';
        backslashes |= text[i] == u'\\';
    }
    if (semicolons == 0 && !backslashes)
        return {escaped}; // most values: nothing to undo, the text is shared
    QStringList parts;
    parts.reserve(semicolons + 1);
    qsizetype partStart = 0;
    while (true) {
        // A backslash before anything but an escaped character stays, and what follows it
        // counts as usual.
        qsizetype end = partStart;
        bool escapes = false;
        while (end < size && text[end] != u';') {
            if (text[end] == u'\\' && end + 1 < size && isEscapedCharacter(text[end + 1])) {
                escapes = true;
                end += 2;
            } else {
                ++end;
            }
        }
        const qsizetype length = end - partStart;
        if (escapes)
            parts.append(unescaped(text + partStart, length));
        else if (length == size)
            parts.append(escaped);
        else
            parts.append(length > 0 ? QString(escaped.constData() + partStart, length) : QString());
        if (end >= size)
            break;
        partStart = end + 1;
    }
    return parts;
}

QString EscapeVCardText(const QString& text) {
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\') || c == QLatin1Char(',') || c == QLatin1Char(';')) {
            escaped += QLatin1Char('\\');
            escaped += c;
        } else if (c == QLatin1Char('\r')) {
            escaped += QLatin1String("\\n");
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            escaped += QLatin1String("\\n");
        } else {
            escaped += c;
        }
    }
    return escaped;
}

} // namespace interchange
