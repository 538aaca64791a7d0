// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/auto_sync.h"

#include "interchange/slot_companion.h"
#include "main_window/contacts.h"
#include "main_window/slot_sync.h"
#include "sync/credentials.h"
#include "ui/window_note.h"
#include "ui/window_services.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

using namespace cardsync;

namespace {

constexpr int QuarterOfAnHour = 15 * 60 * 1000;
// How often a waiting run looks whether the boxes and the slot are saved now.
constexpr int PollMilliseconds = 500;

QString waitsText() {
    return QCoreApplication::translate("AutoSync",
                                       "a sync waits for you: choose Sync now in this button's "
                                       "menu");
}

} // namespace

AutoSync::AutoSync(SlotSync& sync, Contacts& window, book::ContactBook& book,
                   ui::WindowServices& services, Credentials& credentials)
    : sync(sync), window(window), book(book), services(services), credentials(credentials),
      windowNote(new ui::WindowNote(window.List_Names)) {
    windowNote->setObjectName(QStringLiteral("SyncNote"));
    connect(windowNote, &ui::WindowNote::clicked, this, [this] {
        const int slot = offered;
        offered = 0;
        if (slot) {
            // After the click has been handled: the preview is a dialog of its own.
            QTimer::singleShot(0, &this->sync, [this, slot] { this->sync.SyncSlot(slot); });
        }
    });
    interval.setInterval(QuarterOfAnHour);
    connect(&interval, &QTimer::timeout, this, &AutoSync::occasion);
    interval.start();
    poll.setInterval(PollMilliseconds);
    connect(&poll, &QTimer::timeout, this, &AutoSync::tryToRun);
    window.installEventFilter(this);
    // The slot open now was opened before syncing was enabled.
    slotOpened();
}

AutoSync::~AutoSync() {
    ++generation; // what the cancelled requests still answer is dropped
    if (session) {
        session->cancel();
    }
    session.reset();
}

bool AutoSync::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window && event->type() == QEvent::Paint && !painted) {
        painted = true;
        window.removeEventFilter(this);
        // Once this paint is on the screen.
        QTimer::singleShot(0, this, &AutoSync::tryToRun);
    }
    return false;
}

bool AutoSync::isOn(int slot) const {
    const LoadedSidecar loaded = LoadSidecar(sync.sidecarPathOf(slot));
    return loaded.value && loaded.value->link.syncAutomatically;
}

void AutoSync::setOn(int slot, bool on) {
    if (sync.refusedWhileCommandSyncs(slot)) {
        return;
    }
    if (running() && runSlot == slot) {
        settleBeforeChange();
    }
    const QString path = sync.sidecarPathOf(slot);
    LoadedSidecar loaded = LoadSidecar(path);
    book::Result written = loaded.result;
    if (loaded.value && !loaded.value->unread.isEmpty()) {
        // Written again, the file would lose what could not be read of it without a word.
        written = book::Result::failure(
            tr("its record of the last sync could not be read whole; Sync now says what and "
               "writes it anew"));
    } else if (loaded.value) {
        loaded.value->link.syncAutomatically = on;
        written = SaveSidecar(path, *loaded.value);
    }
    if (!written) {
        services.ShowMessage(sync.failureText(
            tr("Could not change how %1 syncs").arg(book.slotDisplayName(slot)), written));
        return;
    }
    if (!on) {
        setWaiting(slot, false);
    } else if (slot == book.CurrentSlot) {
        occasion();
    }
}

void AutoSync::setInterval(int milliseconds) {
    interval.start(milliseconds);
}

void AutoSync::slotOpened() {
    pending = false;
    refreshPending = false; // the slot's reading listed it anew
    interval.start();
    occasion();
}

void AutoSync::saved() {
    occasion();
}

void AutoSync::occasion() {
    if (running() || !isOn(book.CurrentSlot)) {
        return; // a run under way already works on the slot as saved
    }
    pending = true;
    keepPolling();
    QTimer::singleShot(0, this, &AutoSync::tryToRun);
}

void AutoSync::keepPolling() {
    if ((pending || refreshPending) && !poll.isActive()) {
        poll.start();
    } else if (!pending && !refreshPending) {
        poll.stop();
    }
}

// Never over anything the user has not stored or saved, nor while the window waits for an
// answer or a sync from the menu or from a command runs.
bool AutoSync::mayRun() const {
    return painted && !running() && !sync.running && !sync.syncedByCommand(book.CurrentSlot) &&
           book.Authorized && !book.Changed && !window.hasUnstoredEdits() &&
           !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
}

void AutoSync::tryToRun() {
    if (refreshPending && !settling && !window.hasUnstoredEdits()) {
        refreshPending = false;
        window.RefreshNameList();
    }
    if (pending && mayRun()) {
        run();
    }
    keepPolling();
}

void AutoSync::run() {
    pending = false;
    const int slot = book.CurrentSlot;
    const QString name = book.currentSlotName();
    const LoadedSidecar loaded = LoadSidecar(sync.sidecarPath());
    if (!loaded) {
        tellFailure(sync.failureText(tr("Could not sync %1").arg(name), loaded.result));
        return;
    }
    if (!loaded.value || !loaded.value->link.syncAutomatically) {
        return;
    }
    const Sidecar sidecar = *loaded.value;
    book::ContactTable stored;
    const QString contactFile = sync.contactFilePath();
    if (QFileInfo::exists(contactFile)) {
        const book::Result read =
            interchange::ReadSlotFiles(contactFile, stored, [](const QString&) {});
        if (!read) {
            tellFailure(tr("%1 was not synced: its file %2 could not be read through (line %3).")
                            .arg(name, QDir::toNativeSeparators(contactFile))
                            .arg(read.line));
            return;
        }
    }
    phase = Phase::Preparing;
    runSlot = slot;
    startSidecar = sidecar;
    startTable = std::make_unique<book::ContactTable>(book.table);
    const quint64 thisRun = ++generation;
    // The secret store answers later: by then this object may be gone with its window.
    QPointer<AutoSync> alive(this);
    credentials.readPassword(SecretKeyOf(sidecar.link), [this, alive, thisRun, sidecar, stored](
                                                            const book::Made<QString>& secret) {
        if (!alive || thisRun != generation) {
            return;
        }
        if (!secret) {
            stop();
            tellFailure(tr("%1 could not sync with %2 by itself: no password for it is "
                           "stored. Sync now asks for it.")
                            .arg(book.currentSlotName(), sidecar.link.displayName));
            return;
        }
        sync.background = true;
        sync.cancelled = false;
        session = sync.newSession(sidecar, stored, secret.value);
        session->prepare([this, thisRun, stored](const book::Made<SyncPlan>& plan) {
            if (thisRun == generation) {
                planned(stored, plan);
            }
        });
    });
}

void AutoSync::planned(const book::ContactTable& stored, const book::Made<SyncPlan>& made) {
    if (!made) {
        stop();
        tellFailure(
            sync.failureText(tr("Could not sync %1 with %2")
                                 .arg(book.currentSlotName(), startSidecar.link.displayName),
                             made.result));
        return;
    }
    if (made.value.needsPreview(stored)) {
        // Nothing was sent or changed: the user sees the preview when they ask for it.
        stop();
        setWaiting(runSlot, true);
        return;
    }
    setWaiting(runSlot, false);
    phase = Phase::Writing;
    const quint64 thisRun = generation;
    session->carryOut(made.value, [this, thisRun](const book::Made<SyncOutcome>& outcome) {
        if (thisRun == generation) {
            synced(outcome);
        }
    });
}

void AutoSync::synced(const book::Made<SyncOutcome>& outcome) {
    stop();
    const QString doing =
        tr("Could not sync %1 with %2").arg(book.currentSlotName(), startSidecar.link.displayName);
    if (!outcome) {
        tellFailure(sync.failureText(doing, outcome.result));
        return;
    }
    if (book.CurrentSlot != runSlot || !(book.table == *startTable)) {
        // Only what no command reaches during a run changes the slot meanwhile; the server's
        // side stays written, and the next sync compares both sides again.
        tell(tr("The sync of %1 with %2 was not kept here: the slot changed meanwhile. The "
                "next sync compares both sides again.")
                 .arg(book.slotDisplayName(runSlot), startSidecar.link.displayName));
        return;
    }
    const SyncOutcome& result = outcome.value;
    // The undo history stays with a table the sync left as it was.
    const bool changedHere = !(result.table == book.table);
    if (changedHere) {
        if (settling || window.hasUnstoredEdits()) {
            // The boxes keep what is typed; the list follows once they hold nothing unstored.
            book.table = result.table;
            window.forgetUndoStep();
            refreshPending = true;
            keepPolling();
        } else {
            window.ReplaceTable(result.table);
        }
    }
    const std::optional<QString> summary = sync.keepOutcome(startSidecar, result, changedHere);
    failureTold[runSlot - 1] = false;
    if (summary && (changedHere || result.summary.sent || result.summary.deletedThere)) {
        tell(*summary);
    }
}

void AutoSync::settleBeforeChange() {
    if (phase == Phase::Preparing) {
        cancelRun();
        pending = true; // once the change is saved
        keepPolling();
        return;
    }
    if (phase != Phase::Writing) {
        return;
    }
    // Cards are being written: the result is taken in first, or the server and this slot
    // would part.
    tell(tr("Waiting for the sync of %1 with %2 to end...")
             .arg(book.currentSlotName(), startSidecar.link.displayName));
    const QString waitingText = windowNote->text();
    settling = true;
    QEventLoop loop;
    connect(this, &AutoSync::runEnded, &loop, &QEventLoop::quit);
    if (running()) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    settling = false;
    if (windowNote->text() == waitingText) {
        windowNote->dismiss();
    }
}

void AutoSync::cancelQuietly() {
    if (running()) {
        cancelRun();
        pending = true; // should the window stay after all
    }
}

void AutoSync::cancelRun() {
    ++generation;
    if (session) {
        session->cancel();
    }
    stop();
}

void AutoSync::stop() {
    phase = Phase::Idle;
    sync.background = false;
    emit runEnded();
}

void AutoSync::foregroundEnded() {
    pending = false; // the slot was just synced, or the user chose not to
    keepPolling();
    setWaiting(book.CurrentSlot, false);
}

void AutoSync::tellFailure(const QString& text) {
    // Told once; tried again at every occasion.
    const int slot = running() ? runSlot : book.CurrentSlot;
    if (slot < 1 || slot > book::SlotCount) {
        return;
    }
    bool& told = failureTold[slot - 1];
    if (told) {
        return;
    }
    told = true;
    tell(text + QLatin1Char('\r') + tr("It is tried again at the next occasion."));
}

void AutoSync::tell(const QString& text, int offeredSlot) {
    offered = offeredSlot;
    QString lines = text;
    windowNote->tell(lines.replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

void AutoSync::setWaiting(int slot, bool waits) {
    if (slot < 1 || slot > book::SlotCount || waiting[slot - 1] == waits) {
        return;
    }
    waiting[slot - 1] = waits;
    markSlotButtons();
    if (waits) {
        tell(tr("%1 has a sync with %2 waiting for you: click here to see it.")
                 .arg(book.slotDisplayName(slot), startSidecar.link.displayName),
             slot);
    } else if (offered == slot) {
        offered = 0;
        windowNote->dismiss();
    }
}

void AutoSync::markSlotButtons() {
    const QString mark = waitsText();
    for (int slot = 1; slot <= book::SlotCount; ++slot) {
        QPushButton* button = window.slotButton(slot);
        QStringList parts =
            button->accessibleDescription().split(QStringLiteral("; "), Qt::SkipEmptyParts);
        parts.removeAll(mark);
        if (waiting[slot - 1]) {
            parts.append(mark);
        }
        button->setAccessibleDescription(parts.join(QStringLiteral("; ")));
        button->setToolTip(waiting[slot - 1] ? mark : QString());
        button->setIcon(waiting[slot - 1] ? button->style()->standardIcon(QStyle::SP_BrowserReload)
                                          : QIcon());
    }
}
