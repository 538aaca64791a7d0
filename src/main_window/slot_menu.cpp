// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/slot_menu.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

SlotMenus::SlotMenus(const std::array<QPushButton*, book::SlotCount>& buttons,
                     std::function<SlotState(int)> stateOf, QObject* parent)
    : QObject(parent), buttons(buttons), stateOf(std::move(stateOf)) {
    for (int slot = 1; slot <= book::SlotCount; ++slot) {
        QPushButton* button = buttons[slot - 1];
        button->installEventFilter(this);
        // A custom menu comes for the right button, the menu key and Shift+F10 alike.
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QWidget::customContextMenuRequested, this,
                [this, slot](const QPoint& position) { showMenu(slot, position); });
    }
}

bool SlotMenus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool menuKey = key->key() == Qt::Key_Menu ||
                         (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
    for (int slot = 1; menuKey && slot <= book::SlotCount; ++slot) {
        if (watched == buttons[slot - 1]) {
            showMenu(slot, buttons[slot - 1]->rect().center());
            return true;
        }
    }
    return false;
}

void SlotMenus::showMenu(int slot, const QPoint& position) {
    QPushButton* button = buttons[slot - 1];
    QMenu menu(button);
    menu.setObjectName(QStringLiteral("SlotMenu"));
    const SlotState state = stateOf(slot);
    const bool linked = state.linked;
    QAction* link = menu.addAction(tr("&Link to a CardDAV address book..."));
    link->setObjectName(QStringLiteral("Action_Link"));
    QAction* sync = menu.addAction(state.syncWaits ? tr("&Sync now: see what waits for you...")
                                                   : tr("&Sync now"));
    sync->setObjectName(QStringLiteral("Action_Sync"));
    sync->setEnabled(linked);
    QAction* automatic = menu.addAction(tr("Sync &automatically"));
    automatic->setObjectName(QStringLiteral("Action_SyncAutomatically"));
    automatic->setCheckable(true);
    automatic->setChecked(state.automatic);
    automatic->setEnabled(linked);
    //: A menu command: ends the slot's link to its address book.
    QAction* unlink = menu.addAction(tr("&Unlink"));
    unlink->setObjectName(QStringLiteral("Action_Unlink"));
    unlink->setEnabled(linked);
    connect(link, &QAction::triggered, this, [this, slot] { emit linkChosen(slot); });
    connect(sync, &QAction::triggered, this, [this, slot] { emit syncChosen(slot); });
    connect(automatic, &QAction::triggered, this,
            [this, slot](bool on) { emit automaticChosen(slot, on); });
    connect(unlink, &QAction::triggered, this, [this, slot] { emit unlinkChosen(slot); });
    menu.exec(button->mapToGlobal(position));
}
