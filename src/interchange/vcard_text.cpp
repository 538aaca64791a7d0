// SPDX-License-Identifier: GPL-3.0-or-later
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

QStringList SplitVCardComponents(QString escaped, QString* joined) {
    const char16_t* text = reinterpret_cast<const char16_t*>(escaped.constData());
    const qsizetype size = escaped.size();
    // The escapes are undone where the text stands: what is written never overtakes what is
    // read. Until the first escape nothing is written at all, and the text stays shared. A
    // backslash before anything but an escaped character stays, and what follows it counts
    // as usual.
    char16_t* out = nullptr;
    qsizetype written = 0;
    struct Part {
        qsizetype start;
        qsizetype end;
    };
    QVarLengthArray<Part, 16> parts;
    qsizetype partStart = 0;
    for (qsizetype i = 0;; ++i) {
        // Ordinary characters in one run.
        qsizetype run = i;
        while (run < size && text[run] != u';' && text[run] != u'\\')
            ++run;
        if (out)
            out = std::copy(text + i, text + run, out);
        written += run - i;
        i = run;
        if (i == size) {
            parts.append({partStart, written});
            break;
        }
        if (text[i] == u';') {
            parts.append({partStart, written});
            partStart = written + 1;
        } else if (i + 1 < size && isEscapedCharacter(text[i + 1])) {
            if (!out) {
                // data() makes the text our own; it may move.
                char16_t* own = reinterpret_cast<char16_t*>(escaped.data());
                text = own;
                out = own + i;
            }
            ++i;
            *out++ = text[i] == u'n' || text[i] == u'N' ? u'\n' : text[i];
            ++written;
            continue;
        }
        // The semicolon, or a backslash that escapes nothing, stays in the joined text.
        if (out)
            *out++ = text[i];
        ++written;
    }
    if (out)
        escaped.truncate(written);
    if (joined)
        *joined = escaped;
    if (parts.size() == 1)
        return {escaped}; // most values: the text itself
    QStringList components;
    components.reserve(parts.size());
    for (const Part& part : parts)
        components.append(part.end > part.start
                              ? QString(escaped.constData() + part.start, part.end - part.start)
                              : QString());
    return components;
}

QString EscapeVCardText(const QString& text) {
    // Most values have nothing to escape: they stay shared.
    if (std::none_of(text.begin(), text.end(), [](QChar c) {
            return c == QLatin1Char('\\') || c == QLatin1Char(',') || c == QLatin1Char(';') ||
                   c == QLatin1Char('\r') || c == QLatin1Char('\n');
        }))
        return text;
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
