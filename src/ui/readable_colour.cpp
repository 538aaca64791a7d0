// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr double ReadableContrast = 4.5;

double channelLuminance(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& colour) {
    return 0.2126 * channelLuminance(colour.redF()) + 0.7152 * channelLuminance(colour.greenF()) +
           0.0722 * channelLuminance(colour.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

bool isDarkBackground(const QColor& background) {
    return contrastRatio(background, Qt::white) > contrastRatio(background, Qt::black);
}

QColor readableOn(const QColor& wanted, const QColor& background) {
    if (!isDarkBackground(background) || contrastRatio(wanted, background) >= ReadableContrast)
        return wanted;
    // Lighter by the smallest step that reads: the hue and its saturation stay.
    const QColor hsl = wanted.toHsl();
    for (int lightness = hsl.lightness(); lightness <= 255; ++lightness) {
        const QColor candidate =
            QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness).toRgb();
        if (contrastRatio(candidate, background) >= ReadableContrast)
            return candidate;
    }
    return QColor(Qt::white);
}

} // namespace ui
