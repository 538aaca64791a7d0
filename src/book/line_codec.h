// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

// Every line of a contact file holds one value, one byte per character: the character's code in
// IBM 858 plus LineShift. A shift above 13 keeps CR and LF out of the encoded bytes; the price is
// that codes 242 to 255 (a few symbols such as § ° ² ■ and the no-break space in IBM 858, no
// letters) cannot be stored.
//
// The code page is taken once from Qt's own IBM 858 converter into two tables (byte to character
// and back); every line after that is a table walk, as building a converter costs more than
// converting a line.

namespace book {

constexpr int LineShift = 14;

// Both files keep their text in this code page (the settings file without the shift).
constexpr auto CodePage = "IBM00858";

// The encoded bytes of a value, or nothing when some character cannot be stored.
std::optional<QByteArray> EncodeLine(const QString& text);

// Encodes a value into `out`, which has room for text.size() bytes; false when some character
// cannot be stored (what `out` then holds is unspecified).
bool EncodeLineInto(QStringView text, char* out);

// The value of an encoded line, or nothing when a byte lies below LineShift.
std::optional<QString> DecodeLine(QByteArrayView line);

// Decodes an encoded line into `out`, which has room for line.size() characters; false when a
// byte lies below LineShift (what `out` then holds is unspecified).
bool DecodeLineInto(QByteArrayView line, char16_t* out);

// Decodes the bytes of a whole file at once into `out` (room for bytes.size() characters), one
// character for each byte at the same index; the bytes of each line end (LF or CR LF) become NUL,
// and the index of every LF is appended to lineFeeds. Gives the index of the first byte below
// LineShift that is no line end, or -1. Decoding stops at that byte or at the LF of line
// `lineLimit`: what `out` holds past the line that holds it is unspecified.
qsizetype DecodeFileLines(QByteArrayView bytes, char16_t* out, std::vector<qsizetype>& lineFeeds,
                          qsizetype lineLimit);

// The distinct characters of a text that cannot be stored, in order of first appearance
// (empty when the whole text can be stored).
QString UnstorableCharacters(const QString& text);

// Text in the code page without the shift (the settings file): every byte has a character, and
// a text has bytes when each of its characters is in the code page.
QString DecodeCodePage(QByteArrayView bytes);
std::optional<QByteArray> EncodeCodePage(QStringView text);

} // namespace book
