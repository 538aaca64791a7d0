// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/storable_text.h"

#include "book/line_codec.h"

#include <QHash>

namespace book {

namespace {

bool storable(const QString& character) {
    return EncodeLine(character).has_value();
}

// Characters with a plain twin the file can store. Letters with a stroke have no
// decomposition into a base letter, so they are here as well.
QString plainTwin(char32_t code) {
    static const QHash<char32_t, QString> twins{
        {0x2018, "'"},  {0x2019, "'"},  {0x201A, "'"},  {0x201B, "'"},   {0x2032, "'"},
        {0x02BC, "'"},  {0x201C, "\""}, {0x201D, "\""}, {0x201E, "\""},  {0x201F, "\""},
        {0x2033, "\""}, {0x2010, "-"},  {0x2011, "-"},  {0x2012, "-"},   {0x2013, "-"},
        {0x2014, "-"},  {0x2015, "-"},  {0x2212, "-"},  {0x2026, "..."}, {0x00A0, " "},
        {0x2002, " "},  {0x2003, " "},  {0x2007, " "},  {0x2009, " "},   {0x202F, " "},
        {0x2022, "*"},  {0x0141, "L"},  {0x0142, "l"},  {0x0110, "D"},   {0x0111, "d"},
        {0x0126, "H"},  {0x0127, "h"},  {0x0131, "i"},  {0x0152, "OE"},  {0x0153, "oe"}};
    return twins.value(code);
}

QString storableCharacter(const QString& character) {
    const char32_t code = character.toUcs4().value(0);
    const QString twin = plainTwin(code);
    if (!twin.isEmpty())
        return twin;
    if (character.size() == 1 && character[0].isLetter()) {
        // The canonical decomposition starts with the base letter: ő is o and a double acute.
        const QString decomposed = character.normalized(QString::NormalizationForm_D);
        const QString base = decomposed.left(1);
        if (decomposed.size() > 1 && storable(base))
            return base;
    }
    return QStringLiteral("?");
}

} // namespace

QString StorableText(const QString& text) {
    if (EncodeLine(text))
        return text;
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size();) {
        const int length = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString character = text.mid(i, length);
        result += storable(character) ? character : storableCharacter(character);
        i += length;
    }
    return result;
}

ContactRecord StorableRecord(const ContactRecord& record, bool* changed) {
    ContactRecord result = record;
    bool any = false;
    for (QString& field : result.fields) {
        QString made = StorableText(field);
        if (made != field) {
            any = true;
            field = std::move(made);
        }
    }
    if (changed)
        *changed = any;
    return result;
}

} // namespace book
