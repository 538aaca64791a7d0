// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// Text colours that stay readable in a dark colour scheme.

namespace ui {

// WCAG contrast ratio of two colours, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// True when text on this colour reads better light than dark.
bool isDarkBackground(const QColor& background);

// The wanted colour itself on a light background. On a dark one, the colour of the same hue
// nearest to it that contrasts with the background at least 4.5 to 1.
QColor readableOn(const QColor& wanted, const QColor& background);

} // namespace ui
