#pragma once

#include <QString>
#include <QStringList>

// A save killed inside its last steps can leave a whole contact file under a temporary name
// beside the real one ("Contact1.CON.aQxRtB"). At start these are tidied away.

namespace book {

struct LeftoverSaves {
    QStringList removed; // older than the contact file, or the same bytes: nothing is lost
    QStringList kept;    // newer: it may hold the last save, so it stays and the user is told
};

// Looks at the temporary names of our own saves in the folder: only a whole 5,501-line contact
// file under such a name is ever removed. Every other file is left alone.
LeftoverSaves TidyLeftoverSaves(const QString& folder);

} // namespace book
