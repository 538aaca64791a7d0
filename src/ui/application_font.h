// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// Sets the font and style every window uses: the control sizes come from a layout made for a
// small desktop font, and this look fits every caption, label and check box into its box.
// Call once, after the QApplication exists and before any window is made.
void applyApplicationFont();

} // namespace ui
