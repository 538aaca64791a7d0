// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"

#include <QObject>
#include <array>
#include <functional>

class QPushButton;

// The slot buttons' menu: link a slot to an address book, sync it, unlink it. Right click, the
// menu key and Shift+F10 on a slot button open it; the choice is passed on as a signal.
class SlotMenus : public QObject {
    Q_OBJECT

public:
    // `isLinked` tells whether a slot has a link, so that its menu offers Sync and Unlink.
    SlotMenus(const std::array<QPushButton*, book::SlotCount>& buttons,
              std::function<bool(int slot)> isLinked, QObject* parent);

signals:
    void linkChosen(int slot);
    void syncChosen(int slot);
    void unlinkChosen(int slot);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMenu(int slot, const QPoint& position);

    std::array<QPushButton*, book::SlotCount> buttons{};
    std::function<bool(int)> isLinked;
};
