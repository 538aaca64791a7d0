#include "interchange/vcard_text.h"

#include "interchange/vcard.h"

#include <QVarLengthArray>
#include <algorithm>

namespace interchange {

namespace {

// The characters a backslash escapes in a text value.
bool isEscapedCharacter(char16_t c) {
    return c == u'n' || c == u'N' || c == u'\\' || c == u',' || c == u';' || c == u':';
}

} // namespace

QStringList SplitVCardComponents(QString escaped) {
    const char16_t* text = reinterpret_cast<const char16_t*>(escaped.constData());
    const qsizetype size = escaped.size();
    QStringList parts;
    // The current part once an escape in it means it is no longer a run of the text. The first
    // part is unescaped where it stands (it never grows, and the rest is read ahead of it); the
    // others go to `unescaped`, never longer than the rest of the text. A backslash before
    // anything but an escaped character stays, and what follows it counts as usual.
    QVarLengthArray<char16_t, 256> unescaped;
    char16_t* out = nullptr;
    qsizetype firstPartLength = -1; // once the first part has been unescaped in place
    qsizetype partStart = 0;
    for (qsizetype i = 0; i <= size; ++i) {
        // Ordinary characters in one run.
        qsizetype run = i;
        while (run < size && text[run] != u';' && text[run] != u'\\')
            ++run;
        if (out)
            out = std::copy(text + i, text + run, out);
        i = run;
        if (i == size || text[i] == u';') {
            const qsizetype length = i - partStart;
            if (out && partStart == 0) {
                firstPartLength = out - reinterpret_cast<const char16_t*>(escaped.constData());
                parts.append(QString()); // filled in at the end
                out = nullptr;
            } else if (out) {
                parts.append(QString(reinterpret_cast<const QChar*>(unescaped.constData()),
                                     out - unescaped.constData()));
                out = nullptr;
            } else if (length == size) {
                return {escaped}; // most values: nothing to undo, the text is shared
            } else {
                parts.append(length > 0 ? QString(escaped.constData() + partStart, length)
                                        : QString());
            }
            if (parts.size() == 1 && i < size)
                parts.reserve(2 + std::count(text + i + 1, text + size, u';'));
            partStart = i + 1;
        } else if (text[i] == u'\\' && i + 1 < size && isEscapedCharacter(text[i + 1])) {
            if (!out && partStart == 0) {
                // data() makes the text our own; it may move.
                char16_t* own = reinterpret_cast<char16_t*>(escaped.data());
                text = own;
                out = own + i;
            } else if (!out) {
                unescaped.resize(size - partStart);
                out = std::copy(text + partStart, text + i, unescaped.data());
            }
            ++i;
            *out++ = text[i] == u'n' || text[i] == u'N' ? u'\n' : text[i];
        } else if (out) {
            *out++ = text[i]; // a backslash that escapes nothing
        }
    }
    if (firstPartLength >= 0) {
        escaped.truncate(firstPartLength);
        parts.first() = std::move(escaped);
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
