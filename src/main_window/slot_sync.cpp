#include "main_window/slot_sync.h"

#include "book/contact_file.h"
#include "book/data_folder.h"
#include "main_window/contacts.h"
#include "main_window/sync_prompts.h"
#include "main_window/sync_wording.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>

using namespace cardsync;

namespace {

QString secretKey(const SyncLink& link) {
    return CredentialKey(link.user, link.server.toString());
}

QString reasonOf(const book::Result& result) {
    return result.reason.isEmpty() ? QStringLiteral("something went wrong") : result.reason;
}

} // namespace

SlotSync::SlotSync(Contacts& window, book::ContactBook& book, ui::WindowServices& services,
                   Credentials& credentials, SyncPrompts& prompts)
    : QObject(&window), window(window), book(book), services(services), credentials(credentials),
      prompts(prompts) {}

CardDavClient& SlotSync::client() {
    if (carddav) {
        return *carddav;
    }
    networkAccess = std::make_unique<QNetworkAccessManager>();
    carddav = std::make_unique<CardDavClient>(*networkAccess);
    carddav->transport().setConfirmRedirect([this](const QUrl& from, const QUrl& to) {
        return this->services.AskYesNoCancel(
                   QStringLiteral("The server %1 sends Dexmoor on to another server, %2. Follow it "
                                  "there, with your user name and password?")
                       .arg(from.host(), to.toDisplayString(QUrl::RemoveUserInfo))) ==
               ui::Answer::Yes;
    });
    return *carddav;
}

SlotSync::~SlotSync() {
    session.reset();
}

void SlotSync::installMenus(const std::array<QPushButton*, book::SlotCount>& slotButtons) {
    buttons = slotButtons;
    for (int slot = 1; slot <= book::SlotCount; ++slot) {
        QPushButton* button = buttons[slot - 1];
        button->installEventFilter(this);
        // A custom menu comes for the right button, the menu key and Shift+F10 alike.
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QWidget::customContextMenuRequested, this,
                [this, slot, button](const QPoint& position) { showMenu(slot, button, position); });
    }
}

bool SlotSync::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool menuKey = key->key() == Qt::Key_Menu ||
                         (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
    for (int slot = 1; menuKey && slot <= book::SlotCount; ++slot) {
        if (watched == buttons[slot - 1]) {
            showMenu(slot, buttons[slot - 1], buttons[slot - 1]->rect().center());
            return true;
        }
    }
    return false;
}

void SlotSync::showMenu(int slot, QPushButton* button, const QPoint& position) {
    QMenu menu(button);
    menu.setObjectName(QStringLiteral("SlotMenu"));
    const QString fileBase = slot == book.CurrentSlot ? book.FileBase : book::SlotFileBase(slot);
    const bool linked = QFileInfo::exists(
        book::SyncFilePath(book::ContactFilePath(services.DataFolder(), fileBase)));
    QAction* link = menu.addAction(QStringLiteral("&Link to a CardDAV address book..."));
    link->setObjectName(QStringLiteral("Action_Link"));
    QAction* sync = menu.addAction(QStringLiteral("&Sync now"));
    sync->setObjectName(QStringLiteral("Action_Sync"));
    sync->setEnabled(linked);
    QAction* unlink = menu.addAction(QStringLiteral("&Unlink"));
    unlink->setObjectName(QStringLiteral("Action_Unlink"));
    unlink->setEnabled(linked);
    connect(link, &QAction::triggered, this, [this, slot] { LinkSlot(slot); });
    connect(sync, &QAction::triggered, this, [this, slot] { SyncSlot(slot); });
    connect(unlink, &QAction::triggered, this, [this, slot] { UnlinkSlot(slot); });
    menu.exec(button->mapToGlobal(position));
}

QString SlotSync::sidecarPath() const {
    return book::SyncFilePath(book::ContactFilePath(services.DataFolder(), book.FileBase));
}

// The commands act on the open slot: a menu of another slot's button opens that slot first,
// as its click does (asking to save the one open now).
bool SlotSync::openSlot(int slot) {
    if (running) {
        services.ShowMessage(QStringLiteral("A sync is running. Wait for it to end first."));
        return false;
    }
    if (slot != book.CurrentSlot) {
        window.But_File_Click(slot);
        if (slot != book.CurrentSlot) {
            return false;
        }
    }
    if (!book.Authorized) {
        services.ShowMessage(
            QStringLiteral("%1 is locked by its password. Open it with its password "
                           "first; then it can be linked and synced.")
                .arg(book.currentSlotName()));
        return false;
    }
    return true;
}

void SlotSync::LinkSlot(int slot) {
    if (!openSlot(slot)) {
        return;
    }
    const book::Made<std::optional<Sidecar>> existing = LoadSidecar(sidecarPath());
    LinkForm suggestion;
    if (existing.value) {
        if (services.AskYesNoCancel(
                QStringLiteral("%1 is linked to %2. Link it to another address "
                               "book instead?")
                    .arg(book.currentSlotName(), existing.value->link.displayName)) !=
            ui::Answer::Yes) {
            return;
        }
        suggestion.server = existing.value->link.server.toString();
        suggestion.user = existing.value->link.user;
    }
    const std::optional<LinkForm> form = prompts.AskLink(book.currentSlotName(), suggestion);
    if (!form) {
        return;
    }
    discover(*form);
}

void SlotSync::discover(const LinkForm& form) {
    const QUrl server = ServerUrlFromText(form.server);
    if (const book::Result allowed = CheckTransport(server); !allowed) {
        tellFailure(QStringLiteral("link %1").arg(book.currentSlotName()), allowed);
        return;
    }
    client().setAccount({server, form.user, form.password});
    begin(QStringLiteral("Looking for address books..."));
    client().discoverAddressBooks([this, form](const book::Made<QList<AddressBookInfo>>& found) {
        end();
        if (!found) {
            tellFailure(QStringLiteral("link %1").arg(book.currentSlotName()), found.result);
            emit finished();
            return;
        }
        if (found.value.isEmpty()) {
            services.ShowMessage(QStringLiteral("The server has no address book for %1. Make one "
                                                "there first, then link again.")
                                     .arg(form.user));
            emit finished();
            return;
        }
        QStringList names;
        for (const AddressBookInfo& addressBook : found.value) {
            names.append(addressBook.displayName);
        }
        const int chosen = prompts.ChooseAddressBook(names);
        if (chosen >= 0 && chosen < found.value.size()) {
            linkChosen(form, found.value.at(chosen));
        } else {
            emit finished();
        }
    });
}

void SlotSync::linkChosen(const LinkForm& form, const AddressBookInfo& addressBook) {
    Sidecar sidecar;
    sidecar.link = {ServerUrlFromText(form.server), form.user, addressBook.url,
                    addressBook.displayName};
    // A first run has no data folder yet.
    QDir().mkpath(services.DataFolder());
    const book::Result saved = SaveSidecar(sidecarPath(), sidecar);
    if (!saved) {
        tellFailure(QStringLiteral("link %1").arg(book.currentSlotName()), saved);
        emit finished();
        return;
    }
    const QString slotName = book.currentSlotName();
    credentials.writePassword(secretKey(sidecar.link), form.password,
                              [this, slotName, addressBook](const book::Result& stored) {
                                  QString text =
                                      QStringLiteral("%1 is linked to %2. \"Sync now\" on its "
                                                     "button's menu brings both in step.")
                                          .arg(slotName, addressBook.displayName);
                                  if (!stored) {
                                      text +=
                                          QStringLiteral("\rNo secret store is running on this "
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
    const QString name =
        existing.value ? existing.value->link.displayName : QStringLiteral("its address book");
    if (services.AskYesNoCancel(
            QStringLiteral("Unlink %1 from %2? Its contacts stay here and on the "
                           "server; they are no longer synced.")
                .arg(book.currentSlotName(), name)) != ui::Answer::Yes) {
        return;
    }
    QFile::remove(sidecarPath());
    if (existing.value) {
        credentials.removePassword(secretKey(existing.value->link), [](const book::Result&) {});
    }
}

void SlotSync::SyncSlot(int slot) {
    if (!openSlot(slot)) {
        return;
    }
    const book::Made<std::optional<Sidecar>> loaded = LoadSidecar(sidecarPath());
    if (!loaded) {
        tellFailure(QStringLiteral("sync %1").arg(book.currentSlotName()), loaded.result);
        return;
    }
    if (!loaded.value) {
        services.ShowMessage(
            QStringLiteral("%1 is not linked to an address book. Choose \"Link to a "
                           "CardDAV address book...\" first.")
                .arg(book.currentSlotName()));
        return;
    }
    // A sync starts from what is stored: edits in the boxes are stored or dropped, then unsaved
    // changes are saved first, or dropped.
    if (!window.OfferToStoreEdits() || !window.ConfirmSaveChanges()) {
        return;
    }
    book::ContactTable stored;
    const QString contactFile = book::ContactFilePath(services.DataFolder(), book.FileBase);
    if (QFileInfo::exists(contactFile)) {
        const book::Result read = book::ReadContactFile(contactFile, stored, [](const QString&) {});
        if (!read) {
            services.ShowMessage(
                QStringLiteral("%1 was not synced: its file %2 could not be read "
                               "through (line %3), and a sync from part of it would "
                               "delete the rest on the server.")
                    .arg(book.currentSlotName(), QDir::toNativeSeparators(contactFile))
                    .arg(read.line));
            return;
        }
    }
    if (!(stored == book.table)) {
        book.table = stored; // the answer was No: the slot as stored
        window.RefreshNameList();
    }
    const Sidecar sidecar = *loaded.value;
    // From here on the window waits under the progress dialog: nothing may change the slot.
    begin(QStringLiteral("Syncing %1 with %2...")
              .arg(book.currentSlotName(), sidecar.link.displayName));
    credentials.readPassword(
        secretKey(sidecar.link), [this, sidecar, stored](const book::Made<QString>& secret) {
            QString password = secret.value;
            if (!secret) {
                password = services
                               .AskPassword(QStringLiteral("Server password of %1 on %2")
                                                .arg(sidecar.link.user, sidecar.link.server.host()))
                               .value_or(QString());
                if (password.isEmpty()) {
                    running = false;
                    emit finished();
                    return;
                }
            }
            startSync(sidecar, stored, password);
        });
}

void SlotSync::startSync(const Sidecar& sidecar, const book::ContactTable& stored,
                         const QString& password) {
    client().setAccount({sidecar.link.server, sidecar.link.user, password});
    // The address book was chosen at linking, also when it lives on another host.
    client().transport().allowOrigin(sidecar.link.addressBook);
    session = std::make_unique<SyncSession>(client(), stored, sidecar);
    session->prepare([this, sidecar, stored](const book::Made<SyncPlan>& plan) {
        planned(sidecar, stored, plan);
    });
}

void SlotSync::planned(const Sidecar& sidecar, const book::ContactTable& stored,
                       const book::Made<SyncPlan>& made) {
    if (!made) {
        end();
        tellFailure(
            QStringLiteral("sync %1 with %2").arg(book.currentSlotName(), sidecar.link.displayName),
            made.result);
        emit finished();
        return;
    }
    SyncPlan plan = made.value;
    if (plan.needsPreview(stored)) {
        if (progress) {
            progress->hide();
        }
        if (!prompts.ReviewPlan(sidecar.link.displayName, plan)) {
            end();
            services.ShowMessage(QStringLiteral("Nothing was synced: %1 and %2 stay as they were.")
                                     .arg(book.currentSlotName(), sidecar.link.displayName));
            emit finished();
            return;
        }
        if (progress) {
            progress->show();
        }
    }
    connect(session.get(), &SyncSession::progress, this, [this](int done, int total) {
        if (progress) {
            progress->setMaximum(total);
            progress->setValue(done);
        }
    });
    session->carryOut(plan, [this, sidecar](const book::Made<SyncOutcome>& outcome) {
        synced(sidecar, outcome);
    });
}

void SlotSync::synced(const Sidecar& sidecar, const book::Made<SyncOutcome>& outcome) {
    end();
    if (!outcome) {
        tellFailure(
            QStringLiteral("sync %1 with %2").arg(book.currentSlotName(), sidecar.link.displayName),
            outcome.result);
        emit finished();
        return;
    }
    book.table = outcome.value.table;
    book.Changed = true;
    window.RefreshNameList();
    if (!window.SaveContactFile()) {
        emit finished(); // told; the synced contacts stay unsaved, and the sidecar as it was
        return;
    }
    book.Changed = false;
    // The server has the synced state now: taking the slot back behind the sync would only be
    // undone, or sent, by the next one.
    window.forgetUndoStep();
    QString text = SyncSummaryMessage(sidecar.link.displayName, outcome.value.summary);
    if (const book::Result written = SaveSidecar(sidecarPath(), outcome.value.sidecar); !written) {
        text += QStringLiteral("\rThe record of this sync could not be written (%1); the next sync "
                               "compares both sides again.")
                    .arg(reasonOf(written));
    }
    services.ShowMessage(text);
    emit finished();
}

bool SlotSync::offerToCancel() {
    if (!running) {
        return true;
    }
    if (services.AskYesNoCancel(
            QStringLiteral("A sync is running. Cancel it? Nothing of it is kept "
                           "here; the next sync picks up where it stopped.")) != ui::Answer::Yes) {
        return false;
    }
    cancelled = true;
    if (session) {
        session->cancel();
    }
    if (carddav) {
        carddav->cancel();
    }
    return !running;
}

void SlotSync::begin(const QString& label) {
    running = true;
    cancelled = false;
    // A dialog per step: a hidden QProgressDialog shows itself again from its own timer (Qt 6.4).
    delete progress;
    progress = new QProgressDialog(&window);
    progress->setObjectName(QStringLiteral("SyncProgress"));
    // Not "Dexmoor": that is the title of the prompts that wait for an answer.
    progress->setWindowTitle(QStringLiteral("Dexmoor: sync"));
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(0);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    // Cancelling ends the dialog: done from the event loop, not inside its own signal.
    connect(
        progress, &QProgressDialog::canceled, this,
        [this] {
            cancelled = true;
            if (session) {
                session->cancel();
            }
            if (carddav) {
                carddav->cancel();
            }
        },
        Qt::QueuedConnection);
    progress->setLabelText(label);
    progress->setRange(0, 0);
    progress->show();
}

void SlotSync::end() {
    running = false;
    if (progress) {
        delete progress;
    }
}

void SlotSync::tellFailure(const QString& doing, const book::Result& result) {
    QString text = QStringLiteral("Could not %1: %2").arg(doing, reasonOf(result));
    if (!result.subject.isEmpty()) {
        text += QStringLiteral(" (%1)").arg(result.subject);
    }
    text += QStringLiteral(".\rNothing here was changed.");
    if (cancelled) {
        text =
            QStringLiteral("The sync was cancelled. Nothing here was changed; the next sync picks "
                           "up where it stopped.");
    }
    services.ShowMessage(text);
}

void Contacts::enableSync(Credentials& credentials, SyncPrompts& prompts) {
    if (sync) {
        return;
    }
    sync = new SlotSync(*this, book, services, credentials, prompts);
    sync->installMenus(slotButtons);
}
