#include "interchange/vcard_text.h"

#include "interchange/vcard.h"

namespace interchange {

QStringList SplitVCardComponents(const QString& escaped) {
    QStringList parts;
    QString part;
    part.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const QChar c = escaped[i];
        if (c == QLatin1Char('\\') && i + 1 < escaped.size()) {
            const QChar next = escaped[i + 1];
            if (next == QLatin1Char('n') || next == QLatin1Char('N')) {
                part += QLatin1Char('\n');
                ++i;
                continue;
            }
            if (next == QLatin1Char('\\') || next == QLatin1Char(',') || next == QLatin1Char(';') ||
                next == QLatin1Char(':')) {
                part += next;
                ++i;
                continue;
            }
            part += c;
        } else if (c == QLatin1Char(';')) {
            parts.append(part);
            part.clear();
        } else {
            part += c;
        }
    }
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
