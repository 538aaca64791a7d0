// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ui {

// A count worded with its noun ("1 contact", "3 contacts"), through Qt's plural forms of the
// user's language. `plural` is the English source with %n, marked at the caller with
// QT_TRANSLATE_N_NOOP(context, ...) so that it is offered for translation; `singular` is its
// English form for one. English is the source language and has no catalogue of its own: where no
// translation answers, the count chooses between the two English forms.
QString countedText(const char* context, const char* plural, const char* singular, int count);

} // namespace ui
