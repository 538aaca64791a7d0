// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/contact_file.h"
#include "book/data_folder.h"
#include "book/leftover_saves.h"
#include "book/password_line.h"
#include "book/password_verifier.h"
#include "book/safe_write.h"
#include "book/settings_file.h"
#include "book/system_error.h"
#include "interchange/slot_companion.h"
#include "main_window/auto_sync.h"
#include "main_window/contacts.h"
#include "main_window/slot_sync.h"
#include "sync/details_migration.h"
#include "ui/counted_text.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

// Startup, opening, saving and closing.

namespace {

QString unreadableFileMessage(const QString& path, const book::Result& read, bool authorized) {
    QString whatIsOpen;
    if (read.line == 0)
        whatIsOpen =
            QCoreApplication::translate("FileProcedures", "The slot is open without contacts.");
    else if (authorized)
        whatIsOpen =
            QCoreApplication::translate(
                "FileProcedures", "Reading stopped at line %1; the contacts read before it are "
                                  "open.")
                .arg(read.line);
    else
        whatIsOpen = QCoreApplication::translate("FileProcedures", "Reading stopped at line %1.")
                         .arg(read.line);
    return QCoreApplication::translate(
               "FileProcedures",
               "%1 could not be read: %2. %3 Before the file is saved over, it is "
               "kept as %4.")
        .arg(QDir::toNativeSeparators(path), read.reason, whatIsOpen,
             QFileInfo(book::DamagedCopyPath(path)).fileName());
}

QString unopenableFileMessage(const QString& path, const QString& why) {
    return QCoreApplication::translate(
               "FileProcedures",
               "%1 cannot be opened: %2. The slot is open without contacts, and it "
               "cannot be saved until the file can be opened.")
        .arg(QDir::toNativeSeparators(path), why);
}

// A file, or a symbolic link even when it leads nowhere: the slot's file is there to be opened.
bool isThere(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Why a file that is there cannot be opened; empty when it can.
QString whyUnopenable(const QString& path) {
    const QString missing = book::MissingLinkTarget(path);
    if (!missing.isEmpty())
        return QCoreApplication::translate("FileProcedures",
                                           "it is a symbolic link to %1, which does not exist")
            .arg(QDir::toNativeSeparators(missing));
    return book::WhyFileCannotBeOpened(path);
}

QString leftoverSavesMessage(const QStringList& kept) {
    QStringList shown;
    for (const QString& path : kept)
        shown.append(QDir::toNativeSeparators(path));
    return QCoreApplication::translate(
               "FileProcedures",
               "A save that was cut short left %1. It is newer than the contact file "
               "and may hold the last changes, so it is kept there.")
        .arg(shown.join(QStringLiteral(", ")));
}

} // namespace

void Contacts::Startup() {
    LoadSettings();
    TidyLeftoverSaves();
    LoadContactFile(); // lists the names, shows the slot buttons and locks the boxes
}

namespace {

QString contactFileName(const QString& fileBase) {
    return QFileInfo(book::ContactFilePath({}, fileBase)).fileName();
}

// The file and the slot Contacts.INI names as open, which do not belong together, and the slot
// that opens instead.
QString disagreementSentence(const book::SlotDisagreement& apart, const book::ContactBook& book) {
    const QString named =
        book::IsSafeFileBase(apart.fileBase)
            ? contactFileName(apart.fileBase)
            : QCoreApplication::translate("FileProcedures", "a file name that cannot be used");
    const QString opened = contactFileName(book.FileBase);
    if (!apart.slot)
        return QCoreApplication::translate("FileProcedures",
                                           "They name %1 as the open file but not its slot, so %2 "
                                           "is open instead, with its own file %3.")
            .arg(named, book.currentSlotName(), opened);
    return QCoreApplication::translate("FileProcedures",
                                       "The open file they name, %1, is not the file of %2, the "
                                       "slot they name as open, so %3 is open instead, with its "
                                       "own file %4.")
        .arg(named, book.slotDisplayName(*apart.slot), book.currentSlotName(), opened);
}

// What became of a Contacts.INI that was not read through, or whose open slot and file
// disagree: one message for both.
QString unreadSettingsMessage(const QString& path, const book::SettingsReadResult& read,
                              const book::ContactBook& book) {
    const QString shownPath = QDir::toNativeSeparators(path);
    QStringList sentences;
    if (read.stopped.ok) {
        sentences.append(QCoreApplication::translate(
                             "FileProcedures", "The settings in %1 do not agree on the open slot.")
                             .arg(shownPath));
    } else {
        sentences.append(QCoreApplication::translate("FileProcedures",
                                                     "The settings in %1 could not be read: %2.")
                             .arg(shownPath, read.stopped.reason));
        // Line 0: the file could not be opened at all; line 1: nothing in it could be used.
        sentences.append(
            read.stopped.line <= 1
                ? QCoreApplication::translate("FileProcedures", "None of them is used.")
                : QCoreApplication::translate("FileProcedures",
                                              "What comes before line %1 is used.")
                      .arg(read.stopped.line));
    }
    if (read.disagreement)
        sentences.append(disagreementSentence(*read.disagreement, book));
    if (!read.stopped.ok && read.stopped.line > 0)
        sentences.append(
            QCoreApplication::translate(
                "FileProcedures", "Before the settings are written again, the file is kept as %1.")
                .arg(QFileInfo(book::DamagedCopyPath(path)).fileName()));
    return sentences.join(QLatin1Char(' '));
}

// What became of a companion file that could not be read, or of cards it had for records that
// changed outside Dexmoor; empty when nothing needs saying.
QString companionReadingMessage(const QString& contactFile,
                                const interchange::CompanionReading& reading) {
    QStringList sentences;
    const QString companion = QDir::toNativeSeparators(book::CompanionFilePath(contactFile));
    if (!reading.damaged) {
        sentences.append(
            QCoreApplication::translate("FileProcedures",
                                        "%1 could not be read: %2. The contacts open with what "
                                        "%3 holds, without their further numbers, addresses "
                                        "and other details.")
                .arg(companion, reading.damaged.reason, QDir::toNativeSeparators(contactFile)));
        sentences.append(
            reading.copiedAside
                ? QCoreApplication::translate("FileProcedures",
                                              "The file is kept as %1 before anything is saved.")
                      .arg(QFileInfo(book::DamagedCopyPath(book::CompanionFilePath(contactFile)))
                               .fileName())
                : reading.copiedAside.reason + QLatin1Char('.'));
    }
    if (reading.setAsideCount > 0) {
        const QString file = QDir::toNativeSeparators(contactFile);
        const QString what =
            ui::countedText("FileProcedures",
                            QT_TRANSLATE_N_NOOP("FileProcedures",
                                                "%n contacts in %1 changed outside Dexmoor: they "
                                                "show what the file holds now."),
                            "%n contact in %1 changed outside Dexmoor: it shows what the file "
                            "holds now.",
                            reading.setAsideCount)
                .arg(file);
        sentences.append(what);
        sentences.append(
            reading.setAsideFailed
                ? QCoreApplication::translate("FileProcedures",
                                              "What Dexmoor kept for them beyond that is in %1.")
                      .arg(QDir::toNativeSeparators(reading.setAsidePath))
                : QCoreApplication::translate("FileProcedures",
                                              "What Dexmoor kept for them beyond that stays in %1 "
                                              "until the next save (%2).")
                      .arg(companion, reading.setAsideFailed.reason));
    }
    return sentences.join(QLatin1Char(' '));
}

QString unwrittenSettingsMessage(const QString& path, const QString& reason) {
    return QCoreApplication::translate(
               "FileProcedures",
               "The settings in %1 could not be written: %2. The window's place, the open slot, "
               "the lock box and the slot names of this run are not kept for the next start.")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

void Contacts::LoadSettings() {
    const QString path = settingsFilePath();
    // Without a file, and past the line where reading stopped, the record holds the values of a
    // first run: a slot of 0 or an empty FileBase would open no file at all.
    const book::SettingsReadResult read = book::ReadSettings(path);
    damagedSettingsFile = !read.stopped;
    // Only a first run moves the window and unticks the lock box without a line that says so;
    // a short file leaves both as they stand (the design position, ticked).
    const bool firstRun = !read.opened;

    const book::SettingsRecord& settings = read.record;
    if (read.itemsRead >= 1)
        book.SavedLeft = settings.Left;
    if (read.itemsRead >= 2)
        book.SavedTop = settings.Top;
    const double left =
        firstRun || read.itemsRead >= 1 ? book.SavedLeft.value_or(book::DefaultLeft) : leftTwips();
    const double top =
        firstRun || read.itemsRead >= 2 ? book.SavedTop.value_or(book::DefaultTop) : topTwips();
    moveToTwips(left, top);
    loadWindowSize();
    keepOnScreen();
    book.FileBase = settings.FileBase;
    if (firstRun || read.itemsRead >= 4)
        Check_Locked->setChecked(settings.LockValue == 1);
    for (int slot = 1; slot <= book::SlotCount; ++slot)
        book.setSlotName(slot, settings.SlotNames[slot - 1]);
    book.CurrentSlot = static_cast<qint16>(settings.CurrentSlot);
    if (!read.stopped || read.disagreement)
        services.ShowMessage(unreadSettingsMessage(path, read, book));
}

void Contacts::LoadContactFile() {
    //: The main window's title: the program and the open slot.
    setWindowTitle(tr("Dexmoor (%1)").arg(book.currentSlotName()));
    // Nothing of the slot that was open before may show through a short or failed read, nor be
    // saved into this slot's file.
    book.table.ClearAll();
    forgetUndoStep(); // a step back would put the table before this reading over it
    detailsWanted = false;
    book.Password.clear();
    book.Authorized = true;
    damagedContactFile.clear();
    damagedCopyKept = false;

    const QString path = contactFilePath();
    QString damageMessage;
    QString saveFailure;
    QString companionMessage;
    if (isThere(path)) {
        bool plainPasswordReplaced = false;
        QByteArray fileBytes;
        const book::Result read = book::ReadContactFile(
            path, book.table,
            [this, &plainPasswordReplaced](const QString& passwordLine) {
                book.Password = passwordLine;
                CheckPassword();
                plainPasswordReplaced =
                    book.Password != passwordLine && book::IsPasswordVerifier(book.Password);
            },
            &fileBytes);
        if (read.ok || read.line > 0)
            companionMessage = companionReadingMessage(
                path, interchange::ReadSlotCompanion(path, fileBytes, book.table,
                                                     !book.Password.isEmpty()));
        // A linked slot last saved by a version that kept no companion has its contacts'
        // details only in the sync file's copies of their cards: they show from now on, and the
        // next save keeps them in the companion.
        if (read.ok)
            cardsync::TakeDetailsOfSlotWithoutCompanion(book.table, path);
        if (read.line == 0 && !read.ok) {
            const QString why = whyUnopenable(path);
            damageMessage = unopenableFileMessage(path, why.isEmpty() ? read.reason : why);
        } else if (!read.ok) {
            damagedContactFile = path;
            damageMessage = unreadableFileMessage(path, read, book.Authorized);
        }
        // An older file's plain password leaves the disk at once, not at the next save.
        if (plainPasswordReplaced) {
            const book::Result stored = book::StorePasswordVerifier(path, book.Password);
            if (!stored)
                saveFailure = failedSaveMessage(path, stored.reason);
        }
    }
    RefreshNameList();
    RefreshSlotButtons();
    ApplyLockState(); // the password decides whether the record boxes take typing
    // Told over the slot as it now stands, not over the one that was open before.
    if (!damageMessage.isEmpty())
        services.ShowMessage(damageMessage);
    if (!companionMessage.isEmpty())
        services.ShowMessage(companionMessage);
    if (!saveFailure.isEmpty())
        services.ShowMessage(saveFailure);
    if (sync)
        sync->autoSync()->slotOpened();
}

void Contacts::CheckPassword() {
    book.Authorized = true;
    if (book.Password.isEmpty())
        return;
    // A cancelled prompt is a wrong answer.
    const std::optional<QString> answer =
        services.AskPassword(tr("Enter the password for %1").arg(book.currentSlotName()));
    if (!answer || !book::PasswordMatches(book.Password, *answer)) {
        book.Authorized = false;
        return;
    }
    // An older file holds the password itself; from now on only its verifier is kept, and the
    // next save writes that.
    if (!book::IsPasswordVerifier(book.Password)) {
        if (const std::optional<QString> verifier = book::MakePasswordVerifier(*answer))
            book.Password = *verifier;
    }
}

bool Contacts::SaveContactFile() {
    const QString path = contactFilePath();
    book::Result saved = book::Result::success();
    if (!QDir().mkpath(services.DataFolder()))
        saved = book::Result::failure(tr("the folder %1 cannot be created")
                                          .arg(QDir::toNativeSeparators(services.DataFolder())));
    // A file that is there but cannot be read would be lost under the new one.
    if (saved && isThere(path) && !book::FileExists(path))
        saved = book::Result::failure(
            tr("the file is there but cannot be opened (%1), so it is not written over")
                .arg(whyUnopenable(path)));
    const bool damaged = damagedContactFile == path;
    if (saved && damaged && !damagedCopyKept) {
        saved = book::KeepDamagedContactFile(path);
        damagedCopyKept = saved.ok;
    }
    // The damaged copy holds what the damaged file held; the .BAK keeps the last good version.
    if (saved)
        saved = interchange::WriteSlotFiles(path, book.Password, book.table,
                                            damaged ? book::PreviousVersion::NotKept
                                                    : book::PreviousVersion::KeptAsBackup);
    if (saved) {
        damagedContactFile.clear();
        damagedCopyKept = false;
        return true;
    }
    services.ShowMessage(failedSaveMessage(path, saved.reason));
    return false;
}

QString Contacts::failedSaveMessage(const QString& path, const QString& reason) const {
    return tr("Could not save %1 to %2: %3. Nothing on disk was changed.")
        .arg(book.currentSlotName(), QDir::toNativeSeparators(path),
             reason.isEmpty() ? tr("the file could not be written") : reason);
}

void Contacts::TidyLeftoverSaves() {
    const book::LeftoverSaves leftovers = book::TidyLeftoverSaves(services.DataFolder());
    if (!leftovers.kept.isEmpty())
        services.ShowMessage(leftoverSavesMessage(leftovers.kept));
}

bool Contacts::ConfirmSaveChanges() {
    if (!book.Changed)
        return true;
    switch (services.AskYesNoCancel(tr("Save changes to %1?").arg(book.currentSlotName()))) {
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
    saveWindowSize();
    // A maximized window stands where the screen puts it, not where it is to come back.
    if (!isMinimized() && !isMaximized()) {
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

    // A damaged settings file that cannot be kept aside is not written over.
    const QString path = settingsFilePath();
    book::Result written = book::Result::success();
    if (!QDir().mkpath(services.DataFolder()))
        written = book::Result::failure(tr("the folder %1 cannot be created")
                                            .arg(QDir::toNativeSeparators(services.DataFolder())));
    if (written && damagedSettingsFile) {
        written = book::KeepDamagedCopy(path);
        damagedSettingsFile = !written;
    }
    if (written)
        written = book::WriteSettings(path, settings);
    // Told once: the settings are written at every attempt to close.
    if (!written && !settingsWriteFailureTold) {
        settingsWriteFailureTold = true;
        services.ShowMessage(unwrittenSettingsMessage(path, written.reason));
    }
}

void Contacts::CloseMainWindow() {
    // The settings first, at every attempt to close, before anything is asked.
    SaveSettings();
    // Nothing of a running sync may be merged into a slot after its window is gone.
    if (sync && !sync->offerToCancel())
        return;
    hideSearchWindow();
    if (!OfferToStoreEdits() || !ConfirmSaveChanges())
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
