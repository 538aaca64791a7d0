#pragma once

#include <QIcon>
#include <QImage>
#include <array>

namespace ui {

// The sizes the icon is drawn in, for the window and for the desktop's icon theme.
constexpr std::array<int, 7> AppIconSizes{16, 24, 32, 48, 64, 128, 256};

// The icon at one size, without needing a display (the build renders the theme's files with it).
QImage appIconImage(int size);

// The program's icon, a small address card, drawn at run time in the usual icon sizes (each
// when first asked for). Call only while the QApplication exists.
QIcon appIcon();

} // namespace ui
