// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/sync_progress.h"

#include <QProgressDialog>

SyncProgress::SyncProgress(QWidget* window) : QObject(window), window(window) {}

SyncProgress::~SyncProgress() {
    delete dialog;
}

void SyncProgress::begin(const QString& label) {
    // A dialog per step: a hidden QProgressDialog shows itself again from its own timer (Qt 6.4).
    delete dialog;
    dialog = new QProgressDialog(window);
    dialog->setObjectName(QStringLiteral("SyncProgress"));
    // Not "Dexmoor": that is the title of the prompts that wait for an answer.
    dialog->setWindowTitle(tr("Dexmoor: sync"));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(0);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    // Cancelling ends the dialog: done from the event loop, not inside its own signal.
    connect(dialog, &QProgressDialog::canceled, this, &SyncProgress::cancelRequested,
            Qt::QueuedConnection);
    dialog->setLabelText(label);
    dialog->setRange(0, 0);
    dialog->show();
}

void SyncProgress::setSteps(int done, int total) {
    if (dialog) {
        dialog->setMaximum(total);
        dialog->setValue(done);
    }
}

void SyncProgress::hide() {
    if (dialog) {
        dialog->hide();
    }
}

void SyncProgress::showAgain() {
    if (dialog) {
        dialog->show();
    }
}

void SyncProgress::end() {
    delete dialog;
}
