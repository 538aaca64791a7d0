// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/window_size.h"

#include <QList>

namespace book {

namespace {

// Beyond any screen: a larger number is a damaged file, not a size.
constexpr int LargestTwips = 1000000;

} // namespace

QByteArray EncodeWindowSize(const WindowSize& size) {
    return "Width=" + QByteArray::number(size.widthTwips) +
           "\r\nHeight=" + QByteArray::number(size.heightTwips) +
           "\r\nMaximized=" + QByteArray(size.maximized ? "1" : "0") + "\r\n";
}

std::optional<WindowSize> DecodeWindowSize(const QByteArray& bytes) {
    WindowSize size;
    for (const QByteArray& line : bytes.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        bool number = false;
        const int value = line.mid(equals + 1).trimmed().toInt(&number);
        if (!number || value < 0 || value > LargestTwips)
            continue;
        if (key == "Width")
            size.widthTwips = value;
        else if (key == "Height")
            size.heightTwips = value;
        else if (key == "Maximized")
            size.maximized = value == 1;
    }
    if (size.widthTwips == 0 || size.heightTwips == 0)
        return std::nullopt;
    return size;
}

} // namespace book
