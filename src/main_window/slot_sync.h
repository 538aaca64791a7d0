// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"
#include "sync/carddav_client.h"
#include "sync/credentials.h"
#include "sync/server_connection.h"
#include "sync/sidecar.h"
#include "sync/sync_session.h"
#include "ui/window_services.h"

#include <QObject>
#include <array>
#include <memory>
#include <optional>

class AutoSync;
class Contacts;
class Dialogs;
class QPushButton;
class SlotMenus;
class SyncProgress;
struct LinkForm;

// Linking a slot to a CardDAV address book (slot_link.cpp) and syncing it (slot_sync.cpp), as
// the slot buttons' menu (slot_menu) asks. A sync works on the slot as stored; afterwards the
// slot is saved, the sidecar written and the name list refreshed. It runs in the background
// under a window-modal progress dialog (sync_progress), so the window keeps drawing while its
// commands wait.
class SlotSync : public QObject {
    Q_OBJECT

public:
    SlotSync(Contacts& window, book::ContactBook& book, ui::WindowServices& services,
             cardsync::Credentials& credentials, Dialogs& dialogs);
    ~SlotSync() override;

    // Right click, the menu key or Shift+F10 on a slot button opens its menu.
    void installMenus(const std::array<QPushButton*, book::SlotCount>& buttons);

    void LinkSlot(int slot);
    void SyncSlot(int slot);
    void UnlinkSlot(int slot);

    // A link or a sync runs, in the foreground or by itself.
    bool busy() const;
    // A command of a later start syncs the slot through this window: meanwhile the window links,
    // syncs and unlinks it not, and a sync by itself waits.
    void setSyncedByCommand(int slot, bool synced) { byCommand[slot - 1] = synced; }
    bool syncedByCommand(int slot) const { return byCommand[slot - 1]; }
    // True, and the user told, while a command syncs the slot: its end writes the slot's sync
    // record as the command read it.
    bool refusedWhileCommandSyncs(int slot);
    // True when no sync runs any more: none did, or the user chose to cancel it. A sync run by
    // itself is cancelled without asking.
    bool offerToCancel();
    // Syncing by itself (auto_sync), made with the menus.
    AutoSync* autoSync() const { return automatic.get(); }

signals:
    // A link or a sync has ended, whichever way.
    void finished();

private:
    friend class AutoSync; // its runs use the pieces below

    // Shared by linking and syncing (slot_sync.cpp).
    bool openSlot(int slot);
    QString sidecarPath() const;
    QString sidecarPathOf(int slot) const;
    QString contactFilePath() const;
    bool isLinked(int slot) const;
    void begin(const QString& label);
    void end();
    void cancel();
    // "Could not sync WORK: the reason.\rNothing here was changed.", from the whole opening
    // phrase (`couldNot`) and the result's reason.
    void tellFailure(const QString& couldNot, const book::Result& result);
    QString failureText(const QString& couldNot, const book::Result& result) const;
    cardsync::ServerConnection& client();
    // A session over the slot as stored, with the link's account on the client.
    std::unique_ptr<cardsync::SyncSession> newSession(const cardsync::Sidecar& sidecar,
                                                      const book::ContactTable& stored,
                                                      const QString& password);
    // Saves what a sync came to: the slot, unless its records stayed as they were, then the
    // sidecar. The summary to tell; nothing when the slot could not be saved (the user was told,
    // the synced contacts stay unsaved, the sidecar as it was).
    std::optional<QString> keepOutcome(const cardsync::Sidecar& sidecar,
                                       const cardsync::SyncOutcome& outcome, bool tableChanged);

    // Linking (slot_link.cpp).
    // True when the user lets a link replace a sidecar that could not be read.
    bool askToReplaceUnreadableSidecar(const book::Result& read);
    void discover(const LinkForm& form);
    void linkChosen(const LinkForm& form, const cardsync::AddressBookInfo& addressBook);

    // The run of a sync (slot_sync.cpp).
    void startSync(const cardsync::Sidecar& sidecar, const book::ContactTable& stored,
                   const QString& password);
    void planned(const cardsync::Sidecar& sidecar, const book::ContactTable& stored,
                 const book::Made<cardsync::SyncPlan>& plan);
    void synced(const cardsync::Sidecar& sidecar, const book::Made<cardsync::SyncOutcome>& outcome);

    Contacts& window;
    book::ContactBook& book;
    ui::WindowServices& services;
    cardsync::Credentials& credentials;
    Dialogs& dialogs;
    // Made at the first link or sync: a network manager costs half a megabyte at start, and
    // most runs never reach a server.
    std::unique_ptr<cardsync::ServerConnection> carddav;
    std::unique_ptr<cardsync::SyncSession> session;
    SyncProgress* progress;
    SlotMenus* menus = nullptr;
    bool running = false;
    bool cancelled = false;
    bool background = false; // a run by itself: no question is asked
    std::array<bool, book::SlotCount> byCommand{};
    std::unique_ptr<AutoSync> automatic; // first to go: its session uses the client
};

// The secret store's key of a link's server password.
QString SecretKeyOf(const cardsync::SyncLink& link);
