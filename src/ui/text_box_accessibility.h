// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;

namespace ui {

// Lets a screen reader hear `box` as read-only or as editable, whichever it is at the time.
// Qt 6.4 reports a read-only QLineEdit as editable as well, and lets a screen reader change its
// text; the box's own accessible interface reports one state and refuses such changes.
void reportReadOnlyState(QLineEdit* box);

} // namespace ui
