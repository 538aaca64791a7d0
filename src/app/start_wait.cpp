// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_wait.h"

#include "app/single_instance.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace app {

namespace {

// How often the folder is tried while the note is up.
constexpr int TryEveryMs = 200;

} // namespace

bool WaitForTheDataFolder(SingleInstance& instance, const QString& holder) {
    QMessageBox note(QMessageBox::Information, QCoreApplication::applicationName(), holder,
                     QMessageBox::NoButton);
    note.setObjectName(QStringLiteral("WaitingForTheDataFolder"));
    note.setInformativeText(
        QCoreApplication::translate("StartWait", "Dexmoor opens as soon as it has ended."));
    QPushButton* end = note.addButton(QCoreApplication::translate("StartWait", "End Dexmoor"),
                                      QMessageBox::RejectRole);
    note.setEscapeButton(end);
    bool claimed = false;
    QTimer attempts;
    attempts.setInterval(TryEveryMs);
    QObject::connect(&attempts, &QTimer::timeout, &note, [&instance, &note, &claimed] {
        if (instance.claim() != SingleInstance::Claim::First)
            return;
        claimed = true;
        note.done(QDialog::Accepted);
    });
    attempts.start();
    note.exec();
    return claimed;
}

} // namespace app
