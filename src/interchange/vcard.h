// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/result.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// vCard 2.1, 3.0 and 4.0 as real exporters write them. A card keeps every property it was read
// with, also those the eleven fields never use, each with its lines exactly as read, so that a
// card written back changes only what was changed in it.

namespace interchange {

struct VCardParameter {
    QString name;       // upper-case; a bare 2.1 token (TEL;WORK) is read as TYPE (or ENCODING,
                        // CHARSET, VALUE where the token says so)
    QStringList values; // TYPE=a,b, TYPE="a,b" and TYPE=a;TYPE=b all give ["a", "b"]
};

struct VCardProperty {
    QString group; // "item1" of item1.TEL; empty when none
    QString name;  // upper-case
    QList<VCardParameter> parameters;
    // Decoded (quoted-printable, charset) and unescaped. Binary values (ENCODING=B or BASE64)
    // keep their base64 text without white space. A nested card (AGENT) keeps its lines.
    QString value;
    // The value split at its unescaped semicolons, each part unescaped: N, ADR and ORG read
    // their parts from here. Always at least one part for a read property. A property made in
    // code may leave it empty; the writer then writes `value` as one text.
    QStringList components;
    // The property exactly as read, folded lines and line ends included. The writer writes a
    // property with raw lines back as they are; a changed property must have them cleared.
    QByteArray rawLines;
    // Only for a photo: its bytes, decoded from base64 where the file holds them (ReadCard with
    // MediaReading::Decoded), or a contact's own (AppendDetails). `value` then keeps only the
    // head of a data: URI (up to its comma), or nothing beside ENCODING=b; `components` and
    // `rawLines` stay empty. The writer writes such a property's value followed by these bytes
    // in base64.
    std::optional<QByteArray> decodedMedia;

    // The values of a parameter, lower-cased, across every occurrence of it.
    QStringList parameterValues(const QString& parameterName) const;
    bool hasType(const QString& type) const; // TYPE=type, any letter case
    bool isPreferred() const;                // TYPE=pref or PREF=n (4.0)
};

struct VCard {
    QString version; // "2.1", "3.0", "4.0" as read; empty when the card had none
    // In the order read; VERSION is one of them (BEGIN and END are not).
    QList<VCardProperty> properties;
    QByteArray raw; // the card from BEGIN to END as read, line ends included
    int line = 0;   // the file's line (from 1) of its BEGIN:VCARD; 0 for a card made in code
    // False when the card has no END:VCARD: it then ends where the next card begins, or at the
    // end of the file.
    bool hasEnd = true;

    // The first property of that name (upper-case), or nullptr.
    const VCardProperty* first(const QString& name) const;
    // The card's UID, empty when it has none. A card read keeps its own; CardFromRecord makes a
    // new one.
    QString uid() const;
};

// Every card of the device. Text in UTF-16 is read as well (as ReadTextBytes knows it); `raw` and
// `rawLines` then hold its UTF-8 form. A device without a single card is a failure, as is one
// that is not text.
book::Made<QList<VCard>> ReadVCards(QIODevice& device);
book::Made<QList<VCard>> ReadVCards(const QByteArray& bytes);

// One card of a file, found but not read yet; it lasts only while `each` below has it.
struct CardLines;
struct TextBytes;

// Every card of the bytes in the file's order, each handed to `each` before its properties are
// read; `each` returns false to stop there. Fails as ReadVCards does.
book::Result ForEachVCard(const QByteArray& bytes,
                          const std::function<bool(const CardLines&)>& each);
// The same for a file's text as ReadTextBytes read it: its bytes are taken as they are, already
// UTF-8 where they were UTF-16. A NUL among them still fails.
book::Result ForEachVCard(const TextBytes& text, const std::function<bool(const CardLines&)>& each);
// Where the card ends in the text handed to ForEachVCard: the offset of the byte after its last
// line (its END:VCARD and that line's end, when it has one).
qsizetype EndOf(const CardLines& card);
// How ReadCard reads the first PHOTO of a card that is base64 (ENCODING=B or a data: URI): as
// text like every other property, or straight into its bytes (`decodedMedia`) for a reader
// that only wants the picture. A photo whose base64 is out of place is read as text either way.
// A card read Decoded has a `raw`, and properties whose `rawLines`, share the bytes handed to
// ForEachVCard instead of copying them (they stay in memory while these do; no NUL follows the
// last byte).
enum class MediaReading { AsText, Decoded };

// The card whole, as ReadVCards reads it.
VCard ReadCard(const CardLines& card, MediaReading media = MediaReading::AsText);
// Only the properties of these names (upper-case), each read as ReadCard reads it but without
// its raw lines; most others are passed over without being read. `raw` stays empty.
VCard ReadCardProperties(const CardLines& card, const QList<QByteArray>& names);

// One card as text. Every property that still has its raw lines is written back as them, byte
// for byte; every other one as text in UTF-8 with CR LF (3.0 and 4.0 escape alike), folded at 75
// octets, never inside a character. A card without a VERSION property gets VERSION:3.0 (or its
// `version`).
QByteArray WriteVCard(const VCard& card);
// The same card appended to `out`, for a file of many cards made in one buffer.
void AppendVCard(QByteArray& out, const VCard& card);

// A property of one text value, made in code.
inline VCardProperty TextProperty(const QString& name, const QString& value) {
    VCardProperty property;
    property.name = name;
    property.value = value;
    return property;
}

// One property as text, as WriteVCard writes a property without raw lines.
QByteArray WriteVCardProperty(const VCardProperty& property);

// Escapes a text value for writing (backslash, line break, comma, semicolon).
QString EscapeVCardText(const QString& text);

} // namespace interchange
