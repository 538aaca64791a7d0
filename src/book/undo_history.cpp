// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/undo_history.h"

namespace book {

void UndoHistory::recordBefore(const ContactBook& book, const QString& change) {
    back.push_back(State{book.table, book.Password, book.Changed, change});
    ahead.clear();
}

bool UndoHistory::step(ContactBook& book, std::vector<State>& from, std::vector<State>& to) {
    if (from.empty())
        return false;
    State target = std::move(from.back());
    from.pop_back();
    to.push_back(State{book.table, book.Password, book.Changed, target.change});
    book.table = std::move(target.table);
    // A password set since that state stays set, and so it stays to be saved.
    book.Changed = target.changed || book.Password != target.password;
    return true;
}

bool UndoHistory::undo(ContactBook& book) {
    return step(book, back, ahead);
}

bool UndoHistory::redo(ContactBook& book) {
    return step(book, ahead, back);
}

void UndoHistory::forget() {
    back.clear();
    ahead.clear();
}

} // namespace book
