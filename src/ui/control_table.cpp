// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control_table.h"

#include "ui/frame.h"
#include "ui/text_box_accessibility.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace ui {

namespace {

QWidget* newControl(ControlKind kind, const QString& caption, QWidget* parent) {
    switch (kind) {
    case ControlKind::Button: {
        auto* button = new QPushButton(caption, parent);
        // Enter presses the focused button, as it does in a dialog.
        button->setAutoDefault(true);
        return button;
    }
    case ControlKind::TextBox: {
        auto* box = new QLineEdit(caption, parent);
        // Locked boxes are read-only: a screen reader hears them so.
        reportReadOnlyState(box);
        return box;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(caption, parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::ListBox:
        return new QListWidget(parent);
    case ControlKind::CheckBox:
        return new QCheckBox(caption, parent);
    case ControlKind::Frame:
        return new Frame(caption, parent);
    }
    return nullptr;
}

// The control of that name in the window: a name the table does not hold is a fault in it.
QWidget* namedControl(QWidget* window, const char* name, const char* askedBy) {
    auto* control = window->findChild<QWidget*>(QLatin1String(name));
    if (!control)
        qFatal("Control %s names %s, which is not in its table", askedBy, name);
    return control;
}

} // namespace

QWidget* createControl(const ControlDesign& design, QWidget* parent, const char* context) {
    QWidget* container = design.frame ? namedControl(parent, design.frame, design.name) : parent;
    // An empty caption (a box, a list) has nothing to translate.
    const QString caption =
        *design.caption ? QCoreApplication::translate(context, design.caption) : QString();
    QWidget* control = newControl(design.kind, caption, container);
    control->setObjectName(QString::fromLatin1(design.name));
    QRect place = twipsRect(design.x, design.y, design.width, design.height);
    place.moveTopLeft(container->mapFrom(parent, place.topLeft()));
    control->setGeometry(place);
    return control;
}

void createControls(std::initializer_list<ControlRow> rows, QWidget* parent, const char* context) {
    for (const ControlRow& row : rows)
        row.bind(createControl(row.design, parent, context));
    for (const ControlRow& row : rows) {
        if (!row.design.labels)
            continue;
        auto* label = parent->findChild<QLabel*>(QLatin1String(row.design.name));
        if (!label) // only a label names a box
            qFatal("Control %s names a control but is no label", row.design.name);
        label->setBuddy(namedControl(parent, row.design.labels, row.design.name));
    }
}

} // namespace ui
