// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application_font.h"

#include <QApplication>
#include <QFont>
#include <QProxyStyle>
#include <QStyle>
#include <algorithm>

namespace ui {

namespace {

// The check boxes of the search window are 13 px high; some styles (Fusion: 14 px) draw a larger
// indicator, whose bottom edge would be cut off.
constexpr int LargestIndicator = 13;

class CompactIndicatorStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight)
            return std::min(size, LargestIndicator);
        return size;
    }
};

} // namespace

void applyApplicationFont() {
    // Keep the user's style, only with the smaller indicator.
    QApplication::setStyle(new CompactIndicatorStyle(QApplication::style()->name()));

    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // 10 px fits the narrowest boxes: the "Products" label is 41 px wide, the "Names" check box
    // 53 px with its indicator, and labels are 13 px high.
    font.setPixelSize(10);
    QApplication::setFont(font);
}

} // namespace ui
