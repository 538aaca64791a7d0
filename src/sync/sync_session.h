#pragma once

#include "book/contact_book.h"
#include "book/result.h"
#include "sync/carddav_client.h"
#include "sync/sidecar.h"
#include "sync/sync_plan.h"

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
};

struct SyncOutcome {
    book::ContactTable table;
    Sidecar sidecar;
    SyncSummary summary;
};

class SyncSession : public QObject {
    Q_OBJECT

public:
    SyncSession(CardDavClient& client, const book::ContactTable& table, Sidecar sidecar,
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

    CardDavClient& client;
    book::ContactTable table;
    Sidecar sidecar;
    QString pulledToken;
    std::unique_ptr<Run> run;
};

// The eleven fields of a server card, and its UID; a card that cannot be read has neither.
struct ReadCard {
    bool ok = false;
    QString uid;
    FieldValues fields;
};
ReadCard ReadServerCard(const QByteArray& vcard);

} // namespace cardsync
