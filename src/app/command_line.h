// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <optional>

namespace app {

// Answers --version and --help, refuses options the program does not know, and makes sure a
// display can be reached, all before any window exists. Returns the exit code when the program
// should end here, nothing when it should go on and start; then filesToOpen holds the files
// named without a command (absolute paths), to go through the import preview.
std::optional<int> HandleCommandLine(int argc, char* argv[], QStringList* filesToOpen = nullptr);

} // namespace app
