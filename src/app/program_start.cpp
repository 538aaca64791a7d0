// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_start.h"

#include "app/command_requests.h"
#include "app/start_wait.h"
#include "book/data_folder.h"
#include "ui/application_font.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <csignal>

namespace app {

namespace {

// The name first: Qt's per-application places and the window titles take it.
QString namedDataFolder() {
    QApplication::setApplicationName(QStringLiteral("Dexmoor"));
    return book::ChooseDataFolder();
}

} // namespace

ProgramStart::ProgramStart() : dataFolder(namedDataFolder()), services(dataFolder) {}

ProgramStart::~ProgramStart() = default;

std::optional<int> ProgramStart::prepare() {
    // Under a file-size limit a write past it would end the program (and the unsaved edits)
    // by SIGXFSZ; ignored, the write fails and the save says why.
    std::signal(SIGXFSZ, SIG_IGN);
    // The window's desktop entry, for the icon and name that Wayland and the task bar show.
    QGuiApplication::setDesktopFileName(QStringLiteral(DEXMOOR_APP_ID));
    ui::applyApplicationFont();

    // Two copies would each write the files at closing, and the last one would win.
    QDir().mkpath(dataFolder);
    instance.emplace(dataFolder, ServerName(dataFolder));
    if (instance->claim() == SingleInstance::Claim::AlreadyRunning) {
        const std::optional<InstanceAnswer> answer = filesToOpen.isEmpty()
                                                         ? instance->requestActivation()
                                                         : instance->requestOpening(filesToOpen);
        if (answer && answer->done && !filesToOpen.isEmpty())
            return 0; // the running copy took them
        if (answer && answer->done) {
            services.ShowMessage(
                QCoreApplication::translate("ProgramStart", "Dexmoor is already running."));
            return 1;
        }
        // Refused, or not answered: a command holds the files (one waiting at a terminal
        // for a password answers nothing meanwhile).
        const QString holder =
            answer ? answer->reason
                   : QCoreApplication::translate(
                         "ProgramStart", "Another Dexmoor holds the contact files and does not "
                                         "answer: a command waiting for a password at a terminal, "
                                         "perhaps.");
        if (!WaitForTheDataFolder(*instance, holder))
            return 0; // the user chose to end
    }

    Contacts& window = mainWindow.emplace(contactBook, services, dialogs);
    services.setParentWindow(&window);
    dialogs.setParentWindow(&window);
    // Startup's password prompt comes before the window is seen: then only the prompt comes up.
    auto bringForward = [&window] {
        if (window.isVisible()) {
            window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
            window.raise();
            window.activateWindow();
        }
        if (QWidget* prompt = QApplication::activeModalWidget()) {
            prompt->raise();
            prompt->activateWindow();
        }
    };
    QObject::connect(&*instance, &SingleInstance::activationRequested, &window, bringForward);
    window.enableSync(credentials);
    // Commands of later starts: never a question in the window.
    WindowSlots& served = windowSlots.emplace(window, contactBook, dataFolder);
    instance->setRequestHandler(
        [this, &served, &window, bringForward](const InstanceRequest& request,
                                               const RequestListener::Reply& reply) {
            ServeRequest(request, reply, served, credentials,
                         [&window, bringForward](const QStringList& paths) {
                             bringForward();
                             window.OpenFiles(paths);
                         });
        });
    // Startup may ask for the open slot's password: before the window is seen.
    window.Startup();
    if (!filesToOpen.isEmpty())
        window.OpenFiles(filesToOpen);
    return std::nullopt;
}

} // namespace app
