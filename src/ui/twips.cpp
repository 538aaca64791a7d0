#include "ui/twips.h"

#include <cmath>

namespace ui {

int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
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
