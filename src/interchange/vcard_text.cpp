#include "interchange/vcard_text.h"

#include "interchange/vcard.h"

namespace interchange {

QStringList SplitVCardComponents(const QString& escaped) {
    const QChar* text = escaped.constData();
    const qsizetype size = escaped.size();
    qsizetype i = 0;
    while (i < size && text[i] != QLatin1Char('\\') && text[i] != QLatin1Char(';'))
        ++i;
    if (i == size)
        return {escaped}; // most values: nothing to undo, the text is shared
    QStringList parts;
    QString part;
    qsizetype runStart = 0;
    for (; i < size; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\\') && c != QLatin1Char(';'))
            continue;
        part.append(text + runStart, i - runStart);
        runStart = i + 1;
        if (c == QLatin1Char(';')) {
            parts.append(part);
            part.clear();
            continue;
        }
        if (i + 1 >= size) {
            runStart = i; // a backslash at the very end stays
            continue;
        }
        const QChar next = text[i + 1];
        if (next == QLatin1Char('n') || next == QLatin1Char('N')) {
            part += QLatin1Char('\n');
        } else if (next == QLatin1Char('\\') || next == QLatin1Char(',') ||
                   next == QLatin1Char(';') || next == QLatin1Char(':')) {
            part += next;
        } else {
            runStart = i; // not an escape: the backslash stays
            continue;
        }
        ++i;
        runStart = i + 1;
    }
    part.append(text + runStart, size - runStart);
    parts.append(part);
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
