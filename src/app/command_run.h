// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/command.h"

// A command of the command line, run from start to end without a window: read-only commands
// on the saved files, changing ones through the running copy when one runs, else holding the
// data folder's lock. A password is asked on the terminal. Returns the exit code.

namespace app {

int RunCommandLine(commands::CommandRequest request, int argc, char* argv[]);

} // namespace app
