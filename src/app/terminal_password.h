// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// A password typed at the terminal the program runs in (its controlling terminal, also when
// the standard input and output are redirected), without echo.

namespace app {

bool HasTerminal();
// Nothing when there is no terminal or its input ended.
std::optional<QString> AskOnTerminal(const QString& prompt);

} // namespace app
