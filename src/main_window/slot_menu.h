// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"

#include <QObject>
#include <array>
#include <functional>

class QPushButton;

// The slot buttons' menu: link a slot to an address book, sync it, let it sync by itself, unlink
// it. Right click, the menu key and Shift+F10 on a slot button open it; the choice is passed on
// as a signal.
class SlotMenus : public QObject {
    Q_OBJECT

public:
    // What a slot's menu offers.
    struct SlotState {
        bool linked = false; // Sync, Sync automatically and Unlink
        bool automatic = false;
        bool syncWaits = false; // a sync waits for the user: Sync shows it
    };
    SlotMenus(const std::array<QPushButton*, book::SlotCount>& buttons,
              std::function<SlotState(int slot)> stateOf, QObject* parent);

signals:
    void linkChosen(int slot);
    void syncChosen(int slot);
    void automaticChosen(int slot, bool on);
    void unlinkChosen(int slot);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMenu(int slot, const QPoint& position);

    std::array<QPushButton*, book::SlotCount> buttons{};
    std::function<SlotState(int)> stateOf;
};
