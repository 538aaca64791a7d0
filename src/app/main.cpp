#include "app/command_line.h"
#include "app/single_instance.h"
#include "book/contact_book.h"
#include "book/data_folder.h"
#include "book/password_verifier.h"
#include "main_window/contacts.h"
#include "main_window/qt_sync_prompts.h"
#include "sync/keychain_credentials.h"
#include "ui/application_font.h"
#include "ui/qt_window_services.h"

#include <QApplication>
#include <QDir>
#include <csignal>

int main(int argc, char* argv[]) {
    if (const std::optional<int> exitCode = app::HandleCommandLine(argc, argv))
        return *exitCode;
    // Under a file-size limit a write past it would end the program (and the unsaved edits)
    // by SIGXFSZ; ignored, the write fails and the save says why.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dexmoor"));
    // The window's desktop entry, for the icon and name that Wayland and the task bar show.
    QGuiApplication::setDesktopFileName(QStringLiteral(DEXMOOR_APP_ID));
    ui::applyApplicationFont();

    const QString dataFolder = book::ChooseDataFolder();
    ui::QtWindowServices services(dataFolder);
    if (!book::InitPasswordVerifier()) {
        services.ShowMessage(
            QStringLiteral("Dexmoor cannot start: its password library failed to start."));
        return 1;
    }

    // Two copies would each write the files at closing, and the last one would win.
    QDir().mkpath(dataFolder);
    app::SingleInstance instance(dataFolder, app::ServerName(dataFolder));
    if (instance.claim() == app::SingleInstance::Claim::AlreadyRunning) {
        services.ShowMessage(QStringLiteral("Dexmoor is already running."));
        return 1;
    }

    book::ContactBook contactBook;
    Contacts window(contactBook, services);
    services.setParentWindow(&window);
    // Startup's password prompt comes before the window is seen: then only the prompt comes up.
    QObject::connect(&instance, &app::SingleInstance::activationRequested, &window, [&window] {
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
    cardsync::KeychainCredentials credentials;
    QtSyncPrompts syncPrompts;
    syncPrompts.setParentWindow(&window);
    window.enableSync(credentials, syncPrompts);
    // Startup may ask for the open slot's password: before the window is seen.
    window.Startup();
    window.show();
    return app.exec();
}
