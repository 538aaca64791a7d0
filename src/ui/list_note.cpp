// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/list_note.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPainter>

namespace ui {

ListNote::ListNote(const QString& text, QAbstractItemView* list)
    : QWidget(list->viewport()), noteText(text) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(list->viewport()->rect());
    list->viewport()->installEventFilter(this);
    hide();
}

void ListNote::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    // Centred, so the rows where names stand stay empty.
    const int margin = fontMetrics().averageCharWidth();
    painter.drawText(rect().adjusted(margin, 0, -margin, 0), Qt::AlignCenter | Qt::TextWordWrap,
                     noteText);
}

bool ListNote::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

} // namespace ui
