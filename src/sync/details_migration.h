// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"
#include "sync/sidecar.h"

// A linked slot saved by a version of Dexmoor that kept no details with the slot has them only
// in the sync file's copy of each card as last seen on the server. They move to the records, and
// with them into the companion file at the next save; the sync file keeps the card only as the
// base of the next merge.

namespace cardsync {

// Gives every linked record in use that holds no details (not even a UID, which every linked
// record holds once it was synced by this version) the details of its card as last seen. The
// number of records that took some.
int TakeDetailsFromSidecar(book::ContactTable& table, const Sidecar& sidecar);

// The slot read whole from `contactFile`: when it has no companion file and is linked, its
// records take their details from the sync file as above. Only reads: the window's next save
// writes the companion, and a command that reads (an export) writes nothing.
void TakeDetailsOfSlotWithoutCompanion(book::ContactTable& table, const QString& contactFile);

} // namespace cardsync
