#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Every line of a contact file holds one value, one byte per character: the character's code in
// IBM 858 plus LineShift. A shift above 13 keeps CR and LF out of the encoded bytes; the price is
// that codes 242 to 255 (a few symbols such as § ° ² ■ and the no-break space in IBM 858, no
// letters) cannot be stored.

namespace book {

constexpr int LineShift = 14;

// Both files keep their text in this code page (the settings file without the shift).
constexpr auto CodePage = "IBM00858";

// The encoded bytes of a value, or nothing when some character cannot be stored.
std::optional<QByteArray> EncodeLine(const QString& text);

// The value of an encoded line, or nothing when a byte lies below LineShift.
std::optional<QString> DecodeLine(const QByteArray& line);

// The distinct characters of a text that cannot be stored, in order of first appearance
// (empty when the whole text can be stored).
QString UnstorableCharacters(const QString& text);

} // namespace book
