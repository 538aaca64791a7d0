// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/content_digest.h"

#include <cstring>

namespace book {

namespace {

// A multiply-and-fold over 8-byte words: a whole contact file in a few tens of microseconds.
constexpr quint64 Multiplier = 0x9E3779B97F4A7C15ull;

quint64 mix(quint64 value) {
    value ^= value >> 33;
    value *= 0xFF51AFD7ED558CCDull;
    value ^= value >> 33;
    value *= 0xC4CEB9FE1A85EC53ull;
    value ^= value >> 33;
    return value;
}

} // namespace

quint64 ContentDigest(QByteArrayView bytes) {
    quint64 state = mix(static_cast<quint64>(bytes.size()) + Multiplier);
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left >= 8) {
        quint64 word;
        std::memcpy(&word, data, 8);
        state = (state ^ mix(word)) * Multiplier;
        data += 8;
        left -= 8;
    }
    quint64 tail = 0;
    if (left > 0)
        std::memcpy(&tail, data, static_cast<size_t>(left));
    state = (state ^ mix(tail ^ (static_cast<quint64>(left) << 56))) * Multiplier;
    return mix(state);
}

QString DigestText(quint64 digest) {
    return QStringLiteral("%1").arg(digest, 16, 16, QLatin1Char('0'));
}

std::optional<quint64> DigestFromText(const QString& text) {
    if (text.size() != 16)
        return std::nullopt;
    bool ok = false;
    const quint64 digest = text.toULongLong(&ok, 16);
    if (!ok)
        return std::nullopt;
    return digest;
}

} // namespace book
