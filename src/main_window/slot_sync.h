#pragma once

#include "book/contact_book.h"
#include "sync/carddav_client.h"
#include "sync/credentials.h"
#include "sync/sidecar.h"
#include "sync/sync_session.h"
#include "ui/window_services.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <array>
#include <memory>

class Contacts;
class QProgressDialog;
class QPushButton;
class SyncPrompts;
struct LinkForm;

// Linking a slot to a CardDAV address book and syncing it, from the slot buttons' context
// menu. A sync works on the slot as stored; afterwards the slot is saved, the sidecar written
// and the name list refreshed. It runs in the background under a window-modal progress
// dialog, so the window keeps drawing while its commands wait.
class SlotSync : public QObject {
    Q_OBJECT

public:
    SlotSync(Contacts& window, book::ContactBook& book, ui::WindowServices& services,
             cardsync::Credentials& credentials, SyncPrompts& prompts);
    ~SlotSync() override;

    // Right click, the menu key or Shift+F10 on a slot button opens its menu.
    void installMenus(const std::array<QPushButton*, book::SlotCount>& buttons);

    void LinkSlot(int slot);
    void SyncSlot(int slot);
    void UnlinkSlot(int slot);

    bool busy() const { return running; }
    // True when no sync runs any more: none did, or the user chose to cancel it.
    bool offerToCancel();

signals:
    // A link or a sync has ended, whichever way.
    void finished();

protected:
    // The menu key and Shift+F10 on a focused slot button open its menu.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMenu(int slot, QPushButton* button, const QPoint& position);
    bool openSlot(int slot);
    QString sidecarPath() const;
    void discover(const LinkForm& form);
    void linkChosen(const LinkForm& form, const cardsync::AddressBookInfo& addressBook);
    void startSync(const cardsync::Sidecar& sidecar, const book::ContactTable& stored,
                   const QString& password);
    void planned(const cardsync::Sidecar& sidecar, const book::ContactTable& stored,
                 const book::Made<cardsync::SyncPlan>& plan);
    void synced(const cardsync::Sidecar& sidecar, const book::Made<cardsync::SyncOutcome>& outcome);
    void begin(const QString& label);
    void end();
    void tellFailure(const QString& doing, const book::Result& result);
    cardsync::CardDavClient& client();

    Contacts& window;
    book::ContactBook& book;
    ui::WindowServices& services;
    cardsync::Credentials& credentials;
    SyncPrompts& prompts;
    // Made at the first link or sync: a network manager costs half a megabyte at start, and
    // most runs never reach a server.
    std::unique_ptr<QNetworkAccessManager> networkAccess;
    std::unique_ptr<cardsync::CardDavClient> carddav;
    std::unique_ptr<cardsync::SyncSession> session;
    QPointer<QProgressDialog> progress;
    std::array<QPushButton*, book::SlotCount> buttons{};
    bool running = false;
    bool cancelled = false;
};
