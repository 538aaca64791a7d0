// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/data_folder.h"
#include "main_window/contacts.h"
#include "main_window/dialogs.h"
#include "main_window/slot_sync.h"

#include <QDir>
#include <QFile>
#include <QPointer>

// Linking a slot to an address book: the server and account, the address book chosen among those
// found, the link kept in the slot's sidecar and the password in the secret store; and unlinking.

using namespace cardsync;

void SlotSync::LinkSlot(int slot) {
    if (!openSlot(slot)) {
        return;
    }
    const book::Made<std::optional<Sidecar>> existing = LoadSidecar(sidecarPath());
    LinkForm suggestion;
    // The record of the link and of the last sync is replaced only when the user says so.
    if (!existing && !askToReplaceUnreadableSidecar(existing.result)) {
        return;
    }
    if (existing.value) {
        if (services.AskYesNoCancel(
                tr("%1 is linked to %2. Link it to another address "
                   "book instead?")
                    .arg(book.currentSlotName(), existing.value->link.displayName)) !=
            ui::Answer::Yes) {
            return;
        }
        suggestion.server = existing.value->link.server.toString();
        suggestion.user = existing.value->link.user;
    }
    const std::optional<LinkForm> form = dialogs.AskLink(book.currentSlotName(), suggestion);
    if (!form) {
        return;
    }
    discover(*form);
}

bool SlotSync::askToReplaceUnreadableSidecar(const book::Result& read) {
    QString reason = read.reason;
    if (read.line > 0) {
        //: A reason a file could not be read, and the line of the file it was found at.
        reason = tr("%1 (line %2)").arg(reason, QString::number(read.line));
    }
    return services.AskYesNoCancel(
               tr("%1 has a link to an address book, kept in %2, but that file could "
                  "not be read: %3. Link %1 anew and replace that file?")
                   .arg(book.currentSlotName(), QDir::toNativeSeparators(sidecarPath()), reason)) ==
           ui::Answer::Yes;
}

void SlotSync::discover(const LinkForm& form) {
    const QUrl server = client().serverUrlFromText(form.server);
    if (const book::Result allowed = client().checkTransport(server); !allowed) {
        tellFailure(tr("Could not link %1").arg(book.currentSlotName()), allowed);
        return;
    }
    client().setAccount({server, form.user, form.password});
    begin(tr("Looking for address books..."));
    client().discoverAddressBooks([this, form](const book::Made<QList<AddressBookInfo>>& found) {
        end();
        if (!found) {
            tellFailure(tr("Could not link %1").arg(book.currentSlotName()), found.result);
            emit finished();
            return;
        }
        if (found.value.isEmpty()) {
            services.ShowMessage(tr("The server has no address book for %1. Make one "
                                    "there first, then link again.")
                                     .arg(form.user));
            emit finished();
            return;
        }
        QStringList names;
        for (const AddressBookInfo& addressBook : found.value) {
            names.append(addressBook.displayName);
        }
        const int chosen = dialogs.ChooseAddressBook(names);
        if (chosen >= 0 && chosen < found.value.size()) {
            linkChosen(form, found.value.at(chosen));
        } else {
            emit finished();
        }
    });
}

void SlotSync::linkChosen(const LinkForm& form, const AddressBookInfo& addressBook) {
    Sidecar sidecar;
    sidecar.link = {client().serverUrlFromText(form.server), form.user, addressBook.url,
                    addressBook.displayName};
    // A first run has no data folder yet.
    QDir().mkpath(services.DataFolder());
    const book::Result saved = SaveSidecar(sidecarPath(), sidecar);
    if (!saved) {
        tellFailure(tr("Could not link %1").arg(book.currentSlotName()), saved);
        emit finished();
        return;
    }
    const QString slotName = book.currentSlotName();
    QPointer<SlotSync> alive(this);
    credentials.writePassword(SecretKeyOf(sidecar.link), form.password,
                              [this, alive, slotName, addressBook](const book::Result& stored) {
                                  if (!alive)
                                      return;
                                  QString text = tr("%1 is linked to %2. \"Sync now\" on its "
                                                    "button's menu brings both in step.")
                                                     .arg(slotName, addressBook.displayName);
                                  if (!stored) {
                                      text += tr("\rNo secret store is running on this "
                                                 "desktop, so the password was not kept: "
                                                 "Dexmoor asks for it at each sync.");
                                  }
                                  services.ShowMessage(text);
                                  emit finished();
                              });
}

void SlotSync::UnlinkSlot(int slot) {
    if (!openSlot(slot)) {
        return;
    }
    const book::Made<std::optional<Sidecar>> existing = LoadSidecar(sidecarPath());
    const QString name = existing.value
                             ? existing.value->link.displayName
                             //: Stands for an address book's name where it could not be read.
                             : tr("its address book");
    QString question = tr("Unlink %1 from %2? Its contacts stay here and on the "
                          "server; they are no longer synced.")
                           .arg(book.currentSlotName(), name);
    if (!existing) {
        question += tr("\rIts link is kept in %1, which could not be read (%2); "
                       "unlinking removes that file.")
                        .arg(QDir::toNativeSeparators(sidecarPath()), existing.result.reason);
    }
    if (services.AskYesNoCancel(question) != ui::Answer::Yes) {
        return;
    }
    QFile sidecarFile(sidecarPath());
    if (sidecarFile.exists() && !sidecarFile.remove()) {
        services.ShowMessage(tr("%1 could not be unlinked: %2 could not be removed "
                                "(%3). It stays linked.")
                                 .arg(book.currentSlotName(),
                                      QDir::toNativeSeparators(sidecarPath()),
                                      sidecarFile.errorString()));
        return;
    }
    if (existing.value) {
        credentials.removePassword(SecretKeyOf(existing.value->link), [](const book::Result&) {});
    }
}
