// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text_box_accessibility.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QVariant>

namespace ui {

namespace {

// Set on the boxes whose interface is the one below.
const char* const ReportsReadOnlyState = "dexmoorReportsReadOnlyState";

// A text box of normal echo as Qt's own interface shows it, but with its state and its text
// changes bound to the box's read-only setting.
class TextBoxInterface : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
public:
    explicit TextBoxInterface(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = box()->isReadOnly();
        state.editable = !state.readOnly;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value)
            replaceText(0, characterCount(), text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    // Reading the text, its cursor and its selection.
    QString text(int startOffset, int endOffset) const override {
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box()->text().size()); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = box()->selectionEnd();
        }
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            box()->deselect();
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

    // Where the characters stand on the screen.
    QRect characterRect(int offset) const override {
        const QLineEdit* edit = box();
        const QString shown = edit->displayText();
        if (offset < 0 || offset >= shown.size())
            return {};
        // The cursor is the one place in the text that QLineEdit tells; a character stands as
        // far from it as the text between them is wide.
        const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics metrics(edit->font());
        const int x = cursor.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                      metrics.horizontalAdvance(shown.left(edit->cursorPosition()));
        const QRect place(x, cursor.top(), metrics.horizontalAdvance(shown.mid(offset, 1)),
                          metrics.height());
        return QRect(edit->mapToGlobal(place.topLeft()), place.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        box()->setCursorPosition(endIndex);
        box()->setCursorPosition(startIndex);
    }

    // Changing the text: as typing would, and never in a read-only box.
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        QLineEdit* edit = box();
        if (edit->isReadOnly())
            return;
        edit->setSelection(startOffset, endOffset - startOffset);
        edit->insert(text);
    }

private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* textBoxInterface(const QString&, QObject* object) {
    auto* box = qobject_cast<QLineEdit*>(object);
    if (!box || !box->property(ReportsReadOnlyState).toBool())
        return nullptr;
    return new TextBoxInterface(box);
}

} // namespace

void reportReadOnlyState(QLineEdit* box) {
    QAccessible::installFactory(textBoxInterface); // once: Qt keeps each factory once
    box->setProperty(ReportsReadOnlyState, true);
    // Qt may have made the box its usual interface while the box was built; it makes ours next.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(box);
    if (made && !dynamic_cast<TextBoxInterface*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace ui
