// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <optional>

// The main window's size between runs, kept in a settings file of its own beside Contacts.INI
// (whose lines stay as they are): a line "Width=", one "Height=" (twips) and one "Maximized="
// (0 or 1), in any order.

namespace book {

struct WindowSize {
    int widthTwips = 0;
    int heightTwips = 0;
    bool maximized = false;
};

QByteArray EncodeWindowSize(const WindowSize& size);
// Nothing when the bytes hold no usable width and height (a file damaged or of another kind);
// lines it does not know are passed over.
std::optional<WindowSize> DecodeWindowSize(const QByteArray& bytes);

} // namespace book
