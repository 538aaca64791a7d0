#include "book/data_folder.h"
#include "book/line_codec.h"
#include "book/password_verifier.h"
#include "main_window/contacts.h"

#include <QDir>
#include <QLineEdit>

// Slot buttons, renaming a slot, saving and the password.

void Contacts::But_File_Click(int slot) {
    if (!ConfirmSaveChanges())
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
        services.ShowMessage(
            QStringLiteral("The slot was not renamed: a name cannot hold a line break."));
        return;
    }
    const QString unstorable = book::UnstorableCharacters(name);
    if (!unstorable.isEmpty()) {
        services.ShowMessage(QStringLiteral("The slot was not renamed: a name cannot hold "
                                            "these characters: ") +
                             unstorable);
        return;
    }
    book.setCurrentSlotName(name);
    RefreshSlotButtons();
}

void Contacts::But_Save_Click() {
    if (!SaveContactFile())
        return; // the user was told; the changes stay marked as unsaved
    services.ShowMessage(book.currentSlotName() + QStringLiteral(" listing saved as ") +
                         book.FileBase + QStringLiteral(".Con"));
    book.Changed = false;
}

void Contacts::But_Password_Click() {
    if (!book.Authorized) {
        services.ShowMessage(
            QStringLiteral("You are not authorized to change the\rpassword on this file."));
        return;
    }
    const QString answer =
        services.AskPassword(QStringLiteral("Enter new password for ") + book.currentSlotName() +
                             QStringLiteral("\r(or press ENTER for no password)"));
    // The file keeps only a verifier of the password, never the password itself.
    const std::optional<QString> verifier = book::MakePasswordVerifier(answer);
    if (!verifier) {
        services.ShowMessage(QStringLiteral("The password could not be set: there was not enough "
                                            "memory. The old password stays."));
        return;
    }
    book.Password = *verifier;
    book.Changed = true;
}

void Contacts::But_About_Click() {
    services.ShowMessage(QStringLiteral("Dexmoor " DEXMOOR_VERSION
                                        "\rA small address book of six contact lists."
                                        "\r\rThe contact files are kept in\r") +
                         QDir::toNativeSeparators(services.DataFolder()));
}
