// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/card_choice.h"

#include <QRegularExpression>

namespace interchange {

namespace {

// A TEL's types, with the words of an Apple label (item1.X-ABLabel) in the same group.
QStringList phoneTypes(const VCard& card, const VCardProperty& phone, QString* label) {
    // The label's words join the TYPE values in one list, so the later tests need not care which
    // of the two a word came from.
    QStringList types = phone.parameterValues(QStringLiteral("TYPE"));
    // Without this return, the empty group of an ungrouped number would match every ungrouped
    // X-ABLABEL in the card.
    if (phone.group.isEmpty())
        return types;
    for (const VCardProperty& property : card.properties) {
        if (property.name == QLatin1String("X-ABLABEL") &&
            property.group.compare(phone.group, Qt::CaseInsensitive) == 0) {
            // Apple writes its own labels as _$!<Mobile>!$_; custom ones as typed.
            QString text = property.value.toLower();
            // The text is in lower case by now, so _$!<Mobile>!$_ ends up as mobile, the form the
            // later tests compare with.
            text.remove(QStringLiteral("_$!<")).remove(QStringLiteral(">!$_"));
            *label = text;
            // Split into words, a label such as "Work Fax" adds both work and fax. With several
            // labels in the group the words add up, while *label holds the last text.
            for (const QString& word :
                 text.split(QRegularExpression(QStringLiteral("\\W+")), Qt::SkipEmptyParts))
                types.append(word);
        }
    }
    return types;
}

enum class PhoneKind { Voice, Fax, Data, Other };

PhoneKind phoneKind(const QStringList& types, const QString& label) {
    // Fax is tested first, so a number typed both fax and work, or fax and pager, is a fax.
    if (types.contains(QLatin1String("fax")))
        return PhoneKind::Fax;
    // Types must match as whole words, but the label is searched as text: "Mobile data" counts as
    // data.
    if (types.contains(QLatin1String("modem")) || types.contains(QLatin1String("isdn")) ||
        types.contains(QLatin1String("bbs")) || label.contains(QLatin1String("data")) ||
        label.contains(QLatin1String("modem")))
        return PhoneKind::Data;
    // A number of these kinds fills no field. ChooseProperties passes over it, and DetailsFromCard
    // then lists it among the further phones.
    for (const char* notVoice : {"pager", "telex", "tty", "textphone", "assistant"}) {
        if (types.contains(QLatin1String(notVoice)))
            return PhoneKind::Other;
    }
    return PhoneKind::Voice;
}

// Lower ranks win: the preferred, then work or main, then untyped, then mobile, then home.
int voiceRank(const QStringList& types) {
    if (types.contains(QLatin1String("pref")))
        return 0;
    // Tested before the mobile words, so a number typed both cell and work ranks 1, not 3.
    if (types.contains(QLatin1String("work")) || types.contains(QLatin1String("main")))
        return 1;
    if (types.contains(QLatin1String("cell")) || types.contains(QLatin1String("mobile")) ||
        types.contains(QLatin1String("iphone")))
        return 3;
    if (types.contains(QLatin1String("home")))
        return 4;
    // Reached when no word above matched, which covers a plain "voice" as well as no type at all.
    return 2;
}

bool hasValue(const VCardProperty& property) {
    return !property.value.trimmed().isEmpty();
}

// Lower ranks win: the preferred, then work, then home, then the first.
int addressRank(const VCardProperty& address) {
    if (address.isPreferred())
        return 0;
    if (address.hasType(QStringLiteral("work")))
        return 1;
    if (address.hasType(QStringLiteral("home")))
        return 2;
    return 3;
}

void keepBest(int& chosen, int& chosenRank, int index, int rank) {
    // A negative index means nothing is chosen yet, so the starting rank of 0 is not compared. The
    // strict < keeps the earlier property on a tie: ranks 4, 3, 3 in card order leave the second
    // one chosen.
    if (chosen < 0 || rank < chosenRank) {
        chosen = index;
        chosenRank = rank;
    }
}

} // namespace

// The indexes hold only while no property is inserted before them or removed, which is why
// PatchDetails puts off its removals until its loop is done.
CardChoice ChooseProperties(const VCard& card) {
    CardChoice choice;
    int voiceBest = 0, faxBest = 0, addressBest = 0, labelBest = 0, emailBest = 0;
    int label = -1, url = -1, email = -1;
    for (int i = 0; i < card.properties.size(); ++i) {
        const VCardProperty& property = card.properties[i];
        const QString& name = property.name;
        if (!hasValue(property) && name != QLatin1String("ADR"))
            continue;
        if (name == QLatin1String("FN") && choice.formattedName < 0) {
            choice.formattedName = i;
        } else if (name == QLatin1String("N") && choice.structuredName < 0) {
            // An N of bare semicolons (;;;;) names nobody; it is passed over, and a later N can
            // still be chosen.
            if (!QString(property.value).remove(QLatin1Char(';')).trimmed().isEmpty())
                choice.structuredName = i;
        } else if (name == QLatin1String("ORG") && choice.organization < 0) {
            // An ORG with an empty company, such as ;Sales, is not chosen here; readDetail can
            // still take its department.
            if (!property.components.value(0).trimmed().isEmpty())
                choice.organization = i;
        } else if (name == QLatin1String("TEL")) {
            QString labelText;
            const QStringList types = phoneTypes(card, property, &labelText);
            switch (phoneKind(types, labelText)) {
            case PhoneKind::Fax:
                // Home and untyped faxes share rank 2, so the earlier of them wins.
                keepBest(choice.fax, faxBest, i,
                         property.isPreferred()                  ? 0
                         : types.contains(QLatin1String("work")) ? 1
                                                                 : 2);
                break;
            case PhoneKind::Data:
                if (choice.data < 0)
                    choice.data = i;
                break;
            case PhoneKind::Voice:
                // The property itself is asked first, because voiceRank sees only the type and
                // label words.
                keepBest(choice.voice, voiceBest, i, property.isPreferred() ? 0 : voiceRank(types));
                break;
            case PhoneKind::Other:
                break;
            }
        } else if (name == QLatin1String("ADR")) {
            if (!QString(property.value).remove(QLatin1Char(';')).trimmed().isEmpty())
                keepBest(choice.address, addressBest, i, addressRank(property));
        } else if (name == QLatin1String("LABEL")) {
            // Kept apart from choice.address, so that even a preferred LABEL cannot displace an
            // ADR.
            keepBest(label, labelBest, i, addressRank(property));
        } else if (name == QLatin1String("NOTE") && choice.note < 0) {
            choice.note = i;
        } else if (name == QLatin1String("EMAIL")) {
            keepBest(email, emailBest, i, property.isPreferred() ? 0 : 1);
        } else if (name == QLatin1String("URL") && url < 0) {
            url = i;
        }
    }
    if (choice.address < 0)
        choice.address = label;
    // Any e-mail address beats a web address, wherever the two stand in the card.
    choice.internet = email >= 0 ? email : url;
    return choice;
}

QString PersonName(const VCard& card, const CardChoice& choice) {
    if (choice.formattedName >= 0)
        return card.properties[choice.formattedName].value;
    if (choice.structuredName < 0)
        return {};
    return PersonFromNameParts(card.properties[choice.structuredName].components);
}

QString PersonFromNameParts(const QStringList& parts) {
    QStringList inOrder;
    // Prefixes, given, additional, family, suffixes: Smith;Ann;;Dr. becomes "Dr. Ann Smith".
    // value() gives an empty string for parts the list lacks.
    for (int index : {3, 1, 2, 0, 4}) {
        const QString part = parts.value(index).trimmed();
        // A comma separates several names within one part, so Ann,Marie reads "Ann Marie".
        if (!part.isEmpty())
            inOrder.append(QString(part).replace(QLatin1Char(','), QLatin1Char(' ')));
    }
    return inOrder.join(QLatin1Char(' '));
}

QString CompanyName(const VCard& card, const CardChoice& choice) {
    if (choice.organization < 0)
        return {};
    return card.properties[choice.organization].components.value(0);
}

QString EmailAddress(const VCard& card, const CardChoice& choice) {
    // The Internet field may have come from a URL, so the property's name has to be checked.
    if (choice.internet < 0 || card.properties[choice.internet].name != QLatin1String("EMAIL"))
        return {};
    return card.properties[choice.internet].value;
}

QString PhoneNumber(const VCardProperty& property) {
    QString number = property.value;
    if (number.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
        number = number.mid(4);
    return number;
}

QStringList TextLines(const QString& text) {
    // \r\n must come before \r, or each Windows line break would yield an extra empty line.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    // Empty lines are kept, since callers count positions: the note's own text starts at the third
    // line of NOTE.
    return text.split(lineBreak);
}

QStringList AddressLines(const VCardProperty& property, int lineCount) {
    QStringList lines;
    if (property.name == QLatin1String("LABEL")) {
        lines = TextLines(property.value);
    } else {
        // ADR holds post office box; extended address; street; locality; region; postal code;
        // country.
        const QStringList parts = property.components;
        const auto part = [&parts](int index) { return parts.value(index).trimmed(); };
        if (!part(0).isEmpty())
            lines.append(part(0));
        lines.append(TextLines(parts.value(2)));
        if (!part(1).isEmpty())
            lines.append(TextLines(part(1)));
        // "City, Region Postal code", leaving out what is missing.
        QString cityLine = part(3);
        // The separator is added only after something: "Springfield, IL 62701", but "IL 62701"
        // without a city.
        if (!part(4).isEmpty())
            cityLine += (cityLine.isEmpty() ? QString() : QStringLiteral(", ")) + part(4);
        if (!part(5).isEmpty())
            cityLine += (cityLine.isEmpty() ? QString() : QStringLiteral(" ")) + part(5);
        if (!cityLine.isEmpty())
            lines.append(cityLine);
        if (!part(6).isEmpty())
            lines.append(part(6));
    }
    // Only blank lines at the ends go, such as the one an empty street leaves at the top.
    while (!lines.isEmpty() && lines.first().trimmed().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    // What is above the last lines is joined into the first.
    if (lines.size() > lineCount) {
        // With lineCount 3 and lines A to E, kept is 2: the result is "A, B, C", D, E. The limit
        // holds for a lineCount of at least 1.
        const qsizetype kept = lineCount - 1;
        QStringList top = lines.mid(0, lines.size() - kept);
        // Empty lines would otherwise show up as doubled commas in the joined line.
        top.removeAll(QString());
        lines = QStringList{top.join(QStringLiteral(", "))} + lines.mid(lines.size() - kept);
    }
    return lines;
}

} // namespace interchange
