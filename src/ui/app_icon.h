#pragma once

#include <QIcon>

namespace ui {

// The program's icon, a small address card, drawn at run time in the usual icon sizes.
QIcon appIcon();

} // namespace ui
