// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The escapes of vCard text values.

namespace interchange {

// A value split at its unescaped semicolons, each part unescaped: \n and \N give a line break,
// \\ \, \; and \: their character; any other backslash stays as it is. `joined`, when given,
// gets the parts joined again with semicolons.
QStringList SplitVCardComponents(QString escaped, QString* joined = nullptr);

} // namespace interchange
