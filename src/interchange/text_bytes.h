// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringDecoder>

// The bytes of a text file to import, and the characters they stand for. Exporters write UTF-8
// with or without a byte-order mark, UTF-16 mostly with one, or an 8-bit code page without any
// label.

namespace interchange {

// Files larger than this are refused before they are read: no address book exports that much.
constexpr qint64 MaxImportBytes = 64 * 1024 * 1024;

struct TextBytes {
    QByteArray bytes;     // UTF-16 turned into UTF-8; any byte-order mark removed
    bool unicode = false; // UTF-16, or UTF-8 after a byte-order mark: the bytes are UTF-8
};

// UTF-16 is turned into UTF-8 this many bytes at a time, so that a long file is held whole only
// in its UTF-8 form, never as its own bytes or as characters.
constexpr qsizetype Utf16PartBytes = 1024 * 1024;

// Everything the device holds, or a failure when it cannot be read, is too large, or is not
// text (it holds NUL bytes). UTF-16 is known by its byte-order mark, or without one by its first
// two characters being ASCII; it is read from the device a part at a time (`partBytes`), so
// only its UTF-8 form is ever held whole.
book::Made<TextBytes> ReadTextBytes(QIODevice& device, qsizetype partBytes = Utf16PartBytes);
book::Made<TextBytes> TextFromBytes(QByteArray bytes, qsizetype partBytes = Utf16PartBytes);
// The same for a reader that looks for NUL bytes itself while it goes through the text, one look
// at each byte instead of two: it then fails with NotTextFailure(), as TextFromBytes would.
book::Made<TextBytes> TextFromBytesLeavingNuls(QByteArray bytes,
                                               qsizetype partBytes = Utf16PartBytes);
book::Result NotTextFailure();

// True when every byte is below 0x80 (ASCII reads the same in every 8-bit code and UTF-8).
bool IsAscii(QByteArrayView bytes);

// Bytes without a label: UTF-8 when they are valid UTF-8, else Windows-1252.
QString DecodeUnlabelled(QByteArrayView bytes);

// The same for the parts of one text (the cells of a CSV file), which are read as the whole is:
// whether it is valid UTF-8 is decided once, at the first part that is not ASCII. The whole's
// bytes must outlive this.
class UnlabelledText {
public:
    // `utf8`: the whole is known to be UTF-8 (it had a byte-order mark, or was UTF-16).
    explicit UnlabelledText(QByteArrayView whole, bool utf8 = false)
        : whole(whole), decided(utf8), utf8(utf8) {}

    QString operator()(QByteArrayView part) const {
        // Most parts are plain ASCII, which reads the same in both.
        if (IsAscii(part))
            return QString::fromLatin1(part);
        return decodeNonAscii(part);
    }
    // The same written into `into`, whose room is kept: a plain ASCII part costs no allocation
    // once `into` held one as long (and is not shared).
    void decodeInto(QByteArrayView part, QString& into) const;

private:
    QString decodeNonAscii(QByteArrayView part) const;

    QByteArrayView whole;
    mutable bool decided;
    mutable bool utf8;
    mutable QStringDecoder windows1252; // made once the whole is known not to be UTF-8
};

// Bytes in the named character set (UTF-8, Windows-1252, ISO-8859-1, MACINTOSH, ...); an
// unknown name is read as unlabelled bytes.
QString DecodeCharset(QByteArrayView bytes, const QString& charset);

} // namespace interchange
