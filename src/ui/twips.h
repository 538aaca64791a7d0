// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Window and control geometry is given in twips (1/1440 inch). 15 twips make one
// device-independent pixel (1440 / 96); Qt's high-DPI scaling does the rest.

namespace ui {

constexpr int TwipsPerPixel = 15;

int twipsToPixels(double twips);
double pixelsToTwips(int pixels);
QPoint twipsPoint(double x, double y);
QSize twipsSize(int width, int height);
QRect twipsRect(int x, int y, int width, int height);

} // namespace ui
