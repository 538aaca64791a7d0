// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

// What a screen reader is told beyond what Qt 6.4's widgets tell it.

namespace ui {

// The role a widget reports. Qt 6.4 has no setter, and reports a plain widget window as a client
// area ("filler"). Called first in the widget's constructor, or at least before anything asks
// for its accessible interface: Qt keeps the first one it made.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// Says `text` at once, as a notification of `window`. Qt 6.4 has no announcement, and the name
// and description changes it sends carry no text (Orca 43 cannot speak them); a notification
// that comes into view is spoken. It is a control of no size: nothing on the screen changes.
void announce(QWidget* window, const QString& text);

} // namespace ui
