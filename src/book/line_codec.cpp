// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/line_codec.h"

#include "book/processor.h"

#include <QStringDecoder>
#include <array>
#include <vector>
#ifdef __x86_64__
#include <immintrin.h>
#endif

namespace book {

namespace {

constexpr int HighestStorableCode = 255 - LineShift;
constexpr int NoByte = -1;
// IBM 858 keeps printable ASCII where ASCII has it; checked when the tables are built.
constexpr int FirstPrintable = 0x20;
constexpr int LastPrintable = 0x7e;

struct CodePageTables {
    std::array<char16_t, 256> characterOf;       // by code page byte
    std::array<char16_t, 256> storedCharacterOf; // by stored byte; NUL below LineShift
    std::array<qint16, 0x10000> byteOf; // by character of the basic plane; NoByte when none
    bool printableIsAscii = true;       // allows the walk 16 bytes at a time
};

// Built once from Qt's converter. IBM 858 has one character of the basic plane for every byte,
// each a different one, so the inverse of the decoding table is the whole encoding.
CodePageTables makeTables() {
    CodePageTables tables;
    QByteArray everyByte(256, Qt::Uninitialized);
    for (int code = 0; code < 256; ++code)
        everyByte[code] = static_cast<char>(code);
    QStringDecoder decoder(CodePage, QStringConverter::Flag::Stateless);
    const QString characters = decoder.decode(everyByte);
    Q_ASSERT(decoder.isValid() && characters.size() == 256);
    tables.byteOf.fill(NoByte);
    tables.storedCharacterOf.fill(u'\0');
    for (int code = 0; code < 256; ++code) {
        const char16_t character = characters.at(code).unicode();
        tables.characterOf[code] = character;
        tables.byteOf[character] = static_cast<qint16>(code);
        if (code <= HighestStorableCode)
            tables.storedCharacterOf[code + LineShift] = character;
        if (code >= FirstPrintable && code <= LastPrintable && character != code)
            tables.printableIsAscii = false;
    }
    return tables;
}

// Inlined: a save asks for them once a line, 5,501 times.
[[gnu::always_inline]] inline const CodePageTables& tables() {
    static const CodePageTables built = makeTables();
    return built;
}

// The code page byte of a character, or NoByte. Surrogates never have one: IBM 858 holds only
// characters of the basic plane, and none of the surrogate codes.
int codeOf(const CodePageTables& t, QChar character) {
    return character.isSurrogate() ? NoByte : t.byteOf[character.unicode()];
}

// Writes the characters of the bytes at `at` that are neither printable ASCII nor below
// LineShift (bit mask `others`) through the table.
inline void decodeOthers(const CodePageTables& t, const uchar* in, char16_t* out, qsizetype at,
                         unsigned others) {
    for (; others != 0; others &= others - 1) {
        const qsizetype index = at + __builtin_ctz(others);
        out[index] = t.storedCharacterOf[in[index]];
    }
}

#ifdef __x86_64__
// 32 bytes at a time where the processor has AVX2. Gives the index it reached, or -1 when
// onLow asked to stop.
template <typename OnLow>
__attribute__((target("avx2"))) qsizetype decodeStoredWide(const CodePageTables& t, const uchar* in,
                                                           qsizetype size, char16_t* out,
                                                           OnLow& onLow) {
    const __m256i lowest = _mm256_set1_epi8(static_cast<char>(FirstPrintable + LineShift));
    const __m256i highest = _mm256_set1_epi8(static_cast<char>(LastPrintable + LineShift));
    const __m256i belowShift = _mm256_set1_epi8(static_cast<char>(LineShift - 1));
    const __m256i shift = _mm256_set1_epi8(static_cast<char>(LineShift));
    qsizetype i = 0;
    for (; i + 32 <= size; i += 32) {
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        const __m256i printable =
            _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_max_epu8(bytes, lowest), bytes),
                             _mm256_cmpeq_epi8(_mm256_min_epu8(bytes, highest), bytes));
        const __m256i low = _mm256_cmpeq_epi8(_mm256_min_epu8(bytes, belowShift), bytes);
        const __m256i codes = _mm256_andnot_si256(low, _mm256_sub_epi8(bytes, shift));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            _mm256_cvtepu8_epi16(_mm256_castsi256_si128(codes)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 16),
                            _mm256_cvtepu8_epi16(_mm256_extracti128_si256(codes, 1)));
        const unsigned lowBits = static_cast<unsigned>(_mm256_movemask_epi8(low));
        decodeOthers(t, in, out, i,
                     ~(static_cast<unsigned>(_mm256_movemask_epi8(printable)) | lowBits));
        if (lowBits != 0 && !onLow(i, lowBits))
            return -1;
    }
    return i;
}
#endif

// Decodes stored bytes until onLow returns false. Bytes below LineShift become NUL and are
// handed to onLow(index of the first byte, bit mask of them) a group at a time. Printable ASCII,
// nearly every byte of a real file, is shifted 16 or 32 bytes at a time; only the other bytes go
// through the table one by one.
template <typename OnLow>
void decodeStored(const CodePageTables& t, const uchar* in, qsizetype size, char16_t* out,
                  OnLow&& onLow) {
    qsizetype i = 0;
#ifdef __x86_64__
    if (t.printableIsAscii && HasAvx2()) {
        i = decodeStoredWide(t, in, size, out, onLow);
        if (i < 0)
            return;
    }
#endif
#ifdef __SSE2__
    if (t.printableIsAscii) {
        const __m128i lowest = _mm_set1_epi8(static_cast<char>(FirstPrintable + LineShift));
        const __m128i highest = _mm_set1_epi8(static_cast<char>(LastPrintable + LineShift));
        const __m128i belowShift = _mm_set1_epi8(static_cast<char>(LineShift - 1));
        const __m128i shift = _mm_set1_epi8(static_cast<char>(LineShift));
        const __m128i zero = _mm_setzero_si128();
        for (; i + 16 <= size; i += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
            const __m128i printable =
                _mm_and_si128(_mm_cmpeq_epi8(_mm_max_epu8(bytes, lowest), bytes),
                              _mm_cmpeq_epi8(_mm_min_epu8(bytes, highest), bytes));
            const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(bytes, belowShift), bytes);
            const __m128i codes = _mm_andnot_si128(low, _mm_sub_epi8(bytes, shift));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(codes, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8),
                             _mm_unpackhi_epi8(codes, zero));
            const unsigned lowBits = static_cast<unsigned>(_mm_movemask_epi8(low));
            decodeOthers(t, in, out, i,
                         ~(static_cast<unsigned>(_mm_movemask_epi8(printable)) | lowBits) &
                             0xffffu);
            if (lowBits != 0 && !onLow(i, lowBits))
                return;
        }
    }
#endif
    for (; i < size; ++i) {
        out[i] = t.storedCharacterOf[in[i]];
        if (in[i] < LineShift && !onLow(i, 1u))
            return;
    }
}

bool encodeOne(const CodePageTables& t, char16_t character, char& out) {
    const int code = codeOf(t, QChar(character));
    if (code == NoByte || code > HighestStorableCode)
        return false;
    out = static_cast<char>(code + LineShift);
    return true;
}

const uchar* bytesOf(QByteArrayView bytes) {
    return reinterpret_cast<const uchar*>(bytes.data());
}

} // namespace

namespace {

// Encodes into `out` (unless Check only) and gives the index of the first character that cannot
// be stored, or -1.
template <bool CheckOnly> qsizetype encodeStored(QStringView text, char* out) {
    const CodePageTables& t = tables();
    const char16_t* in = text.utf16();
    const qsizetype size = text.size();
    char ignored;
    const auto encodeAt = [&](qsizetype at) {
        return encodeOne(t, in[at], CheckOnly ? ignored : out[at]);
    };
    qsizetype i = 0;
#ifdef __SSE2__
    if (t.printableIsAscii) {
        // Eight characters at a time while they are printable ASCII; anything above 255
        // saturates to 255 in the packing, and so is not taken for printable.
        const __m128i lowest = _mm_set1_epi8(FirstPrintable);
        const __m128i highest = _mm_set1_epi8(LastPrintable);
        const __m128i shift = _mm_set1_epi8(LineShift);
        for (; i + 8 <= size; i += 8) {
            const __m128i characters = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
            const __m128i codes = _mm_packus_epi16(characters, characters);
            const __m128i printable =
                _mm_and_si128(_mm_cmpeq_epi8(_mm_max_epu8(codes, lowest), codes),
                              _mm_cmpeq_epi8(_mm_min_epu8(codes, highest), codes));
            if (!CheckOnly)
                _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_add_epi8(codes, shift));
            for (unsigned others = ~static_cast<unsigned>(_mm_movemask_epi8(printable)) & 0xffu;
                 others != 0; others &= others - 1) {
                const qsizetype at = i + __builtin_ctz(others);
                if (!encodeAt(at))
                    return at;
            }
        }
    }
#endif
    for (; i < size; ++i) {
        if (!encodeAt(i))
            return i;
    }
    return -1;
}

} // namespace

bool EncodeLineInto(QStringView text, char* out) {
    return encodeStored<false>(text, out) < 0;
}

std::optional<QByteArray> EncodeLine(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    if (!EncodeLineInto(text, bytes.data()))
        return std::nullopt;
    return bytes;
}

bool DecodeLineInto(QByteArrayView line, char16_t* out) {
    bool decodable = true;
    decodeStored(tables(), bytesOf(line), line.size(), out,
                 [&](qsizetype, unsigned) { return decodable = false; });
    return decodable;
}

qsizetype DecodeFileLines(QByteArrayView bytes, char16_t* out, std::vector<qsizetype>& lineFeeds,
                          qsizetype lineLimit) {
    const uchar* const in = bytesOf(bytes);
    const qsizetype size = bytes.size();
    qsizetype firstStray = -1;
    decodeStored(tables(), in, size, out, [&](qsizetype first, unsigned bits) {
        for (; bits != 0; bits &= bits - 1) {
            const qsizetype at = first + __builtin_ctz(bits);
            if (in[at] == '\n') {
                lineFeeds.push_back(at);
                if (static_cast<qsizetype>(lineFeeds.size()) == lineLimit)
                    return false;
            } else if (in[at] != '\r' || at + 1 == size || in[at + 1] != '\n') {
                firstStray = at;
                return false;
            }
        }
        return true;
    });
    return firstStray;
}

std::optional<QString> DecodeLine(QByteArrayView line) {
    QString text(line.size(), Qt::Uninitialized);
    if (!DecodeLineInto(line, reinterpret_cast<char16_t*>(text.data())))
        return std::nullopt;
    return text;
}

QString UnstorableCharacters(const QString& text) {
    const CodePageTables& t = tables();
    QString unstorable;
    // Most texts can be stored whole: the table walk finds the first that cannot, if any.
    const qsizetype first = encodeStored<true>(text, nullptr);
    for (qsizetype i = first < 0 ? text.size() : first; i < text.size();) {
        // Take a surrogate pair as one character.
        const qsizetype length = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QStringView character = QStringView(text).mid(i, length);
        const int code = length == 1 ? codeOf(t, character.at(0)) : NoByte;
        if ((code == NoByte || code > HighestStorableCode) && !unstorable.contains(character))
            unstorable += character;
        i += length;
    }
    return unstorable;
}

QString DecodeCodePage(QByteArrayView bytes) {
    const CodePageTables& t = tables();
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char byte : bytes)
        *out++ = t.characterOf[static_cast<unsigned char>(byte)];
    return text;
}

std::optional<QByteArray> EncodeCodePage(QStringView text) {
    const CodePageTables& t = tables();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar character : text) {
        const int code = codeOf(t, character);
        if (code == NoByte)
            return std::nullopt;
        *out++ = static_cast<char>(code);
    }
    return bytes;
}

} // namespace book
