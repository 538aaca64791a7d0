// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <initializer_list>

// A window's controls as one table: name, kind, caption and place in twips, the box a label
// names and the frame a control lies in. The window walks its table once; each row creates one
// widget and stores it in the window's member.

namespace ui {

enum class ControlKind { Button, TextBox, Label, ListBox, CheckBox, Frame };

struct ControlDesign {
    const char* name; // objectName, and the name of the window's member
    ControlKind kind;
    // Button, label and check box text, frame title, initial box text: the English source, marked
    // for translation (QT_TRANSLATE_NOOP) in the context the window passes to createControls.
    const char* caption;
    int x, y, width, height;
    // A label's: the control it names, for the eye and for a screen reader (its buddy).
    const char* labels = nullptr;
    // A control inside a frame: the frame's name, from an earlier row. x and y stay the window's.
    const char* frame = nullptr;
};

// Stores the created widget in the window's member of the matching type.
using ControlBinding = std::function<void(QWidget*)>;

template <typename Widget> ControlBinding into(Widget*& member) {
    return [&member](QWidget* control) {
        member = qobject_cast<Widget*>(control);
        if (!member) // a row whose kind does not fit its member: a fault in the table
            qFatal("Control %s is not of its member's type", qPrintable(control->objectName()));
    };
}

struct ControlRow {
    ControlDesign design;
    ControlBinding bind;
};

// Creates the widget of the row's kind as a child of `parent` (or of the row's frame inside it),
// with the row's objectName, geometry and caption, translated in `context`.
QWidget* createControl(const ControlDesign& design, QWidget* parent, const char* context);

// Creates every row's control, in table order (which is also the tab order), binds it, and
// gives each label the control it names. Captions are translated in `context`.
void createControls(std::initializer_list<ControlRow> rows, QWidget* parent, const char* context);

} // namespace ui
