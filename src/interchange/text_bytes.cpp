// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/text_bytes.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QUtf8StringView>
#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace interchange {

namespace {

QStringDecoder windows1252Decoder() {
    return QStringDecoder("windows-1252");
}

// Latin-1 where the system has no decoder of Windows-1252.
QString decodeWindows1252(QByteArrayView bytes, QStringDecoder& decoder) {
    return decoder.isValid() ? decoder.decode(bytes) : QString::fromLatin1(bytes);
}

QString decodeWindows1252(QByteArrayView bytes) {
    QStringDecoder decoder = windows1252Decoder();
    return decodeWindows1252(bytes, decoder);
}

QString tooLarge() {
    return QCoreApplication::translate("TextBytes", "it is larger than %1 MB")
        .arg(MaxImportBytes / (1024 * 1024));
}

// What the first bytes of a file say its text is written in, and how many of them are its
// byte-order mark.
struct Label {
    enum Encoding { Unlabelled, Utf8, Utf16LE, Utf16BE } encoding = Unlabelled;
    int markBytes = 0;

    bool isUtf16() const { return encoding == Utf16LE || encoding == Utf16BE; }
};

Label labelOf(QByteArrayView start) {
    if (start.startsWith("\xEF\xBB\xBF"))
        return {Label::Utf8, 3};
    if (start.startsWith("\xFF\xFE"))
        return {Label::Utf16LE, 2};
    if (start.startsWith("\xFE\xFF"))
        return {Label::Utf16BE, 2};
    // Without a mark: no 8-bit or UTF-8 text holds a NUL byte, so two ASCII characters each
    // beside one are UTF-16.
    const auto ascii = [&start](int at) {
        const auto c = static_cast<unsigned char>(start[at]);
        return c > 0 && c < 0x80;
    };
    if (start.size() >= 4 && ascii(0) && start[1] == 0 && ascii(2) && start[3] == 0)
        return {Label::Utf16LE, 0};
    if (start.size() >= 4 && start[0] == 0 && ascii(1) && start[2] == 0 && ascii(3))
        return {Label::Utf16BE, 0};
    return {};
}

// Whether the bytes are looked at for NUL here, or by the caller as it reads them.
enum class Nuls { Refused, Left };

// The text of bytes that were read as they are, its byte-order mark taken off.
book::Made<TextBytes> textOf(QByteArray bytes, bool unicode, Nuls nuls = Nuls::Refused) {
    if (nuls == Nuls::Refused && bytes.contains('\0'))
        return {{}, NotTextFailure()};
    return {{std::move(bytes), unicode}, book::Result::success()};
}

// UTF-16 turned into UTF-8 as its bytes come, a part at a time. A code unit cut between two
// parts is completed by the next (the decoder keeps its first byte), and so is a surrogate pair:
// its first half waits for the second before it is encoded.
class Utf16ToUtf8 {
public:
    Utf16ToUtf8(Label::Encoding encoding, qint64 expectedBytes)
        : decoder(encoding == Label::Utf16LE ? QStringConverter::Utf16LE
                                             : QStringConverter::Utf16BE) {
        // Room for the most UTF-8 the bytes can make, three bytes for each two, so that the text
        // is never moved while it grows: the pages it does not fill are never written, and take
        // no memory.
        utf8.reserve(std::clamp<qint64>(expectedBytes, 0, MaxImportBytes) / 2 * 3 + 16);
    }

    void add(QByteArrayView bytes) {
        read += bytes.size();
        QString part = decoder.decode(bytes);
        if (!highSurrogate.isNull())
            part.prepend(std::exchange(highSurrogate, QChar()));
        if (!part.isEmpty() && part.back().isHighSurrogate()) {
            highSurrogate = part.back();
            part.chop(1);
        }
        utf8 += part.toUtf8();
    }

    book::Made<TextBytes> finish(Nuls nuls = Nuls::Refused) {
        if (!highSurrogate.isNull())
            utf8 += QString(highSurrogate).toUtf8(); // a half pair, as any lone one is read
        if (decoder.hasError() || read % 2 != 0)
            return {{},
                    book::Result::failure(
                        QCoreApplication::translate("TextBytes", "its UTF-16 text is damaged"))};
        return textOf(std::move(utf8), true, nuls);
    }

private:
    QStringDecoder decoder;
    QByteArray utf8;
    QChar highSurrogate; // the first half of a pair whose second is still to come
    qint64 read = 0;
};

} // namespace

namespace {

book::Made<TextBytes> textFromBytes(QByteArray bytes, qsizetype partBytes, Nuls nuls) {
    const Label label = labelOf(bytes);
    if (label.isUtf16()) {
        Utf16ToUtf8 text(label.encoding, bytes.size());
        const QByteArrayView all = QByteArrayView(bytes).sliced(label.markBytes);
        for (qsizetype done = 0; done < all.size(); done += partBytes)
            text.add(all.sliced(done, std::min(partBytes, all.size() - done)));
        return text.finish(nuls);
    }
    if (label.encoding == Label::Utf8)
        return textOf(bytes.mid(label.markBytes), true, nuls);
    return textOf(std::move(bytes), false, nuls);
}

} // namespace

book::Made<TextBytes> TextFromBytes(QByteArray bytes, qsizetype partBytes) {
    return textFromBytes(std::move(bytes), partBytes, Nuls::Refused);
}

book::Made<TextBytes> TextFromBytesLeavingNuls(QByteArray bytes, qsizetype partBytes) {
    return textFromBytes(std::move(bytes), partBytes, Nuls::Left);
}

book::Result NotTextFailure() {
    return book::Result::failure(QCoreApplication::translate("TextBytes", "it is not a text file"));
}

book::Made<TextBytes> ReadTextBytes(QIODevice& device, qsizetype partBytes) {
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly))
        return {{}, book::Result::failure(device.errorString())};
    if (!device.isSequential() && device.size() > MaxImportBytes)
        return {{}, book::Result::failure(tooLarge())};
    // The mark is passed over on the device, so that the bytes after it need no copy.
    const Label label = labelOf(device.peek(4));
    device.skip(label.markBytes);
    qint64 left = MaxImportBytes - label.markBytes;
    if (label.isUtf16()) {
        Utf16ToUtf8 text(label.encoding, device.isSequential() ? MaxImportBytes : device.size());
        for (QByteArray part;
             !(part = device.read(std::min<qint64>(partBytes, left + 1))).isEmpty();
             left -= part.size()) {
            if (part.size() > left)
                return {{}, book::Result::failure(tooLarge())};
            text.add(part);
        }
        return text.finish();
    }
    QByteArray bytes = device.read(left + 1);
    if (bytes.size() > left)
        return {{}, book::Result::failure(tooLarge())};
    return textOf(std::move(bytes), label.encoding == Label::Utf8);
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

namespace {

// Each byte as the character of the same number, into `out`, which has room for them all;
// false when one of them is not ASCII (what `out` then holds is of no use).
bool widenAscii(QByteArrayView bytes, char16_t* out) {
    const char* data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    unsigned high = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    __m128i highs = zero;
    for (; i + 16 <= size; i += 16) {
        const __m128i part = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        highs = _mm_or_si128(highs, part);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(part, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(part, zero));
    }
    if (i + 8 <= size) {
        const __m128i part = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(data + i));
        highs = _mm_or_si128(highs, part);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(part, zero));
        i += 8;
    }
    high = static_cast<unsigned>(_mm_movemask_epi8(highs));
#endif
    for (; i < size; ++i) {
        const auto c = static_cast<unsigned char>(data[i]);
        high |= c & 0x80;
        out[i] = c;
    }
    return high == 0;
}

} // namespace

void UnlabelledText::decodeInto(QByteArrayView part, QString& into) const {
    into.resize(part.size());
    if (!widenAscii(part, reinterpret_cast<char16_t*>(into.data())))
        into = decodeNonAscii(part);
}

QString DecodeUnlabelled(QByteArrayView bytes) {
    return UnlabelledText(bytes)(bytes);
}

QString UnlabelledText::decodeNonAscii(QByteArrayView part) const {
    if (!decided) {
        decided = true;
        utf8 = QUtf8StringView(whole).isValidUtf8();
        if (!utf8)
            windows1252 = windows1252Decoder();
    }
    if (utf8)
        return QString::fromUtf8(part);
    return decodeWindows1252(part, windows1252);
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
