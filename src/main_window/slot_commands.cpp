// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/data_folder.h"
#include "book/line_codec.h"
#include "book/password_verifier.h"
#include "main_window/auto_sync.h"
#include "main_window/contacts.h"
#include "main_window/slot_sync.h"

#include <QDir>
#include <QLineEdit>

// Slot buttons, renaming a slot, saving and the password.

void Contacts::But_File_Click(int slot) {
    if (sync) // a sync by itself works on the slot open now
        sync->autoSync()->settleBeforeChange();
    // The boxes first, then the slot's file: a change stored now is offered for saving.
    if (!OfferToStoreEdits() || !ConfirmSaveChanges())
        return;
    book.CurrentSlot = static_cast<qint16>(slot);
    book.FileBase = book::SlotFileBase(slot);
    LoadContactFile();
}

void Contacts::CurrentFileName_KeyPress(int characterCode) {
    if (characterCode != ui::EnterCode && characterCode != ui::LineFeedCode)
        return;
    // Upper-casing can lengthen a name ("ß" becomes "SS").
    const QString name = CurrentFileName->text().toUpper().left(book::SlotNameLength);
    // A name the settings file cannot hold would cost every setting at the next close. It holds
    // one name a line, so a pasted line break is refused as well.
    if (name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r'))) {
        services.ShowMessage(tr("The slot was not renamed: a name cannot hold a line break."));
        return;
    }
    const QString unstorable = book::UnstorableCharacters(name);
    if (!unstorable.isEmpty()) {
        services.ShowMessage(tr("The slot was not renamed: a name cannot hold these characters: %1")
                                 .arg(unstorable));
        return;
    }
    book.setCurrentSlotName(name);
    RefreshSlotButtons();
}

void Contacts::But_Save_Click() {
    if (!SaveContactFile())
        return; // the user was told; the changes stay marked as unsaved
    forgetUndoStep();
    //: %1 is the slot's name, %2 its file's name without the extension (".Con" is not translated).
    services.ShowMessage(
        tr("%1 listing saved as %2.Con").arg(book.currentSlotName(), book.FileBase));
    book.Changed = false;
    if (sync)
        sync->autoSync()->saved();
}

void Contacts::But_Password_Click() {
    if (!book.Authorized) {
        services.ShowMessage(tr("You are not authorized to change the\rpassword on this file."));
        return;
    }
    const std::optional<QString> answer = askNewPassword();
    if (!answer)
        return; // cancelled, or two different answers: the password stays as it was
    // The file keeps only a verifier of the password, never the password itself.
    const std::optional<QString> verifier = book::MakePasswordVerifier(*answer);
    if (!verifier) {
        services.ShowMessage(tr("The password could not be set: there was not enough "
                                "memory. The old password stays."));
        return;
    }
    book.Password = *verifier;
    book.Changed = true;
}

std::optional<QString> Contacts::askNewPassword() {
    const QString slot = book.currentSlotName();
    const std::optional<QString> first = services.AskPassword(
        tr("Enter new password for %1\r(or press ENTER for no password)").arg(slot));
    if (!first)
        return std::nullopt;
    // The file keeps only a verifier: a typo in a single answer would lock the slot for good.
    const std::optional<QString> second =
        services.AskPassword(tr("Enter the new password for %1 again").arg(slot));
    if (!second)
        return std::nullopt;
    // Compared as the password check compares them: letter case aside.
    if (first->toUpper() != second->toUpper()) {
        services.ShowMessage(tr("The two passwords differ. The password was not changed."));
        return std::nullopt;
    }
    return first;
}

void Contacts::But_About_Click() {
    //: The About message: %1 is the program's version, %2 the folder of the contact files.
    services.ShowMessage(
        tr("Dexmoor %1\rA small address book of six contact lists."
           "\r\rThe contact files are kept in\r%2")
            .arg(QStringLiteral(DEXMOOR_VERSION), QDir::toNativeSeparators(services.DataFolder())));
}
