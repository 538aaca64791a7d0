// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

class QAbstractItemView;

// A short line along the bottom of a list, telling what happened while the user worked on: no
// box to close, nothing in the way of typing. A click on it is passed on (clicked) and hides it.

namespace ui {

class WindowNote : public QLabel {
    Q_OBJECT

public:
    explicit WindowNote(QAbstractItemView* list);

    // Shows the note with this text; said to a screen reader as well.
    void tell(const QString& text);
    void dismiss();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // Keeps to the bottom of the list's viewport as it changes size.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
};

} // namespace ui
