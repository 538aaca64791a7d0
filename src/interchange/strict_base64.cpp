// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/strict_base64.h"

#include "book/processor.h"

#include <QtEndian>
#include <array>
#include <cstring>
#include <type_traits>
#ifdef __x86_64__
#include <immintrin.h>
#endif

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

// A digit's bits already in their places among the three bytes of its group, one table for
// each of the group's four places: a group is then four lookups joined by OR, its first byte
// lowest. A byte that is no digit gives bits above the three bytes, so one test of the joined
// groups tells whether all were digits.
constexpr quint32 NoDigit = 0xFF000000u;

struct GroupTables {
    std::array<quint32, 256> place[4];
};

const GroupTables& groupTables() {
    static const GroupTables tables = [] {
        GroupTables made;
        const std::array<quint8, 256>& kind = kinds();
        for (int byte = 0; byte < 256; ++byte) {
            const quint32 digit = kind[byte];
            if (digit >= 64) {
                for (auto& place : made.place)
                    place[byte] = NoDigit;
                continue;
            }
            made.place[0][byte] = digit << 2;
            made.place[1][byte] = (digit >> 4) | ((digit & 0xF) << 12);
            made.place[2][byte] = ((digit >> 2) << 8) | ((digit & 0x3) << 22);
            made.place[3][byte] = digit << 16;
        }
        return made;
    }();
    return tables;
}

#ifdef __x86_64__
// The bytes of a range, compared as signed bytes (every byte above 127 falls in none).
__attribute__((target("avx2"))) inline __m256i inRange(__m256i bytes, char lowest, char highest) {
    return _mm256_and_si256(
        _mm256_cmpgt_epi8(bytes, _mm256_set1_epi8(static_cast<char>(lowest - 1))),
        _mm256_cmpgt_epi8(_mm256_set1_epi8(static_cast<char>(highest + 1)), bytes));
}

// Whole groups as decodeWholeGroups below, 32 digits a step where the processor has AVX2, as
// long as at least 40 remain (so that each step's store of 32 bytes stays within the room made
// for the text's bytes). The number of characters read, a multiple of 32.
__attribute__((target("avx2"))) qsizetype decodeWideGroups(const char* text, qsizetype size,
                                                           char*& out) {
    // Within each half, the three bytes of each group of four digits (made by the two
    // multiplications below, the highest first) in their order, then both halves' twelve together.
    const __m256i groupBytes =
        _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1, 2, 1, 0, 6, 5, 4,
                         10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    const __m256i halves = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7);
    char* to = out;
    qsizetype i = 0;
    for (; i + 40 <= size; i += 32) {
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + i));
        const __m256i upper = inRange(bytes, 'A', 'Z');
        const __m256i lower = inRange(bytes, 'a', 'z');
        const __m256i figure = inRange(bytes, '0', '9');
        const __m256i plus = _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('+'));
        const __m256i slash = _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('/'));
        const __m256i digit = _mm256_or_si256(
            _mm256_or_si256(upper, lower), _mm256_or_si256(figure, _mm256_or_si256(plus, slash)));
        if (_mm256_movemask_epi8(digit) != -1)
            break;
        const __m256i add = _mm256_or_si256(
            _mm256_or_si256(_mm256_and_si256(upper, _mm256_set1_epi8(-'A')),
                            _mm256_and_si256(lower, _mm256_set1_epi8(26 - 'a'))),
            _mm256_or_si256(_mm256_and_si256(figure, _mm256_set1_epi8(52 - '0')),
                            _mm256_or_si256(_mm256_and_si256(plus, _mm256_set1_epi8(62 - '+')),
                                            _mm256_and_si256(slash, _mm256_set1_epi8(63 - '/')))));
        const __m256i digits = _mm256_add_epi8(bytes, add);
        // Two digits to twelve bits, two of those to the group's 24.
        const __m256i pairs = _mm256_maddubs_epi16(digits, _mm256_set1_epi32(0x01400140));
        const __m256i groups = _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x00011000));
        const __m256i made =
            _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(groups, groupBytes), halves);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), made);
        to += 24;
    }
    out = to;
    return i;
}
#endif

// Whole groups of four digits from `text`, as long as they come, into `out`: the number of
// characters read (a multiple of four). Stops before the first group holding any other byte.
qsizetype decodeWholeGroups(const char* text, qsizetype size, char*& out) {
    qsizetype i = 0;
#ifdef __x86_64__
    if (book::HasAvx2())
        i = decodeWideGroups(text, size, out);
#endif
    const GroupTables& tables = groupTables();
    const auto group = [&tables](const char* at) {
        return tables.place[0][static_cast<unsigned char>(at[0])] |
               tables.place[1][static_cast<unsigned char>(at[1])] |
               tables.place[2][static_cast<unsigned char>(at[2])] |
               tables.place[3][static_cast<unsigned char>(at[3])];
    };
    // The bytes of groups at `at`, their first byte lowest. Where bytes are kept lowest first,
    // as one store of the whole word: the room made for the text's bytes (a group of three
    // beyond its last) takes the bytes past the last group's, which the next ones overwrite.
    const auto put = [](char* at, auto bytes, int count) {
        if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
            std::memcpy(at, &bytes, sizeof bytes);
        } else {
            for (int b = 0; b < count * 3; ++b)
                at[b] = static_cast<char>(bytes >> (8 * b));
        }
    };
    char* to = out;
    // Two groups a step: a line of a folded photo holds eighteen or nineteen.
    for (; i + 8 <= size; i += 8) {
        const quint32 first = group(text + i);
        const quint32 second = group(text + i + 4);
        if ((first | second) & NoDigit)
            break;
        put(to, first | (quint64{second} << 24), 2);
        to += 6;
    }
    if (i + 4 <= size) {
        const quint32 bytes = group(text + i);
        if (!(bytes & NoDigit)) {
            put(to, bytes, 1);
            to += 3;
            i += 4;
        }
    }
    out = to;
    return i;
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
        if constexpr (std::is_same_v<Unit, char>) {
            if (digitsRead == 0 && pads == 0) {
                const qsizetype read = decodeWholeGroups(units + i, size - i, out);
                i += read;
                counted += read;
                if (i >= size)
                    break;
            }
        } else if (digitsRead == 0 && pads == 0) {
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
