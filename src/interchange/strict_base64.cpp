// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/strict_base64.h"

#include <array>

namespace interchange {

namespace {

// What each byte is: a digit's value, or one of these.
constexpr quint8 Blank = 64; // space or tab
constexpr quint8 Pad = 65;   // =
constexpr quint8 Other = 255;

const std::array<quint8, 256>& kinds() {
    static const auto table = [] {
        std::array<quint8, 256> made{};
        made.fill(Other);
        const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int digit = 0; digit < 64; ++digit)
            made[static_cast<unsigned char>(alphabet[digit])] = static_cast<quint8>(digit);
        made[' '] = Blank;
        made['\t'] = Blank;
        made['='] = Pad;
        return made;
    }();
    return table;
}

} // namespace

StrictBase64::StrictBase64(qsizetype length) : bytes(length * 3 / 4 + 3, Qt::Uninitialized) {}

template <typename Unit>
bool StrictBase64::addUnits(const Unit* units, qsizetype size, bool skipBlanks) {
    if (failed)
        return false;
    // Room for every byte this piece can make, so that the loop only reads and writes; its
    // state in locals, which the bytes written cannot be taken to change.
    if (written + (size / 4 + 1) * 3 > bytes.size())
        bytes.resize(written + (size / 4 + 1) * 3 + bytes.size() / 2);
    const std::array<quint8, 256>& table = kinds();
    const auto kindOf = [&table](Unit unit) {
        const auto code = static_cast<std::make_unsigned_t<Unit>>(unit);
        return code < 256 ? table[code] : Other;
    };
    char* out = bytes.data() + written;
    quint32 state = bits;
    int digitsRead = count;
    int pads = padding;
    qsizetype counted = characters;
    bool fits = true;
    qsizetype i = 0;
    while (i < size) {
        // Four digits at a time while they come whole, as they nearly always do.
        if (digitsRead == 0 && pads == 0) {
            while (i + 4 <= size) {
                const quint32 a = kindOf(units[i]), b = kindOf(units[i + 1]),
                              c = kindOf(units[i + 2]), d = kindOf(units[i + 3]);
                if ((a | b | c | d) >= 64)
                    break;
                const quint32 group = (a << 18) | (b << 12) | (c << 6) | d;
                out[0] = static_cast<char>(group >> 16);
                out[1] = static_cast<char>(group >> 8);
                out[2] = static_cast<char>(group);
                out += 3;
                i += 4;
                counted += 4;
            }
            if (i >= size)
                break;
        }
        const quint8 kind = kindOf(units[i++]);
        if (kind == Blank && skipBlanks)
            continue;
        ++counted;
        if (kind == Pad) {
            if (++pads > 2) {
                fits = false;
                break;
            }
            continue;
        }
        if (kind >= 64 || pads > 0) {
            fits = false;
            break;
        }
        state = (state << 6) | kind;
        if (++digitsRead == 4) {
            out[0] = static_cast<char>(state >> 16);
            out[1] = static_cast<char>(state >> 8);
            out[2] = static_cast<char>(state);
            out += 3;
            state = 0;
            digitsRead = 0;
        }
    }
    written = out - bytes.constData();
    bits = state;
    count = digitsRead;
    padding = pads;
    characters = counted;
    failed = !fits;
    return fits;
}

bool StrictBase64::add(QByteArrayView piece, bool skipBlanks) {
    return addUnits(piece.data(), piece.size(), skipBlanks);
}

bool StrictBase64::add(QStringView piece) {
    return addUnits(piece.utf16(), piece.size(), false);
}

std::optional<QByteArray> StrictBase64::finish() {
    if (failed || (padding > 0 && characters % 4 != 0))
        return std::nullopt;
    if (written + 2 > bytes.size())
        bytes.resize(written + 2);
    char* out = bytes.data() + written;
    if (count >= 2)
        *out++ = static_cast<char>(bits >> (6 * count - 8)), ++written;
    if (count == 3)
        *out++ = static_cast<char>(bits >> 2), ++written;
    bytes.truncate(written);
    return std::move(bytes);
}

std::optional<QByteArray> DecodeStrictBase64(QStringView text) {
    StrictBase64 decoder(text.size());
    decoder.add(text);
    return decoder.finish();
}

} // namespace interchange
