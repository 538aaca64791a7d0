// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// A save killed inside its last steps can leave a whole contact file under a temporary name:
// the new version beside the file it was to replace ("Contact1.CON.aQxRtB", beside the target
// when the contact file is a symbolic link), or the previous version waiting to become the .BAK
// ("Contact1.BAK.aQxRtB"). At start these are tidied away.

namespace book {

struct LeftoverSaves {
    QStringList removed;  // older than the contact file, or the same version: nothing is lost
    QStringList kept;     // newer: it may hold the last save, so it stays and the user is told
    QStringList backedUp; // a previous version whose save was done: now the .BAK it was to be
};

// Looks at the temporary names of our own saves in the folder, and beside the file each slot's
// contact file leads to when it is a symbolic link: only a whole 5,501-line contact file under
// such a name is ever removed or moved. Every other file is left alone.
LeftoverSaves TidyLeftoverSaves(const QString& folder);

} // namespace book
