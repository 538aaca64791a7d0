// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QAbstractItemView;

// A line painted over an empty list, where a placeholder would stand (Qt 6.4's item views have
// none). It is no item: the list's count and contents stay what they are, and clicks go through.

namespace ui {

class ListNote : public QWidget {
public:
    ListNote(const QString& text, QAbstractItemView* list);

    QString text() const { return noteText; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Follows the list's viewport in size.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString noteText;
};

} // namespace ui
