// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/contacts.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

// The keys people expect of a desktop program, besides the buttons' access keys.

namespace {

// A box that takes typing takes Ctrl+Z and its like for its own text.
bool takesTextKeys(const QWidget* widget) {
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget))
        return !text->isReadOnly();
    return false;
}

} // namespace

void Contacts::createShortcuts() {
    auto key = [this](const QKeySequence& sequence, auto handler, QWidget* on = nullptr) {
        auto* shortcut = new QShortcut(sequence, on ? on : this);
        if (on)
            shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, handler);
    };
    // Qt gives a focused text box first claim on the keys it uses (a shortcut override), so
    // these reach the window only where no box wants them.
    key(QKeySequence::Save, [this] { But_Save_Click(); });
    key(QKeySequence::New, [this] { NewContact(); });
    key(QKeySequence::Find, [this] { openSearchForTyping(); });
    key(QKeySequence::Print, [this] { PrintListedContacts(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { CloseMainWindow(); });
    key(QKeySequence(Qt::Key_F1), [this] { But_About_Click(); });
    key(
        QKeySequence(Qt::Key_Delete),
        [this] {
            if (!List_Names->selectedItems().isEmpty())
                But_Delete_Click();
        },
        List_Names);
    // Undo and redo: a box that takes typing keeps them for its own text, read-only or not.
    auto outsideBoxes = [this](void (Contacts::*command)()) {
        return [this, command] {
            if (!takesTextKeys(focusWidget()))
                (this->*command)();
        };
    };
    key(QKeySequence(Qt::CTRL | Qt::Key_Z), outsideBoxes(&Contacts::UndoLastChange));
    key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), outsideBoxes(&Contacts::RedoLastChange));
    key(QKeySequence(Qt::CTRL | Qt::Key_Y), outsideBoxes(&Contacts::RedoLastChange));

    But_New->setToolTip(tr("Empty the boxes for a new contact (Ctrl+N)"));
    But_Update->setToolTip(tr("Store the boxes as a contact (Alt+U)"));
    But_Delete->setToolTip(tr("Delete the contact (Delete in the name list)"));
    But_Search->setToolTip(tr("Search the open slot (Ctrl+F)"));
    But_About->setToolTip(tr("About Dexmoor (F1)"));
    But_Password->setToolTip(tr("Set the slot's password (Alt+P)"));
    But_Import->setToolTip(tr("Import contacts from a file (Alt+I)"));
    But_Save->setToolTip(tr("Save the open slot (Ctrl+S)"));
    But_Exit->setToolTip(tr("Save and exit (Ctrl+Q)"));
}

void Contacts::openSearchForTyping() {
    if (!search || !search->isVisible())
        But_Search_Click();
    if (!search || !search->isVisible())
        return;
    search->raise();
    search->activateWindow();
    search->Text_Search->setFocus();
}
