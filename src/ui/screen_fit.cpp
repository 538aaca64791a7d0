// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screen_fit.h"

#include <algorithm>

namespace ui {

namespace {

qint64 area(const QRect& rect) {
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

// The least move along one axis that puts [start, start + length) inside [low, high).
int fitted(int start, int length, int low, int high) {
    if (start + length > high)
        start = high - length;
    return std::max(start, low);
}

} // namespace

std::optional<QPoint> placeOnScreens(const QRect& window, const QList<QRect>& screens) {
    const QRect* best = nullptr;
    qint64 bestArea = 0;
    for (const QRect& screen : screens) {
        const qint64 shared = area(screen & window);
        if (shared > bestArea) {
            bestArea = shared;
            best = &screen;
        }
    }
    if (!best)
        return std::nullopt;
    return QPoint(fitted(window.x(), window.width(), best->left(), best->right() + 1),
                  fitted(window.y(), window.height(), best->top(), best->bottom() + 1));
}

} // namespace ui
