// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The floor of a slot switch or a search in a window: what they must change on the screen, drawn
// by plain widgets in a window of their own, placed and sized as the program's are. Beside the
// names listed at once, the button of the slot now open turns bold and the one of the slot left
// turns back, and the box with the open slot's name takes its text: every program that shows which
// slot is open repaints those.

#include "main_window/contacts.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace bench {

class FloorWindow {
public:
    // The places, fonts and texts are those of the program's window.
    explicit FloorWindow(Contacts& program) : list(&window), slotName(&window) {
        window.resize(program.size());
        list.setUniformItemSizes(true); // as the name list is set up
        list.setGeometry(program.List_Names->geometry());
        for (int slot = 0; slot < 2; ++slot) {
            const QPushButton* programButton = program.slotButton(slot + 1);
            buttons[slot] = new QPushButton(programButton->text(), &window);
            buttons[slot]->setGeometry(programButton->geometry());
            buttons[slot]->setFont(programButton->font());
        }
        slotName.setGeometry(program.CurrentFileName->geometry());
        window.show();
        QApplication::processEvents();
    }

    QListWidget& names() { return list; }

    // Slot 1 or 2 opened, its names as they are to be listed.
    void showSlot(int slot, const QStringList& sortedNames, const QString& name) {
        for (int button = 0; button < 2; ++button) {
            QFont font = buttons[button]->font();
            font.setBold(button == slot - 1);
            buttons[button]->setFont(font);
        }
        slotName.setText(name);
        showNames(sortedNames);
    }

    // Only the names listed anew, as a search's result.
    void showNames(const QStringList& sortedNames) {
        list.clear();
        list.addItems(sortedNames);
        QApplication::processEvents();
    }

private:
    QWidget window;
    QListWidget list;
    QPushButton* buttons[2] = {};
    QLineEdit slotName;
};

} // namespace bench
