#include "book/line_codec.h"

#include <QStringDecoder>
#include <array>

namespace book {

namespace {

constexpr int HighestStorableCode = 255 - LineShift;
constexpr int NoByte = -1;

struct CodePageTables {
    std::array<char16_t, 256> characterOf; // by byte
    std::array<qint16, 0x10000> byteOf;    // by character of the basic plane; NoByte when none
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
    for (int code = 0; code < 256; ++code) {
        const char16_t character = characters.at(code).unicode();
        tables.characterOf[code] = character;
        tables.byteOf[character] = static_cast<qint16>(code);
    }
    return tables;
}

const CodePageTables& tables() {
    static const CodePageTables built = makeTables();
    return built;
}

// The code page byte of a character, or NoByte. Surrogates never have one: IBM 858 holds only
// characters of the basic plane, and none of the surrogate codes.
int codeOf(const CodePageTables& t, QChar character) {
    return character.isSurrogate() ? NoByte : t.byteOf[character.unicode()];
}

} // namespace

bool EncodeLineInto(QStringView text, char* out) {
    const CodePageTables& t = tables();
    for (const QChar character : text) {
        const int code = codeOf(t, character);
        if (code == NoByte || code > HighestStorableCode)
            return false;
        *out++ = static_cast<char>(code + LineShift);
    }
    return true;
}

std::optional<QByteArray> EncodeLine(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    if (!EncodeLineInto(text, bytes.data()))
        return std::nullopt;
    return bytes;
}

bool DecodeLineInto(QByteArrayView line, char16_t* out) {
    const CodePageTables& t = tables();
    for (const char byte : line) {
        const int code = static_cast<unsigned char>(byte);
        if (code < LineShift)
            return false;
        *out++ = t.characterOf[code - LineShift];
    }
    return true;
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
    for (qsizetype i = 0; i < text.size();) {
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
