// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/result.h"

namespace cardsync {

// A made value that carries only the failure of the step that should have made it.
template <typename Value> book::Made<Value> Failed(const book::Result& result) {
    book::Made<Value> made;
    made.result = result;
    return made;
}

} // namespace cardsync
