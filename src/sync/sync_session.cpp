// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/sync_session.h"

#include "sync/details_migration.h"
#include "sync/failed.h"
#include "sync/server_card.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QSet>

namespace cardsync {

namespace {

constexpr int ParallelWrites = 4;
constexpr int WriteAttempts = 3; // a card that changes under every write is given up on

// The contact's card as the sidecar keeps it after the sync.
SyncedCard syncedCard(const PlannedContact& contact, int record, const FieldValues& fields) {
    SyncedCard card;
    card.record = record;
    card.path = contact.path;
    card.etag = contact.etag;
    card.uid = contact.uid;
    card.vcard = contact.serverCard;
    card.fields = fields;
    return card;
}

// A card that stays on the server without a record.
SyncedCard leftCard(const PlannedContact& contact) {
    return syncedCard(contact, 0, contact.serverFields);
}

} // namespace

struct SyncSession::Run {
    SyncPlan plan;
    std::function<void(const book::Made<SyncOutcome>&)> done;
    QList<int> pending;
    QSet<int> written;
    QHash<int, QByteArray> cardBeforePush;
    int inFlight = 0;
    int completed = 0;
    int total = 0;
    bool over = false;
    bool firstWriteSeen = false;
};

SyncSession::SyncSession(AddressBookClient& client, const book::ContactTable& table,
                         Sidecar sidecar, QObject* parent)
    : QObject(parent), client(client), table(table), sidecar(std::move(sidecar)) {
    TakeDetailsFromSidecar(this->table, this->sidecar);
}

SyncSession::~SyncSession() = default;

const SyncedCard* SyncSession::knownCard(const QString& path) const {
    if (const SyncedCard* linked = sidecar.cardAtPath(path)) {
        return linked;
    }
    for (const SyncedCard& card : sidecar.leftThere) {
        if (card.path == path) {
            return &card;
        }
    }
    return nullptr;
}

void SyncSession::prepare(std::function<void(const book::Made<SyncPlan>&)> done) {
    const QUrl addressBook = sidecar.link.addressBook;
    client.pullChanges(
        addressBook, sidecar.syncToken,
        [this, addressBook, done](const book::Made<CollectionChanges>& pulled) {
            if (!pulled) {
                done(Failed<SyncPlan>(pulled.result));
                return;
            }
            pulledToken = pulled.value.syncToken;
            // Every card on the server now, with its ETag: those the sidecar knows, linked or left
            // there, with what changed since.
            QMap<QString, QString> now;
            if (!pulled.value.complete) {
                for (const QList<SyncedCard>* cards : {&sidecar.cards, &sidecar.leftThere}) {
                    for (const SyncedCard& card : *cards) {
                        now.insert(card.path, card.etag);
                    }
                }
                for (const QString& path : pulled.value.removed) {
                    now.remove(path);
                }
            }
            for (const CardVersion& card : pulled.value.present) {
                now.insert(card.path, card.etag);
            }
            QStringList toFetch;
            for (auto it = now.cbegin(); it != now.cend(); ++it) {
                const SyncedCard* known = knownCard(it.key());
                if (!known || known->etag.isEmpty() || known->etag != it.value()) {
                    toFetch.append(it.key());
                }
            }
            client.fetchCards(
                addressBook, toFetch, [this, now, done](const book::Made<FetchedCards>& fetched) {
                    if (!fetched) {
                        done(Failed<SyncPlan>(fetched.result));
                        return;
                    }
                    QHash<QString, const ServerCard*> byPath;
                    for (const ServerCard& card : fetched.value.cards) {
                        byPath.insert(card.path, &card);
                    }
                    QStringList notFetched;
                    notFetchedReasons.clear();
                    for (const auto& [path, reason] : fetched.value.refused) {
                        notFetched.append(path);
                        notFetchedReasons.insert(path, reason);
                    }
                    QList<ServerCardState> server;
                    for (auto it = now.cbegin(); it != now.cend(); ++it) {
                        const SyncedCard* known = knownCard(it.key());
                        if (const ServerCard* card = byPath.value(it.key())) {
                            server.append(StateOfCard(card->path, card->etag, card->vcard,
                                                      sidecar.cardAtPath(it.key())));
                        } else if (known && !known->etag.isEmpty() && known->etag == it.value()) {
                            server.append({known->path, known->etag, known->uid, known->vcard,
                                           known->fields, DetailsOfCard(known->vcard)});
                        } // else: deleted between the listing and the fetch, or not handed over
                    }
                    book::Made<SyncPlan> plan;
                    plan.value = PlanSync(table, sidecar, server, notFetched);
                    done(plan);
                });
        });
}

void SyncSession::carryOut(const SyncPlan& plan,
                           std::function<void(const book::Made<SyncOutcome>&)> done) {
    run = std::make_unique<Run>();
    run->plan = plan;
    run->done = std::move(done);
    for (int i = 0; i < run->plan.contacts.size(); ++i) {
        if (run->plan.contacts[i].changesThere()) {
            run->pending.append(i);
        }
    }
    run->total = run->pending.size();
    emit progress(0, run->total);
    if (run->pending.isEmpty()) {
        finishWrites();
        return;
    }
    for (int k = 0; k < ParallelWrites; ++k) {
        writeNext();
    }
}

void SyncSession::cancel() {
    client.cancel();
}

void SyncSession::fail(const book::Result& result) {
    if (!run || run->over) {
        return;
    }
    run->over = true;
    client.cancel();
    auto done = run->done;
    done(Failed<SyncOutcome>(result));
}

void SyncSession::writeNext() {
    if (!run || run->over) {
        return;
    }
    if (run->pending.isEmpty()) {
        if (run->inFlight == 0) {
            finishWrites();
        }
        return;
    }
    const int index = run->pending.takeFirst();
    ++run->inFlight;
    writeContact(index, 0);
}

void SyncSession::writeContact(int index, int attempt) {
    PlannedContact& contact = run->plan.contacts[index];
    const QUrl addressBook = sidecar.link.addressBook;
    auto written = [this, index, attempt](const book::Made<CardWrite>& answer) {
        if (!run || run->over) {
            return;
        }
        if (!answer) {
            fail(answer.result);
            return;
        }
        if (answer.value.outcome == WriteOutcome::Changed) {
            refetchAndMerge(index, attempt);
            return;
        }
        PlannedContact& contact = run->plan.contacts[index];
        contact.etag = answer.value.etag;
        run->written.insert(index);
        --run->inFlight;
        emit progress(++run->completed, run->total);
        if (!run->firstWriteSeen) {
            run->firstWriteSeen = true;
            if (afterFirstWrite) {
                afterFirstWrite();
            }
        }
        writeNext();
    };
    if (contact.step == Step::DeleteThere) {
        client.deleteCard(addressBook, contact.path, contact.etag, written);
        return;
    }
    const CardToSend card = CardForContact(contact);
    if (contact.path.isEmpty()) {
        contact.uid = card.uid;
        contact.path = client.pathForNewCard(addressBook, contact.uid);
        contact.etag.clear();
    }
    if (!run->cardBeforePush.contains(index)) {
        run->cardBeforePush.insert(index, contact.serverCard);
    }
    client.putCard(addressBook, contact.path, card.vcard, contact.etag, written);
}

void SyncSession::refetchAndMerge(int index, int attempt) {
    if (attempt + 1 >= WriteAttempts) {
        fail(book::Result::failure(
            QCoreApplication::translate("SyncSession", "the card kept changing on the server while "
                                                       "Dexmoor wrote it; try again later"),
            0, run->plan.contacts[index].path));
        return;
    }
    const QString path = run->plan.contacts[index].path;
    client.fetchCards(
        sidecar.link.addressBook, {path},
        [this, index, attempt](const book::Made<FetchedCards>& fetched) {
            if (!run || run->over) {
                return;
            }
            if (!fetched) {
                fail(fetched.result);
                return;
            }
            PlannedContact& contact = run->plan.contacts[index];
            if (!fetched.value.refused.isEmpty()) {
                // Not a deletion: the card is there, but cannot be read now.
                fail(book::Result::failure(fetched.value.refused.first().second, 0, contact.path));
                return;
            }
            const SyncedCard* synced = sidecar.cardAtPath(contact.path);
            std::optional<ServerCardState> newer;
            if (!fetched.value.cards.isEmpty()) {
                const ServerCard& card = fetched.value.cards.first();
                newer = StateOfCard(card.path, card.etag, card.vcard, synced);
            }
            Remerge(contact, newer ? &*newer : nullptr);
            run->cardBeforePush.insert(index, contact.serverCard);
            if (contact.changesThere()) {
                writeContact(index, attempt + 1);
                return;
            }
            --run->inFlight;
            emit progress(++run->completed, run->total);
            writeNext();
        });
}

void SyncSession::finishWrites() {
    QStringList paths;
    for (int index : std::as_const(run->written)) {
        if (run->plan.contacts[index].step != Step::DeleteThere) {
            paths.append(run->plan.contacts[index].path);
        }
    }
    // The server keeps its own form of what it was sent: the sidecar holds that form.
    client.fetchCards(
        sidecar.link.addressBook, paths, [this](const book::Made<FetchedCards>& fetched) {
            if (!run || run->over) {
                return;
            }
            if (!fetched) {
                fail(fetched.result);
                return;
            }
            QHash<QString, const ServerCard*> byPath;
            for (const ServerCard& card : fetched.value.cards) {
                byPath.insert(card.path, &card);
            }
            book::Made<SyncOutcome> made;
            SyncOutcome& outcome = made.value;
            outcome.table = table;
            ApplyHere(run->plan, outcome.table);
            outcome.sidecar.link = sidecar.link;
            outcome.sidecar.syncToken = pulledToken;
            SyncSummary& summary = outcome.summary;
            for (int index = 0; index < run->plan.contacts.size(); ++index) {
                const PlannedContact& contact = run->plan.contacts[index];
                const bool wasWritten = run->written.contains(index);
                switch (contact.step) {
                case Step::DeleteHere:
                    ++summary.deletedHere;
                    continue;
                case Step::DeleteThere:
                    summary.deletedThere += wasWritten ? 1 : 0;
                    continue;
                case Step::Forget:
                    continue;
                case Step::LeftThere:
                    summary.leftThere.append(
                        contact.serverFields[0].isEmpty() ? contact.path : contact.serverFields[0]);
                    outcome.sidecar.leftThere.append(leftCard(contact));
                    continue;
                case Step::NotFetched:
                    //: a card's name and why it could not be fetched
                    summary.notFetched.append(
                        QCoreApplication::translate("SyncSession", "%1: %2")
                            .arg(contact.base[0].isEmpty() ? contact.path : contact.base[0],
                                 notFetchedReasons.value(contact.path)));
                    // Kept as it was, without its version, so the next sync fetches it again.
                    if (const SyncedCard* synced = sidecar.cardAtPath(contact.path)) {
                        outcome.sidecar.cards.append(*synced);
                        outcome.sidecar.cards.last().etag.clear();
                    } else {
                        outcome.sidecar.leftThere.append(leftCard(contact));
                    }
                    continue;
                case Step::Conflict:
                    ++(contact.side == Side::TakeServers ? summary.takenFromServer
                                                         : summary.keptAsYours);
                    break;
                default:
                    break;
                }
                summary.sent += wasWritten ? 1 : 0;
                summary.received += contact.changesHere() ? 1 : 0;
                SyncedCard synced = syncedCard(contact, contact.record, contact.result());
                if (const ServerCard* card = byPath.value(contact.path); card && wasWritten) {
                    synced.vcard = card->vcard;
                    if (synced.etag.isEmpty()) {
                        synced.etag = card->etag;
                    }
                    // The contact as the server's form of the card reads: what the next sync
                    // compares with. A detail the reading takes for a field that was empty
                    // here (an e-mail address with no Internet address) is then in that field.
                    book::ContactRecord& record = outcome.table.record(contact.record);
                    if (const ReadCard read = ReadServerCard(card->vcard);
                        read.ok && record.inUse() && read.fields[0] == record.fields[0]) {
                        record.fields = synced.fields = read.fields;
                        record.setDetails(read.details);
                    }
                }
                if (contact.conflictStaysOpen()) {
                    synced.overriddenCard = contact.keptConflict ? contact.overriddenCard
                                                                 : run->cardBeforePush.value(index);
                    synced.overriddenFields = contact.theirs;
                }
                outcome.sidecar.cards.append(synced);
            }
            run->over = true;
            auto done = run->done;
            done(made);
        });
}

} // namespace cardsync
