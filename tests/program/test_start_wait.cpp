// SPDX-License-Identifier: GPL-3.0-or-later
// A window started while a command holds the data folder says so at once, with who holds it and
// a way to end instead, and opens as soon as the command lets go.

#include "app/single_instance.h"
#include "app/start_wait.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using app::SingleInstance;

namespace {

QMessageBox* waitingNote() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("WaitingForTheDataFolder"))
            return qobject_cast<QMessageBox*>(widget);
    }
    return nullptr;
}

} // namespace

class TestStartWait : public QObject {
    Q_OBJECT

private slots:
    void windowStartedDuringACommandSaysSoAndWaits_data() {
        QTest::addColumn<bool>("userEnds");
        QTest::newRow("the command ends, and the window opens") << false;
        QTest::newRow("the user ends Dexmoor instead") << true;
    }
    void windowStartedDuringACommandSaysSoAndWaits() {
        QFETCH(bool, userEnds);
        QTemporaryDir folder;
        const QString serverName = folder.filePath(QStringLiteral("server"));
        auto command = std::make_unique<SingleInstance>(folder.path(), serverName);
        QCOMPARE(command->claim(), SingleInstance::Claim::First);
        SingleInstance window(folder.path(), serverName);
        QCOMPARE(window.claim(), SingleInstance::Claim::AlreadyRunning);
        const QString holder = QStringLiteral("A Dexmoor command is changing the contact files.");

        // What the note shows at the first turn of its event loop, then the command ends or the
        // user clicks the note's one button.
        bool shownAtOnce = false;
        QString told;
        int buttons = 0;
        QTimer::singleShot(0, this, [&] {
            QMessageBox* note = waitingNote();
            shownAtOnce = note && note->isVisible();
            if (note) {
                told = note->text();
                buttons = int(note->buttons().size());
            }
            if (note && userEnds)
                note->buttons().value(0)->click();
            else
                command.reset();
        });
        const bool claimed = app::WaitForTheDataFolder(window, holder);
        QVERIFY(shownAtOnce);
        QCOMPARE(told, holder);
        QCOMPARE(buttons, 1);
        QCOMPARE(claimed, !userEnds);
        QCOMPARE(waitingNote() && waitingNote()->isVisible(), false);
        // Whoever holds the folder now: the window once it opened, else still the command.
        QCOMPARE(bool(command), userEnds);
        SingleInstance later(folder.path(), folder.filePath(QStringLiteral("later")));
        QCOMPARE(later.claim(), SingleInstance::Claim::AlreadyRunning);
    }
};

QTEST_MAIN(TestStartWait)
#include "test_start_wait.moc"
