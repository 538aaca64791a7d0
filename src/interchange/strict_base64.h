// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <optional>
#include <type_traits>

// Strict base64: the alphabet of RFC 4648, '=' only as the last one or two characters of a text
// whose length is a multiple of four. Bits left over at the end make no byte. The text may come
// in pieces (the folded lines of a property), read where they stand.

namespace interchange {

class StrictBase64 {
public:
    // `length`: about as many characters as the text will have, for the room of its bytes.
    explicit StrictBase64(qsizetype length);

    // False once a character is out of place. With `skipBlanks`, spaces and tabs are passed
    // over as if they were not there.
    bool add(QByteArrayView piece, bool skipBlanks = false);
    bool add(QStringView piece);
    // The bytes, or nothing when a character was out of place.
    std::optional<QByteArray> finish();

private:
    template <typename Unit> bool addUnits(const Unit* units, qsizetype size, bool skipBlanks);

    QByteArray bytes;
    qsizetype written = 0;
    qsizetype characters = 0; // counted, blanks passed over aside
    quint32 bits = 0;
    int count = 0;   // digits in `bits`
    int padding = 0; // '=' read so far
    bool failed = false;
};

// The whole text at once.
std::optional<QByteArray> DecodeStrictBase64(QStringView text);

} // namespace interchange
