// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The kinds of widget the main window is made of, as the start-up floor's layout numbers them.

namespace bench {

enum class WidgetKind { Button, LineEdit, Label, CheckBox, GroupBox, List };

} // namespace bench
