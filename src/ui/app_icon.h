// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <array>

namespace ui {

// The sizes the icon is drawn in for the desktop's icon theme.
constexpr std::array<int, 7> AppIconSizes{16, 24, 32, 48, 64, 128, 256};
// The sizes the window offers. On X11 every offered size is drawn and sent to the window
// manager as the window is shown (2 ms for all seven); larger icons come from the theme, which
// the desktop file names.
constexpr std::array<int, 5> WindowIconSizes{16, 24, 32, 48, 64};

// The icon at one size, without needing a display (the build renders the theme's files with it).
QImage appIconImage(int size);

// The program's icon, a small address card, drawn at run time in the usual icon sizes (each
// when first asked for). Call only while the QApplication exists.
QIcon appIcon();

} // namespace ui
