#include "book/contact_file.h"
#include "book/data_folder.h"
#include "book/password_verifier.h"
#include "book/settings_file.h"
#include "main_window/contacts.h"
#include "main_window/slot_sync.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

// Startup, opening, saving and closing.

namespace {

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString unreadableFileMessage(const QString& path, const book::Result& read, bool authorized) {
    QString whatIsOpen;
    if (read.line == 0)
        whatIsOpen = QStringLiteral("The slot is open without contacts.");
    else if (authorized)
        whatIsOpen = QStringLiteral("Reading stopped at line %1; the contacts read before it are "
                                    "open.")
                         .arg(read.line);
    else
        whatIsOpen = QStringLiteral("Reading stopped at line %1.").arg(read.line);
    return QStringLiteral("%1 could not be read: %2. %3 Before the file is saved over, it is "
                          "kept as %4.")
        .arg(shownPath(path), read.reason, whatIsOpen,
             QFileInfo(book::DamagedCopyPath(path)).fileName());
}

} // namespace

void Contacts::Startup() {
    LoadSettings();
    LoadContactFile();
    RefreshSlotButtons();
    RefreshNameList();
    ApplyLockState();
}

void Contacts::LoadSettings() {
    const QString path = settingsFilePath();
    // Without a file, and past the line where reading stopped, the record holds the values of a
    // first run: a slot of 0 or an empty FileBase would open no file at all.
    const book::SettingsReadResult read = book::ReadSettings(path);
    damagedSettingsFile = QFileInfo::exists(path) && read.itemsRead < book::SettingsItemCount;

    const book::SettingsRecord& settings = read.record;
    if (read.itemsRead >= 1)
        book.SavedLeft = settings.Left;
    if (read.itemsRead >= 2)
        book.SavedTop = settings.Top;
    moveToTwips(book.SavedLeft.value_or(book::DefaultLeft),
                book.SavedTop.value_or(book::DefaultTop));
    // A position remembered on a screen that is gone (another monitor, a smaller resolution)
    // would open the window where no one can reach its title bar.
    if (!QGuiApplication::screenAt(pos() + QPoint(width() / 2, 10)))
        moveToTwips(book::DefaultLeft, book::DefaultTop);
    book.FileBase = settings.FileBase;
    Check_Locked->setChecked(settings.LockValue == 1);
    for (int slot = 1; slot <= book::SlotCount; ++slot)
        book.setSlotName(slot, settings.SlotNames[slot - 1]);
    book.CurrentSlot = static_cast<qint16>(settings.CurrentSlot);
}

void Contacts::LoadContactFile() {
    setWindowTitle(QStringLiteral("Dexmoor (") + book.currentSlotName() + QStringLiteral(")"));
    // Nothing of the slot that was open before may show through a short or failed read, nor be
    // saved into this slot's file.
    book.table.ClearAll();
    book.Password.clear();
    book.Authorized = true;
    damagedContactFile.clear();

    const QString path = contactFilePath();
    QString damageMessage;
    if (QFileInfo::exists(path)) {
        const book::Result read =
            book::ReadContactFile(path, book.table, [this](const QString& passwordLine) {
                book.Password = passwordLine;
                CheckPassword();
            });
        if (!read.ok) {
            damagedContactFile = path;
            damageMessage = unreadableFileMessage(path, read, book.Authorized);
        }
    }
    RefreshNameList();
    RefreshSlotButtons();
    // Told over the slot as it now stands, not over the one that was open before.
    if (!damageMessage.isEmpty())
        services.ShowMessage(damageMessage);
}

void Contacts::CheckPassword() {
    book.Authorized = true;
    if (book.Password.isEmpty())
        return;
    const QString answer =
        services.AskPassword(QStringLiteral("Enter the password for ") + book.currentSlotName());
    if (!book::PasswordMatches(book.Password, answer)) {
        book.Authorized = false;
        return;
    }
    // An older file holds the password itself; from now on only its verifier is kept, and the
    // next save writes that.
    if (!book::IsPasswordVerifier(book.Password)) {
        if (const std::optional<QString> verifier = book::MakePasswordVerifier(answer))
            book.Password = *verifier;
    }
}

bool Contacts::SaveContactFile() {
    const QString path = contactFilePath();
    book::Result saved = book::Result::success();
    if (!QDir().mkpath(services.DataFolder()))
        saved = book::Result::failure(QStringLiteral("the folder %1 cannot be created")
                                          .arg(shownPath(services.DataFolder())));
    if (saved && damagedContactFile == path) {
        saved = book::KeepDamagedCopy(path);
        if (saved)
            damagedContactFile.clear();
    }
    if (saved)
        saved = book::WriteContactFile(path, book.Password, book.table);
    if (saved)
        return true;
    const QString reason =
        saved.reason.isEmpty() ? QStringLiteral("the file could not be written") : saved.reason;
    services.ShowMessage(QStringLiteral("Could not save %1 to %2: %3. Nothing on disk was changed.")
                             .arg(book.currentSlotName(), shownPath(path), reason));
    return false;
}

bool Contacts::ConfirmSaveChanges() {
    if (!book.Changed)
        return true;
    switch (services.AskYesNoCancel(QStringLiteral("Save changes to ") + book.currentSlotName() +
                                    QStringLiteral("?"))) {
    case ui::Answer::Yes:
        // A save that failed keeps the changes, and the user where they are.
        if (!SaveContactFile())
            return false;
        book.Changed = false;
        return true;
    case ui::Answer::No:
        book.Changed = false;
        return true;
    case ui::Answer::Cancel:
        break;
    }
    return false;
}

void Contacts::SaveSettings() {
    if (!isMinimized()) {
        book.SavedLeft = leftTwips();
        book.SavedTop = topTwips();
    }
    book::SettingsRecord settings;
    settings.Left = book.SavedLeft;
    settings.Top = book.SavedTop;
    settings.FileBase = book.FileBase;
    settings.LockValue = Check_Locked->isChecked() ? 1 : 0;
    for (int slot = 1; slot <= book::SlotCount; ++slot)
        settings.SlotNames[slot - 1] = book.SlotNames(slot);
    settings.CurrentSlot = book.CurrentSlot;

    // The settings are a convenience: a failed write is not worth a message at every close.
    // A damaged settings file that cannot be kept aside is not written over, though.
    const QString path = settingsFilePath();
    if (!QDir().mkpath(services.DataFolder()))
        return;
    if (damagedSettingsFile) {
        if (!book::KeepDamagedCopy(path))
            return;
        damagedSettingsFile = false;
    }
    book::WriteSettings(path, settings);
}

void Contacts::CloseMainWindow() {
    // Nothing of a running sync may be merged into a slot after its window is gone.
    if (sync && !sync->offerToCancel())
        return;
    SaveSettings();
    hideSearchWindow();
    if (!ConfirmSaveChanges())
        return;
    ending = true;
    services.EndProgram();
}

QString Contacts::contactFilePath() const {
    return book::ContactFilePath(services.DataFolder(), book.FileBase);
}

QString Contacts::settingsFilePath() const {
    return book::SettingsFilePath(services.DataFolder());
}
