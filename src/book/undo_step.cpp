// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/undo_step.h"

namespace book {

void UndoStep::recordBefore(const ContactBook& book) {
    before = State{book.table, book.Password, book.Changed};
}

bool UndoStep::undo(ContactBook& book) {
    if (!before)
        return false;
    book.table = before->table;
    // A password set since the step stays set, and so it stays to be saved.
    book.Changed = before->changed || book.Password != before->password;
    before.reset();
    return true;
}

} // namespace book
