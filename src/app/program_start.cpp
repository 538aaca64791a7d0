#include "app/program_start.h"

#include "book/data_folder.h"
#include "book/password_verifier.h"
#include "ui/application_font.h"

#include <QApplication>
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

    if (!book::InitPasswordVerifier()) {
        services.ShowMessage(
            QStringLiteral("Dexmoor cannot start: its password library failed to start."));
        return 1;
    }

    // Two copies would each write the files at closing, and the last one would win.
    QDir().mkpath(dataFolder);
    instance.emplace(dataFolder, ServerName(dataFolder));
    if (instance->claim() == SingleInstance::Claim::AlreadyRunning) {
        services.ShowMessage(QStringLiteral("Dexmoor is already running."));
        return 1;
    }

    Contacts& window = mainWindow.emplace(contactBook, services, dialogs);
    services.setParentWindow(&window);
    dialogs.setParentWindow(&window);
    // Startup's password prompt comes before the window is seen: then only the prompt comes up.
    QObject::connect(&*instance, &SingleInstance::activationRequested, &window, [&window] {
        if (window.isVisible()) {
            window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
            window.raise();
            window.activateWindow();
        }
        if (QWidget* prompt = QApplication::activeModalWidget()) {
            prompt->raise();
            prompt->activateWindow();
        }
    });
    window.enableSync(credentials);
    // Startup may ask for the open slot's password: before the window is seen.
    window.Startup();
    return std::nullopt;
}

} // namespace app
