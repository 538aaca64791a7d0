// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"
#include "book/result.h"
#include "sync/sidecar.h"
#include "sync/sync_plan.h"
#include "sync/sync_session.h"

#include <QObject>
#include <QTimer>
#include <array>
#include <memory>

class Contacts;
class SlotSync;
namespace cardsync {
class Credentials;
}
namespace ui {
class WindowNote;
class WindowServices;
} // namespace ui

// A linked slot set to "Sync automatically" syncs by itself: when it is opened (once the window
// has been painted), after each save, and every quarter of an hour while it is open. A run waits
// while the boxes or the slot hold anything not stored or saved, works on the slot as saved, and
// shows no progress and asks nothing: the window takes typing all along. A run that needs the
// user (see SyncPlan::needsPreview) stops before changing anything; the slot's button then says
// that a sync waits, and Sync now, or a click on the note, shows its preview. A failure is told
// once, in a note over the name list, and the run is tried again at the next occasion.
class AutoSync : public QObject {
    Q_OBJECT

public:
    AutoSync(SlotSync& sync, Contacts& window, book::ContactBook& book,
             ui::WindowServices& services, cardsync::Credentials& credentials);
    ~AutoSync() override;

    // The setting, kept in the slot's sidecar: off for a slot that is not linked.
    bool isOn(int slot) const;
    void setOn(int slot, bool on);
    // A run stopped at something the user has to decide.
    bool syncWaits(int slot) const { return waiting[slot - 1]; }
    bool running() const { return phase != Phase::Idle; }
    // The run writes to the server: a command waits for its result.
    bool writing() const { return phase == Phase::Writing; }

    // The occasions of a run.
    void slotOpened();
    void saved();
    // Before a command changes the open slot's records: a run that has sent nothing yet is
    // cancelled (and run again once the slot is saved), one that has is waited for.
    void settleBeforeChange();
    // The window closes: a run stops without a word.
    void cancelQuietly();
    // A sync from the menu ended: what waited for the user has been shown.
    void foregroundEnded();

    // The time between runs while the slot stays open; a quarter of an hour unless a test
    // shortens it.
    void setInterval(int milliseconds);
    ui::WindowNote* note() const { return windowNote; }
    // The buttons of slots whose sync waits say so, to the eye and to a screen reader.
    void markSlotButtons();

signals:
    void runEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override; // the window's first paint

private:
    enum class Phase { Idle, Preparing, Writing };
    void occasion();
    void tryToRun();
    bool mayRun() const;
    void run();
    void planned(const book::ContactTable& stored, const book::Made<cardsync::SyncPlan>& made);
    void synced(const book::Made<cardsync::SyncOutcome>& outcome);
    void cancelRun();
    void stop();
    void tellFailure(const QString& text);
    void tell(const QString& text, int offeredSlot = 0);
    void setWaiting(int slot, bool waits);
    void keepPolling();

    SlotSync& sync;
    Contacts& window;
    book::ContactBook& book;
    ui::WindowServices& services;
    cardsync::Credentials& credentials;
    QTimer interval;
    QTimer poll; // while a run or a list refresh waits for the boxes and the slot to be saved
    ui::WindowNote* windowNote;
    std::unique_ptr<cardsync::SyncSession> session;
    Phase phase = Phase::Idle;
    quint64 generation = 0; // answers to a run cancelled since are dropped
    int runSlot = 0;
    cardsync::Sidecar startSidecar; // the sidecar the run began from
    // The open slot's records when the run began: made then, not with the window (500 empty
    // records, cleared memory that a start has no use for).
    std::unique_ptr<book::ContactTable> startTable;
    bool painted = false;
    bool pending = false;        // an occasion came: the run waits until it may
    bool refreshPending = false; // the list shows the table before a sync
    bool settling = false;       // a command waits for the run's result
    int offered = 0;             // the slot whose waiting sync the note offers
    std::array<bool, book::SlotCount> waiting{};
    std::array<bool, book::SlotCount> failureTold{};
};
