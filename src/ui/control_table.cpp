#include "ui/control_table.h"

#include "ui/text_box_accessibility.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QGroupBox>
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
        return new QGroupBox(caption, parent);
    }
    return nullptr;
}

} // namespace

QWidget* createControl(const ControlDesign& design, QWidget* parent) {
    QWidget* control = newControl(design.kind, QString::fromUtf8(design.caption), parent);
    control->setObjectName(QString::fromLatin1(design.name));
    control->setGeometry(twipsRect(design.x, design.y, design.width, design.height));
    return control;
}

void createControls(std::initializer_list<ControlRow> rows, QWidget* parent) {
    for (const ControlRow& row : rows)
        row.bind(createControl(row.design, parent));
}

} // namespace ui
