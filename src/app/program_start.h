// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/single_instance.h"
#include "app/window_slots.h"
#include "book/contact_book.h"
#include "main_window/contacts.h"
#include "main_window/qt_dialogs.h"
#include "sync/server_connection.h"
#include "ui/qt_window_services.h"

#include <QString>
#include <optional>

// What a run does between the application object and the event loop, in its order: the font,
// the data folder, the password library, the one running copy, the main window with the open
// slot read in (its password asked first), sync, and the commands of later starts. The program and
// the start-up benchmark both start through it, so the benchmark times what ships.

namespace app {

class ProgramStart {
public:
    ProgramStart(); // after the QApplication
    ~ProgramStart();

    // The exit code when the run must end here (the user has been told why); nothing when the
    // window is ready to be shown.
    std::optional<int> prepare();
    // Files to open once the window is up (before prepare): with a copy running already, they
    // go to it, and this run ends.
    void openFiles(const QStringList& paths) { filesToOpen = paths; }
    Contacts& window() { return *mainWindow; }
    // Gives up the lock and the local server, as the end of a run does.
    void endRun() { instance.reset(); }

private:
    QString dataFolder;
    QStringList filesToOpen;
    ui::QtWindowServices services;
    std::optional<SingleInstance> instance;
    book::ContactBook contactBook;
    QtDialogs dialogs;
    std::optional<Contacts> mainWindow;
    cardsync::DesktopSecretStore credentials;
    std::optional<WindowSlots> windowSlots;
};

} // namespace app
