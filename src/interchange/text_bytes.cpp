// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/text_bytes.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QUtf8StringView>
#include <algorithm>
#include <cstring>

namespace interchange {

namespace {

QString decodeWindows1252(QByteArrayView bytes) {
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

} // namespace

book::Made<TextBytes> TextFromBytes(QByteArray bytes) {
    TextBytes text;
    const auto startsWith = [&bytes](const char* mark, int length) {
        return bytes.size() >= length && memcmp(bytes.constData(), mark, length) == 0;
    };
    if (startsWith("\xEF\xBB\xBF", 3)) {
        text.bytes = bytes.mid(3);
        text.unicode = true;
    } else if (startsWith("\xFF\xFE", 2) || startsWith("\xFE\xFF", 2)) {
        QStringDecoder decoder(startsWith("\xFF\xFE", 2) ? QStringConverter::Utf16LE
                                                         : QStringConverter::Utf16BE);
        const QString decoded = decoder.decode(bytes.mid(2));
        if (decoder.hasError() || bytes.size() % 2 != 0)
            return {{},
                    book::Result::failure(
                        QCoreApplication::translate("TextBytes", "its UTF-16 text is damaged"))};
        text.bytes = decoded.toUtf8();
        text.unicode = true;
    } else {
        text.bytes = std::move(bytes);
    }
    if (text.bytes.contains('\0'))
        return {{},
                book::Result::failure(
                    QCoreApplication::translate("TextBytes", "it is not a text file"))};
    return {std::move(text), book::Result::success()};
}

book::Made<TextBytes> ReadTextBytes(QIODevice& device) {
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly))
        return {{}, book::Result::failure(device.errorString())};
    if (!device.isSequential() && device.size() > MaxImportBytes)
        return {{},
                book::Result::failure(
                    QCoreApplication::translate("TextBytes", "it is larger than %1 MB")
                        .arg(MaxImportBytes / (1024 * 1024)))};
    QByteArray bytes = device.read(MaxImportBytes + 1);
    if (bytes.size() > MaxImportBytes)
        return {{},
                book::Result::failure(
                    QCoreApplication::translate("TextBytes", "it is larger than %1 MB")
                        .arg(MaxImportBytes / (1024 * 1024)))};
    return TextFromBytes(std::move(bytes));
}

bool IsAscii(QByteArrayView bytes) {
    // Eight bytes a step: a photo's base64 text is tens of thousands of them.
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    quint64 high = 0;
    for (; left >= 8; data += 8, left -= 8) {
        quint64 word;
        std::memcpy(&word, data, 8);
        high |= word;
    }
    for (; left > 0; ++data, --left)
        high |= static_cast<unsigned char>(*data);
    return (high & 0x8080808080808080ull) == 0;
}

QString DecodeUnlabelled(QByteArrayView bytes) {
    // Most values are plain ASCII, which reads the same in every one of these.
    if (IsAscii(bytes))
        return QString::fromLatin1(bytes);
    if (QUtf8StringView(bytes).isValidUtf8())
        return QString::fromUtf8(bytes);
    return decodeWindows1252(bytes);
}

QString DecodeCharset(QByteArrayView bytes, const QString& charset) {
    const QString name = charset.trimmed().toLower();
    if (name == QLatin1String("utf-8") || name == QLatin1String("utf8"))
        return QString::fromUtf8(bytes);
    if (name == QLatin1String("windows-1252") || name == QLatin1String("cp1252"))
        return decodeWindows1252(bytes);
    // ISO-8859-1 labels are written over Windows-1252 text so often that the two are read
    // alike; they differ only in the C1 range, which holds no text in ISO-8859-1.
    if (name == QLatin1String("iso-8859-1") || name == QLatin1String("latin1"))
        return decodeWindows1252(bytes);
    if (!name.isEmpty()) {
        QStringDecoder decoder(name.toLatin1().constData());
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return DecodeUnlabelled(bytes);
}

} // namespace interchange
