// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QProgressDialog;
class QWidget;

// The window-modal progress of a link or a sync, with its Cancel: the window keeps drawing
// while its commands wait.
class SyncProgress : public QObject {
    Q_OBJECT

public:
    explicit SyncProgress(QWidget* window);
    ~SyncProgress() override;

    void begin(const QString& label);
    void setSteps(int done, int total);
    // Out of the way while the user answers a dialog, and back afterwards.
    void hide();
    void showAgain();
    void end();

signals:
    // The user pressed Cancel; the dialog stays until end().
    void cancelRequested();

private:
    QWidget* window;
    QPointer<QProgressDialog> dialog;
};
