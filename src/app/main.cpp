#include "app/command_line.h"
#include "book/contact_book.h"
#include "book/data_folder.h"
#include "book/password_verifier.h"
#include "main_window/contacts.h"
#include "ui/application_font.h"
#include "ui/qt_window_services.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>

int main(int argc, char* argv[]) {
    if (const std::optional<int> exitCode = app::HandleCommandLine(argc, argv))
        return *exitCode;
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

    // Two copies would each write the files at closing, and the last one would win. The lock is
    // stale only when the run that took it is gone (a crash), never because of its age. When the
    // folder cannot be written, the program runs without the lock; saving then says why it fails.
    QDir().mkpath(dataFolder);
    QLockFile lock(book::LockFilePath(dataFolder));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0) && lock.error() == QLockFile::LockFailedError) {
        services.ShowMessage(QStringLiteral("Dexmoor is already running."));
        return 1;
    }

    book::ContactBook contactBook;
    Contacts window(contactBook, services);
    services.setParentWindow(&window);
    // Startup may ask for the open slot's password: before the window is seen.
    window.Startup();
    window.show();
    return app.exec();
}
