// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"
#include "book/result.h"
#include "sync/address_book_client.h"
#include "sync/sidecar.h"
#include "sync/sync_plan.h"

#include <QHash>
#include <QObject>
#include <functional>
#include <memory>

// One sync of a slot with its address book, in two steps: prepare() pulls what changed and
// plans every contact (nothing is sent or changed yet); carryOut() writes to the server, card by
// card only over the version seen, and hands back the slot's new records and sidecar. The
// caller saves both. A failed or cancelled sync hands back nothing: the slot and the sidecar
// stay as they were, and the next sync picks up where the server now stands.

namespace cardsync {

struct SyncSummary {
    int received = 0; // contacts new or changed here from the server
    int sent = 0;     // cards new or changed on the server
    int deletedHere = 0;
    int deletedThere = 0;
    int keptAsYours = 0; // conflicts settled for this side
    int takenFromServer = 0;
    QStringList leftThere; // names of cards left on the server, untouched
    // Cards the server would not hand over (too large to read): "<name or path>: <reason>";
    // left as they were, tried again at the next sync.
    QStringList notFetched;
};

struct SyncOutcome {
    book::ContactTable table;
    Sidecar sidecar;
    SyncSummary summary;
};

class SyncSession : public QObject {
    Q_OBJECT

public:
    // The client speaks the server's protocol; the session only plans, merges and writes.
    SyncSession(AddressBookClient& client, const book::ContactTable& table, Sidecar sidecar,
                QObject* parent = nullptr);
    ~SyncSession() override;

    void prepare(std::function<void(const book::Made<SyncPlan>&)> done);
    // The plan as prepared, with the sides the user chose for its conflicts.
    void carryOut(const SyncPlan& plan, std::function<void(const book::Made<SyncOutcome>&)> done);
    void cancel();

    // Called between writing and the final fetch; tests use it to stop the server there.
    std::function<void()> afterFirstWrite;

signals:
    void progress(int done, int total);

private:
    struct Run;
    void writeNext();
    void writeContact(int index, int attempt);
    void refetchAndMerge(int index, int attempt);
    void finishWrites();
    void fail(const book::Result& result);
    // The card at the path as the sidecar knows it: linked, or left on the server.
    const SyncedCard* knownCard(const QString& path) const;

    AddressBookClient& client;
    book::ContactTable table;
    Sidecar sidecar;
    QString pulledToken;
    QHash<QString, QString> notFetchedReasons; // by path: why the server did not hand it over
    std::unique_ptr<Run> run;
};

} // namespace cardsync
