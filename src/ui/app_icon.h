#pragma once

#include <QIcon>

namespace ui {

// The program's icon, a small address card, drawn at run time in the usual icon sizes (each
// when first asked for). Call only while the QApplication exists.
QIcon appIcon();

} // namespace ui
