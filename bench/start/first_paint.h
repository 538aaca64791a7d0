// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What both programs of the start-up benchmark do at their window's first paint: tell the
// benchmark (a byte on standard output, once the paint is done) and end at once, after
// `beforeEnd`. The end of a run is no part of its start, and the benchmark waits for this
// program's exit before it starts the next.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <functional>
#include <unistd.h>

namespace bench {

class FirstPaint : public QObject {
public:
    explicit FirstPaint(
        QWidget& window, std::function<void()> beforeEnd = [] {})
        : beforeEnd(std::move(beforeEnd)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(
                qApp,
                [this] {
                    const char painted = 'p';
                    (void)!::write(STDOUT_FILENO, &painted, 1);
                    beforeEnd();
                    ::_exit(0);
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> beforeEnd;
};

} // namespace bench
