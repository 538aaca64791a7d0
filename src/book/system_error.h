// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The system's reasons for a failed file step, in words a user reads without a manual: "the disk
// is full", not "No space left on device" or Qt's "Unknown error".

namespace book {

// The words for an errno value; the system's own text for one without words of ours, and a
// general phrase for 0 (no reason known).
QString SystemErrorText(int error);

// Why a file that is there cannot be opened for reading (a folder of that name, no permission);
// empty when it can be opened.
QString WhyFileCannotBeOpened(const QString& path);

} // namespace book
