// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <optional>

// Where a window opens when its remembered place leaves part of it off the screens.

namespace ui {

// The top-left corner that puts `window` wholly on the screen that holds most of it, moved the
// least distance; the corner it has when it is already whole on that screen. Nothing when no
// screen holds any of it. A window larger than the screen keeps its top-left corner on it.
std::optional<QPoint> placeOnScreens(const QRect& window, const QList<QRect>& screens);

} // namespace ui
