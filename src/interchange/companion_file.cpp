// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/companion_file.h"

#include "book/contact_file.h"
#include "book/content_digest.h"
#include "book/line_codec.h"
#include "book/storable_text.h"
#include "interchange/card_details.h"
#include "interchange/vcard.h"

#include <utility>

namespace interchange {

namespace {

const QString RecordProperty = QStringLiteral("X-DEXMOOR-RECORD");
const QString LinesProperty = QStringLiteral("X-DEXMOOR-LINES");
const QString FileProperty = QStringLiteral("X-DEXMOOR-FILE");
const QString FieldProperty = QStringLiteral("X-DEXMOOR-FIELD");
const QString FieldParameter = QStringLiteral("X-FIELD");

// A field as the companion names it: its box's name without "Text_" ("voice" for Text_Voice).
QString fieldName(int field) {
    return QString::fromLatin1(book::FieldInfo(field).boxName).mid(5).toLower();
}

// True when the contact file holds the text as it is: its storable form is the text itself. Told
// without making that form, as most texts are.
bool storedWhole(const QString& text) {
    return book::UnstorableCharacters(text).isEmpty();
}

// The field a companion field property names; 0 for none.
int fieldNumberOf(const VCardProperty& property) {
    const QString named = property.parameterValues(FieldParameter).value(0);
    for (int field = 1; field <= book::FieldCount; ++field) {
        if (fieldName(field) == named)
            return field;
    }
    return 0;
}

} // namespace

bool NeedsCompanion(const book::ContactRecord& record) {
    if (!record.inUse())
        return false;
    if (record.hasDetails())
        return true;
    for (const QString& field : record.fields) {
        if (!storedWhole(field))
            return true;
    }
    return false;
}

QByteArray WriteCompanion(const book::ContactTable& table, const QByteArray& contactFileBytes) {
    QList<int> needing;
    for (int number = 1; number <= book::RecordCount; ++number) {
        if (NeedsCompanion(table.record(number)))
            needing.append(number);
    }
    if (needing.isEmpty())
        return {};
    const std::array<quint64, book::RecordCount> lineDigests =
        book::RecordLineDigests(contactFileBytes);
    const QString fileDigest = book::DigestText(book::ContentDigest(contactFileBytes));
    // Room for every photo's folded base64 (4 digits for 3 bytes, a fold of 3 octets every 75)
    // and a little more a card, rather than moving a file of photos to a larger block again and
    // again; the rest grows as it comes.
    qsizetype expected = 0;
    for (const int number : needing)
        expected += table.record(number).details().photo.size() * 4 / 3 * 78 / 75 + 1024;
    QByteArray out;
    out.reserve(expected);
    for (const int number : needing) {
        const book::ContactRecord& record = table.record(number);
        VCard card;
        card.version = QStringLiteral("4.0");
        card.properties.reserve(16);
        card.properties.append(TextProperty(QStringLiteral("VERSION"), card.version));
        card.properties.append(TextProperty(QStringLiteral("FN"), record.field(book::Name)));
        card.properties.append(TextProperty(RecordProperty, QString::number(number)));
        card.properties.append(
            TextProperty(LinesProperty, book::DigestText(lineDigests[number - 1])));
        card.properties.append(TextProperty(FileProperty, fileDigest));
        for (int field = 1; field <= book::FieldCount; ++field) {
            const QString& text = record.field(field);
            if (storedWhole(text))
                continue;
            VCardProperty property = TextProperty(FieldProperty, text);
            property.parameters.append({FieldParameter, {fieldName(field)}});
            card.properties.append(property);
        }
        AppendDetails(card, record.details());
        AppendVCard(out, card);
    }
    return out;
}

QByteArray EmptyCompanion(const QByteArray& contactFileBytes) {
    VCard card;
    card.version = QStringLiteral("4.0");
    card.properties.append(TextProperty(QStringLiteral("VERSION"), card.version));
    card.properties.append(TextProperty(QStringLiteral("FN"), QStringLiteral("Dexmoor")));
    card.properties.append(
        TextProperty(FileProperty, book::DigestText(book::ContentDigest(contactFileBytes))));
    return WriteVCard(card);
}

bool HoldsNoContact(const QList<CompanionCard>& cards) {
    return std::all_of(cards.begin(), cards.end(),
                       [](const CompanionCard& card) { return card.record == 0; });
}

book::Made<QList<CompanionCard>> ReadCompanion(const QByteArray& bytes) {
    // Each card becomes the record's details as soon as it is read: its photo is decoded while
    // its text is still at hand, and the file's cards are never all held as text at once.
    QList<CompanionCard> cards;
    const book::Result read = ForEachVCard(bytes, [&cards](const CardLines& lines) {
        VCard card = ReadCard(lines, MediaReading::Decoded);
        CompanionCard companion;
        companion.raw = card.raw;
        for (const VCardProperty& property : card.properties) {
            if (property.name == RecordProperty) {
                companion.record = property.value.toInt();
            } else if (property.name == LinesProperty) {
                companion.lines = book::DigestFromText(property.value);
            } else if (property.name == FileProperty) {
                companion.file = book::DigestFromText(property.value);
            } else if (property.name == FieldProperty) {
                if (const int field = fieldNumberOf(property))
                    companion.fields.insert(field, property.value);
            }
        }
        card.properties.removeIf([](const VCardProperty& property) {
            return property.name == RecordProperty || property.name == LinesProperty ||
                   property.name == FileProperty || property.name == FieldProperty;
        });
        // The card's FN repeats the Name; its NOTE holds the note after two lines left empty
        // for the Products lines, which the contact file keeps.
        CardChoice fields;
        for (int index = 0; index < card.properties.size(); ++index) {
            const QString& name = card.properties[index].name;
            if (name == QLatin1String("FN") && fields.formattedName < 0)
                fields.formattedName = index;
            if (name == QLatin1String("NOTE") && fields.note < 0)
                fields.note = index;
        }
        companion.details = DetailsFromCard(card, fields);
        cards.append(std::move(companion));
        return true;
    });
    if (!read)
        return {{}, read};
    return {std::move(cards), {}};
}

bool WrittenWith(const QList<CompanionCard>& cards, quint64 contactFileDigest) {
    return std::all_of(cards.begin(), cards.end(), [contactFileDigest](const CompanionCard& card) {
        return card.file == contactFileDigest;
    });
}

CompanionBinding BindCompanion(QList<CompanionCard> cards,
                               const std::array<quint64, book::RecordCount>& lineDigests,
                               book::ContactTable& table) {
    CompanionBinding binding;
    for (CompanionCard& card : cards) {
        const int number = card.record;
        if (number == 0 && card.lines == std::nullopt && card.fields.isEmpty())
            continue; // the card of an empty companion
        bool fits = number >= 1 && number <= book::RecordCount && card.lines &&
                    *card.lines == lineDigests[number - 1] && table.record(number).inUse();
        for (auto field = card.fields.begin(); fits && field != card.fields.end(); ++field)
            fits = book::StorableText(field.value()) == table.field(number, field.key());
        if (!fits) {
            binding.setAside.append(std::move(card));
            continue;
        }
        for (auto field = card.fields.begin(); field != card.fields.end(); ++field)
            table.setField(number, field.key(), std::move(field.value()));
        table.record(number).setDetails(std::move(card.details));
        ++binding.applied;
    }
    return binding;
}

} // namespace interchange
