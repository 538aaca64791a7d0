#include "book/line_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace book {

namespace {

constexpr int HighestStorableCode = 255 - LineShift;

// The IBM 858 bytes of a text, or nothing when the code page has no byte for some character.
std::optional<QByteArray> toCodePage(const QString& text) {
    QStringEncoder encoder(CodePage, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    if (!encoder.isValid() || encoder.hasError())
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<QByteArray> EncodeLine(const QString& text) {
    std::optional<QByteArray> bytes = toCodePage(text);
    if (!bytes)
        return std::nullopt;
    for (char& byte : *bytes) {
        const int code = static_cast<unsigned char>(byte);
        if (code > HighestStorableCode)
            return std::nullopt;
        byte = static_cast<char>(code + LineShift);
    }
    return bytes;
}

std::optional<QString> DecodeLine(const QByteArray& line) {
    QByteArray bytes = line;
    for (char& byte : bytes) {
        const int code = static_cast<unsigned char>(byte);
        if (code < LineShift)
            return std::nullopt;
        byte = static_cast<char>(code - LineShift);
    }
    QStringDecoder decoder(CodePage, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

QString UnstorableCharacters(const QString& text) {
    QString unstorable;
    for (int i = 0; i < text.size();) {
        // Take a surrogate pair as one character.
        const int length = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString character = text.mid(i, length);
        if (!EncodeLine(character) && !unstorable.contains(character))
            unstorable += character;
        i += length;
    }
    return unstorable;
}

} // namespace book
