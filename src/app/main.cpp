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
#include <QLockFile>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dexmoor"));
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
    cardsync::KeychainCredentials credentials;
    QtSyncPrompts syncPrompts;
    syncPrompts.setParentWindow(&window);
    window.enableSync(credentials, syncPrompts);
    // Startup may ask for the open slot's password: before the window is seen.
    window.Startup();
    window.show();
    return app.exec();
}
