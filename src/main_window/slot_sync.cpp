// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/slot_sync.h"

#include "book/contact_file.h"
#include "book/data_folder.h"
#include "interchange/slot_companion.h"
#include "main_window/auto_sync.h"
#include "main_window/contacts.h"
#include "main_window/dialogs.h"
#include "main_window/slot_menu.h"
#include "main_window/sync_progress.h"
#include "main_window/sync_wording.h"
#include "sync/details_migration.h"
#include "ui/counted_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

// What linking and syncing share, and the run of a sync: the slot as stored, the plan, the
// preview when the plan needs one, carrying it out, and saving what came of it.

using namespace cardsync;

namespace {

QString reasonOf(const book::Result& result) {
    return result.reason.isEmpty()
               ? QCoreApplication::translate("SyncFailures", "something went wrong")
               : result.reason;
}

} // namespace

QString SecretKeyOf(const SyncLink& link) {
    return CredentialKey(link.user, link.server.toString());
}

SlotSync::SlotSync(Contacts& window, book::ContactBook& book, ui::WindowServices& services,
                   Credentials& credentials, Dialogs& dialogs)
    : QObject(&window), window(window), book(book), services(services), credentials(credentials),
      dialogs(dialogs), progress(new SyncProgress(&window)) {
    connect(progress, &SyncProgress::cancelRequested, this, &SlotSync::cancel);
    automatic = std::make_unique<AutoSync>(*this, window, book, services, credentials);
    connect(this, &SlotSync::finished, automatic.get(), &AutoSync::foregroundEnded);
}

SlotSync::~SlotSync() {
    automatic.reset();
    session.reset();
}

bool SlotSync::busy() const {
    return running || (automatic && automatic->running());
}

ServerConnection& SlotSync::client() {
    if (carddav) {
        return *carddav;
    }
    carddav = ConnectToCardDav();
    carddav->setConfirmRedirect([this](const QUrl& from, const QUrl& to) {
        // A run by itself asks nothing: it stops there, and Sync now asks.
        return !background &&
               this->services.AskYesNoCancel(
                   tr("The server %1 sends Dexmoor on to another server, %2. Follow it "
                      "there, with your user name and password?")
                       .arg(from.host(), to.toDisplayString(QUrl::RemoveUserInfo))) ==
                   ui::Answer::Yes;
    });
    return *carddav;
}

void SlotSync::installMenus(const std::array<QPushButton*, book::SlotCount>& buttons) {
    menus = new SlotMenus(
        buttons,
        [this](int slot) {
            return SlotMenus::SlotState{isLinked(slot), automatic->isOn(slot),
                                        automatic->syncWaits(slot)};
        },
        this);
    connect(menus, &SlotMenus::linkChosen, this, &SlotSync::LinkSlot);
    connect(menus, &SlotMenus::syncChosen, this, &SlotSync::SyncSlot);
    connect(menus, &SlotMenus::automaticChosen, automatic.get(), &AutoSync::setOn);
    connect(menus, &SlotMenus::unlinkChosen, this, &SlotSync::UnlinkSlot);
}

bool SlotSync::refusedWhileCommandSyncs(int slot) {
    if (!syncedByCommand(slot)) {
        return false;
    }
    services.ShowMessage(tr("%1 is being synced by a Dexmoor command (dexmoor --sync). Try "
                            "again when it has ended.")
                             .arg(book.slotDisplayName(slot)));
    return true;
}

bool SlotSync::isLinked(int slot) const {
    return QFileInfo::exists(sidecarPathOf(slot));
}

QString SlotSync::sidecarPathOf(int slot) const {
    const QString fileBase = slot == book.CurrentSlot ? book.FileBase : book::SlotFileBase(slot);
    return book::SyncFilePath(book::ContactFilePath(services.DataFolder(), fileBase));
}

QString SlotSync::sidecarPath() const {
    return sidecarPathOf(book.CurrentSlot);
}

QString SlotSync::contactFilePath() const {
    return book::ContactFilePath(services.DataFolder(), book.FileBase);
}

// The commands act on the open slot: a menu of another slot's button opens that slot first,
// as its click does (asking to save the one open now).
bool SlotSync::openSlot(int slot) {
    if (running) {
        services.ShowMessage(tr("A sync is running. Wait for it to end first."));
        return false;
    }
    if (refusedWhileCommandSyncs(slot)) {
        return false;
    }
    automatic->settleBeforeChange();
    if (slot != book.CurrentSlot) {
        window.But_File_Click(slot);
        if (slot != book.CurrentSlot) {
            return false;
        }
    }
    if (!book.Authorized) {
        services.ShowMessage(tr("%1 is locked by its password. Open it with its password "
                                "first; then it can be linked and synced.")
                                 .arg(book.currentSlotName()));
        return false;
    }
    return true;
}

void SlotSync::SyncSlot(int slot) {
    if (!openSlot(slot)) {
        return;
    }
    const book::Made<std::optional<Sidecar>> loaded = LoadSidecar(sidecarPath());
    if (!loaded) {
        tellFailure(tr("Could not sync %1").arg(book.currentSlotName()), loaded.result);
        return;
    }
    if (!loaded.value) {
        services.ShowMessage(tr("%1 is not linked to an address book. Choose \"Link to a "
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
    const QString contactFile = contactFilePath();
    if (QFileInfo::exists(contactFile)) {
        const book::Result read =
            interchange::ReadSlotFiles(contactFile, stored, [](const QString&) {});
        if (!read) {
            services.ShowMessage(
                tr("%1 was not synced: its file %2 could not be read "
                   "through (line %3), and a sync from part of it would "
                   "delete the rest on the server.")
                    .arg(book.currentSlotName(), QDir::toNativeSeparators(contactFile))
                    .arg(read.line));
            return;
        }
    }
    TakeDetailsFromSidecar(stored, *loaded.value); // as the window took them at opening
    if (!(stored == book.table)) {
        window.ReplaceTable(stored); // the answer was No: the slot as stored
    }
    const Sidecar sidecar = *loaded.value;
    // From here on the window waits under the progress dialog: nothing may change the slot.
    begin(tr("Syncing %1 with %2...").arg(book.currentSlotName(), sidecar.link.displayName));
    // The secret store answers later: by then this object may be gone with its window.
    QPointer<SlotSync> alive(this);
    credentials.readPassword(SecretKeyOf(sidecar.link), [this, alive, sidecar, stored](
                                                            const book::Made<QString>& secret) {
        if (!alive)
            return;
        QString password = secret.value;
        if (!secret) {
            password = services
                           .AskPassword(tr("Server password of %1 on %2")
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
    background = false;
    session = newSession(sidecar, stored, password);
    session->prepare([this, sidecar, stored](const book::Made<SyncPlan>& plan) {
        planned(sidecar, stored, plan);
    });
}

std::unique_ptr<SyncSession> SlotSync::newSession(const Sidecar& sidecar,
                                                  const book::ContactTable& stored,
                                                  const QString& password) {
    client().setAccount({sidecar.link.server, sidecar.link.user, password});
    // The address book was chosen at linking, also when it lives on another host.
    client().allowOrigin(sidecar.link.addressBook);
    return std::make_unique<SyncSession>(client(), stored, sidecar);
}

void SlotSync::planned(const Sidecar& sidecar, const book::ContactTable& stored,
                       const book::Made<SyncPlan>& made) {
    if (!made) {
        end();
        tellFailure(
            tr("Could not sync %1 with %2").arg(book.currentSlotName(), sidecar.link.displayName),
            made.result);
        emit finished();
        return;
    }
    SyncPlan plan = made.value;
    if (plan.needsPreview(stored)) {
        progress->hide();
        if (!dialogs.ReviewSyncPlan(sidecar.link.displayName, plan)) {
            end();
            services.ShowMessage(tr("Nothing was synced: %1 and %2 stay as they were.")
                                     .arg(book.currentSlotName(), sidecar.link.displayName));
            emit finished();
            return;
        }
        progress->showAgain();
    }
    connect(session.get(), &SyncSession::progress, progress, &SyncProgress::setSteps);
    session->carryOut(plan, [this, sidecar](const book::Made<SyncOutcome>& outcome) {
        synced(sidecar, outcome);
    });
}

void SlotSync::synced(const Sidecar& sidecar, const book::Made<SyncOutcome>& outcome) {
    end();
    if (!outcome) {
        tellFailure(
            tr("Could not sync %1 with %2").arg(book.currentSlotName(), sidecar.link.displayName),
            outcome.result);
        emit finished();
        return;
    }
    window.ReplaceTable(outcome.value.table);
    if (const std::optional<QString> text = keepOutcome(sidecar, outcome.value, true)) {
        services.ShowMessage(*text);
    }
    emit finished();
}

std::optional<QString> SlotSync::keepOutcome(const Sidecar& sidecar, const SyncOutcome& outcome,
                                             bool tableChanged) {
    if (tableChanged) {
        book.Changed = true;
        if (!window.SaveContactFile()) {
            return std::nullopt;
        }
        book.Changed = false;
    }
    QString text = SyncSummaryMessage(sidecar.link.displayName, outcome.summary);
    // Entries of the record of the last sync that could not be read: those contacts were paired
    // with their cards anew, by Name.
    if (!sidecar.unread.isEmpty()) {
        QStringList entries;
        for (const UnreadEntry& entry : sidecar.unread) {
            const QString which =
                entry.record > 0
                    ? QCoreApplication::translate("SlotSync", "record %1").arg(entry.record)
                    : QCoreApplication::translate("SlotSync", "entry %1").arg(entry.entry);
            //: An entry of the record of the last sync, and why it could not be read.
            entries.append(
                tr("%1 (%2)", "an entry and why it could not be read").arg(which, entry.reason));
        }
        text +=
            QLatin1Char('\r') +
            ui::countedText("SlotSync",
                            QT_TR_N_NOOP("%n entries could not be read in %1: %2. Those contacts "
                                         "were paired with their cards on the server again by "
                                         "their names."),
                            "%n entry could not be read in %1: %2. Those contacts were paired "
                            "with their cards on the server again by their names.",
                            static_cast<int>(sidecar.unread.size()))
                .arg(QDir::toNativeSeparators(sidecarPath()), entries.join(QStringLiteral("; ")));
    }
    if (const book::Result written = SaveSidecar(sidecarPath(), outcome.sidecar); !written) {
        text += tr("\rThe record of this sync could not be written (%1); the next sync "
                   "compares both sides again.")
                    .arg(reasonOf(written));
    }
    return text;
}

bool SlotSync::offerToCancel() {
    automatic->cancelQuietly();
    if (!running) {
        return true;
    }
    if (services.AskYesNoCancel(tr("A sync is running. Cancel it? Nothing of it is kept "
                                   "here; the next sync picks up where it stopped.")) !=
        ui::Answer::Yes) {
        return false;
    }
    cancel();
    return !running;
}

void SlotSync::cancel() {
    cancelled = true;
    if (session) {
        session->cancel();
    }
    if (carddav) {
        carddav->cancel();
    }
}

void SlotSync::begin(const QString& label) {
    running = true;
    cancelled = false;
    progress->begin(label);
}

void SlotSync::end() {
    running = false;
    progress->end();
}

void SlotSync::tellFailure(const QString& couldNot, const book::Result& result) {
    services.ShowMessage(failureText(couldNot, result));
}

QString SlotSync::failureText(const QString& couldNot, const book::Result& result) const {
    if (cancelled) {
        return tr("The sync was cancelled. Nothing here was changed; the next sync picks "
                  "up where it stopped.");
    }
    //: %1 says what could not be done ("Could not sync WORK"), %2 why.
    QString reason = tr("%1: %2", "a failure and its reason").arg(couldNot, reasonOf(result));
    if (!result.subject.isEmpty()) {
        //: A failure's reason and what it concerns (a server's address, a card).
        reason = tr("%1 (%2)", "a failure and what it concerns").arg(reason, result.subject);
    }
    return tr("%1.\rNothing here was changed.").arg(reason);
}

void Contacts::enableSync(Credentials& credentials) {
    if (sync) {
        return;
    }
    sync = new SlotSync(*this, book, services, credentials, dialogs);
    sync->installMenus(slotButtons);
}
