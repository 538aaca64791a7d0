#pragma once

#include <QWidget>
#include <functional>
#include <initializer_list>

// A window's controls as one table: name, kind, caption and place in twips. The window walks
// its table once; each row creates one child widget and stores it in the window's member.

namespace ui {

enum class ControlKind { Button, TextBox, Label, ListBox, CheckBox, Frame };

struct ControlDesign {
    const char* name; // objectName, and the name of the window's member
    ControlKind kind;
    const char* caption; // button, label and check box text, frame title, initial box text
    int x, y, width, height;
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

// Creates the widget of the row's kind as a child of `parent`, with the row's objectName,
// caption and geometry.
QWidget* createControl(const ControlDesign& design, QWidget* parent);

// Creates every row's control, in table order (which is also the tab order), and binds it.
void createControls(std::initializer_list<ControlRow> rows, QWidget* parent);

} // namespace ui
