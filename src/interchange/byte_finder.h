// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <algorithm>
#include <array>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Where the next of four bytes stands in a text, looked for 32 bytes at a time (SSE2, which
// every x86-64 processor has; elsewhere, and in the last bytes of the text, one byte at a time).
// A text's separators are few among its bytes: most of them are passed over without being
// looked at one by one.

namespace interchange {

class ByteFinder {
public:
    ByteFinder(QByteArrayView text, std::array<char, 4> wanted)
        : data(text.data()), size(text.size()) {
        for (const char c : wanted)
            isWanted[static_cast<unsigned char>(c)] = true;
#if defined(__SSE2__)
        for (int i = 0; i < 4; ++i)
            wantedBytes[i] = _mm_set1_epi8(wanted[i]);
#endif
    }

    // The first wanted byte at or after `from`, or the text's size when there is none. `from`
    // never goes back before a position this returned.
    qsizetype next(qsizetype from) {
        // Most often the wanted byte is in the block of the last one.
        if (from - base < Block) {
            mask &= ~std::uint32_t(0) << (from - base);
            if (mask != 0)
                return base + __builtin_ctz(mask);
        }
        return nextBlock(from);
    }

private:
    static constexpr qsizetype Block = 32;

    // The same from the blocks after the one of the last byte found.
    qsizetype nextBlock(qsizetype from) {
        if (from >= size)
            return size;
        if (from - base >= Block) {
            base = from;
            mask = maskAt(from);
        }
        while (mask == 0) {
            base += Block;
            if (base >= size)
                return size;
            mask = maskAt(base);
        }
        return base + __builtin_ctz(mask);
    }

    // Bit i for a wanted byte at `at` + i, one byte at a time: the last bytes of the text, and
    // every block without SSE2.
    std::uint32_t maskOneByOne(qsizetype at) const {
        std::uint32_t found = 0;
        const qsizetype end = std::min<qsizetype>(at + Block, size);
        for (qsizetype i = at; i < end; ++i) {
            if (isWanted[static_cast<unsigned char>(data[i])])
                found |= std::uint32_t(1) << (i - at);
        }
        return found;
    }

    // Bit i for a wanted byte at `at` + i.
    std::uint32_t maskAt(qsizetype at) const {
#if defined(__SSE2__)
        if (at + Block <= size) {
            const auto compare = [this](const char* from) {
                const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
                const __m128i found =
                    _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, wantedBytes[0]),
                                              _mm_cmpeq_epi8(bytes, wantedBytes[1])),
                                 _mm_or_si128(_mm_cmpeq_epi8(bytes, wantedBytes[2]),
                                              _mm_cmpeq_epi8(bytes, wantedBytes[3])));
                return static_cast<std::uint32_t>(_mm_movemask_epi8(found));
            };
            return compare(data + at) | compare(data + at + 16) << 16;
        }
#endif
        return maskOneByOne(at);
    }

    const char* data;
    qsizetype size;
    qsizetype base = -Block; // where the block `mask` describes begins
    std::uint32_t mask = 0;  // its wanted bytes not yet passed
    std::array<bool, 256> isWanted{};
#if defined(__SSE2__)
    __m128i wantedBytes[4];
#endif
};

} // namespace interchange
