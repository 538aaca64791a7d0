// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/twips.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Far beyond any screen, far within an int even after a window's size is added: an edge read
// from a file (32212254705 twips) is clamped before it becomes an int.
constexpr double FarthestPixel = 1e7;

} // namespace

int twipsToPixels(double twips) {
    return static_cast<int>(
        std::lround(std::clamp(twips / TwipsPerPixel, -FarthestPixel, FarthestPixel)));
}

double pixelsToTwips(int pixels) {
    return static_cast<double>(pixels) * TwipsPerPixel;
}

QPoint twipsPoint(double x, double y) {
    return {twipsToPixels(x), twipsToPixels(y)};
}

QSize twipsSize(int width, int height) {
    return {twipsToPixels(width), twipsToPixels(height)};
}

// Both edges are converted, not the width, so that neighbouring controls that touch in twips
// still touch in pixels.
QRect twipsRect(int x, int y, int width, int height) {
    const QPoint topLeft = twipsPoint(x, y);
    const QPoint end = twipsPoint(x + width, y + height);
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

} // namespace ui
