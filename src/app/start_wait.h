// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A window started while another run holds the data folder (a command changing the slots): it
// says so at once, in a small window of its own, and opens as soon as the folder is free, unless
// the user chooses to end it instead.

namespace app {

class SingleInstance;

// True once this run holds the folder; false when the user chose to end. `holder` says who holds
// it now.
bool WaitForTheDataFolder(SingleInstance& instance, const QString& holder);

} // namespace app
