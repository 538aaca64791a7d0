// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_note.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QMouseEvent>

namespace ui {

WindowNote::WindowNote(QAbstractItemView* list) : QLabel(list->viewport()) {
    setWordWrap(true);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setFrameShape(QFrame::Box);
    setMargin(fontMetrics().averageCharWidth() / 2);
    setCursor(Qt::PointingHandCursor);
    list->viewport()->installEventFilter(this);
    hide();
}

void WindowNote::tell(const QString& text) {
    setText(text);
    setAccessibleName(text);
    place();
    show();
    raise();
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void WindowNote::dismiss() {
    hide();
    setText(QString());
    setAccessibleName(QString());
}

void WindowNote::mousePressEvent(QMouseEvent* event) {
    event->accept();
    dismiss();
    emit clicked();
}

bool WindowNote::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize)
        place();
    return QLabel::eventFilter(watched, event);
}

void WindowNote::place() {
    const QRect area = parentWidget()->rect();
    const int height = qMin(area.height(), heightForWidth(area.width()));
    setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
}

} // namespace ui
