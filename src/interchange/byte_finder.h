// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/processor.h"

#include <QByteArrayView>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

// Where the next of a few bytes stands in a text, looked for 64 bytes at a time: with AVX2 where
// the processor has it (asked at run time), else with SSE2, which every x86-64 processor has;
// elsewhere, and in the last bytes of the text, one byte at a time. A text's separators and line
// ends are few among its bytes: most of them are passed over without being looked at one by one.
// `NoteNul`: every byte looked at is also looked at for a NUL, which no text holds, at next to
// no cost beside the search.

namespace interchange {

template <std::size_t Count, bool NoteNul = false> class ByteFinder {
public:
    // `wide`: with the AVX2 step, where the processor has it (a test asks for the SSE2 one).
    ByteFinder(QByteArrayView text, const std::array<char, Count>& wanted,
               bool wide = book::HasAvx2())
        : data(text.data()), size(text.size()), wide(wide) {
        for (std::size_t i = 0; i < Count; ++i) {
            isWanted[static_cast<unsigned char>(wanted[i])] = true;
            repeated[i].fill(wanted[i]);
        }
    }

    // The first wanted byte at or after `from`, or the text's size when there is none. `from`
    // never goes back before a position this returned.
    Q_ALWAYS_INLINE qsizetype next(qsizetype from) {
        // Most often the wanted byte is in the block of the last one.
        if (static_cast<quint64>(from - base) < Block) {
            const quint64 ahead = mask & ~quint64{0} << (from - base);
            if (ahead != 0)
                return base + __builtin_ctzll(ahead);
        }
        return nextBlock(from);
    }

    // Whether a NUL byte stood among the bytes looked at so far: those before the last position
    // returned, and a little beyond it.
    bool passedNul() const { return nulPassed; }

private:
    static constexpr qsizetype Block = 64;

    // The same from the blocks after the one of the last byte found: from `from` when it is
    // beyond that block, else from the next block (the rest of this one has none). Kept out of
    // line, as the steps it takes are: inlined, they cost the readers' loops more than the call.
    Q_NEVER_INLINE qsizetype nextBlock(qsizetype from) {
        if (from >= size)
            return size;
        if (static_cast<quint64>(from - base) >= Block) {
            base = from;
            mask = maskAt(from);
            if (mask != 0)
                return base + __builtin_ctzll(mask);
        }
        do {
            base += Block;
            if (base >= size) {
                // The bits of the last block must not answer a later look at the end.
                mask = 0;
                return size;
            }
            mask = maskAt(base);
        } while (mask == 0);
        return base + __builtin_ctzll(mask);
    }

    // Bit i for a wanted byte at `at` + i.
    quint64 maskAt(qsizetype at) {
        if (at + Block > size)
            return maskOneByOne(at);
#if defined(__x86_64__)
        if (wide)
            return wideMask(data + at, repeated, nulPassed);
#endif
#if defined(__SSE2__)
        return narrowMask(data + at);
#else
        return maskOneByOne(at);
#endif
    }

    // One byte at a time: the last bytes of the text, and every block without SSE2.
    Q_NEVER_INLINE quint64 maskOneByOne(qsizetype at) {
        quint64 found = 0;
        const qsizetype end = std::min<qsizetype>(at + Block, size);
        for (qsizetype i = at; i < end; ++i) {
            if (isWanted[static_cast<unsigned char>(data[i])])
                found |= quint64{1} << (i - at);
            if constexpr (NoteNul)
                nulPassed |= data[i] == '\0';
        }
        return found;
    }

    // The wanted bytes, each repeated over a whole register; aligned, so that a comparison reads
    // them straight from memory.
    using Repeated = std::array<std::array<char, 32>, Count>;

#if defined(__SSE2__)
    // 64 bytes that are all there, in four looks of 16.
    Q_NEVER_INLINE quint64 narrowMask(const char* from) {
        quint64 found = 0;
        __m128i nuls = _mm_setzero_si128();
#pragma GCC unroll 4
        for (int k = 0; k < Block; k += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + k));
            __m128i hits = _mm_setzero_si128();
#pragma GCC unroll 4
            for (std::size_t i = 0; i < Count; ++i) {
                const auto* wantedBytes = reinterpret_cast<const __m128i*>(repeated[i].data());
                hits = _mm_or_si128(hits, _mm_cmpeq_epi8(bytes, _mm_load_si128(wantedBytes)));
            }
            found |= quint64{static_cast<quint16>(_mm_movemask_epi8(hits))} << k;
            if constexpr (NoteNul)
                nuls = _mm_or_si128(nuls, _mm_cmpeq_epi8(bytes, _mm_setzero_si128()));
        }
        if constexpr (NoteNul)
            nulPassed |= _mm_movemask_epi8(nuls) != 0;
        return found;
    }
#endif

#if defined(__x86_64__)
    // The same in two looks of 32, for processors with AVX2 (chosen at run time, as the
    // decoders' wide steps are).
    __attribute__((target("avx2"))) static quint64 wideMask(const char* from,
                                                            const Repeated& repeated, bool& nul) {
        const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
        const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + 32));
        __m256i lowHits = _mm256_setzero_si256();
        __m256i highHits = _mm256_setzero_si256();
#pragma GCC unroll 4
        for (std::size_t i = 0; i < Count; ++i) {
            const __m256i wanted =
                _mm256_load_si256(reinterpret_cast<const __m256i*>(repeated[i].data()));
            lowHits = _mm256_or_si256(lowHits, _mm256_cmpeq_epi8(low, wanted));
            highHits = _mm256_or_si256(highHits, _mm256_cmpeq_epi8(high, wanted));
        }
        if constexpr (NoteNul) {
            const __m256i nuls = _mm256_or_si256(_mm256_cmpeq_epi8(low, _mm256_setzero_si256()),
                                                 _mm256_cmpeq_epi8(high, _mm256_setzero_si256()));
            nul |= _mm256_movemask_epi8(nuls) != 0;
        }
        return quint64{static_cast<quint32>(_mm256_movemask_epi8(lowHits))} |
               quint64{static_cast<quint32>(_mm256_movemask_epi8(highHits))} << 32;
    }
#endif

    const char* data;
    qsizetype size;
    qsizetype base = -Block; // where the block `mask` describes begins
    quint64 mask = 0;        // its wanted bytes not yet passed
    bool nulPassed = false;
    [[maybe_unused]] bool wide;
    std::array<bool, 256> isWanted{};
    alignas(32) Repeated repeated;
};

} // namespace interchange
