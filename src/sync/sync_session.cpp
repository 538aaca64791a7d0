#include "sync/sync_session.h"

#include "interchange/card_mapping.h"
#include "interchange/vcard.h"
#include "sync/failed.h"

#include <QHash>
#include <QMap>
#include <QSet>

namespace cardsync {

namespace {

constexpr int ParallelWrites = 4;
constexpr int WriteAttempts = 3; // a card that changes under every write is given up on

book::ContactRecord recordOf(const FieldValues& fields) {
    book::ContactRecord record;
    record.fields = fields;
    return record;
}

ServerCardState stateOf(const ServerCard& card, const SyncedCard* synced) {
    const ReadCard read = ReadServerCard(card.vcard);
    ServerCardState state{card.path, card.etag, read.uid, card.vcard, read.fields};
    if (!read.ok && synced) {
        // A linked card Dexmoor cannot read any more is left as it was last synced.
        state.fields = synced->fields;
        state.uid = synced->uid;
    }
    return state;
}

} // namespace

ReadCard ReadServerCard(const QByteArray& vcard) {
    ReadCard read;
    const book::Made<QList<interchange::VCard>> cards = interchange::ReadVCards(vcard);
    if (!cards || cards.value.size() != 1) {
        return read;
    }
    read.ok = true;
    read.uid = cards.value.first().uid();
    read.fields = FieldsOf(interchange::RecordFromCard(cards.value.first()));
    return read;
}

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

SyncSession::SyncSession(CardDavClient& client, const book::ContactTable& table, Sidecar sidecar,
                         QObject* parent)
    : QObject(parent), client(client), table(table), sidecar(std::move(sidecar)) {}

SyncSession::~SyncSession() = default;

void SyncSession::prepare(std::function<void(const book::Made<SyncPlan>&)> done) {
    const QUrl addressBook = sidecar.link.addressBook;
    client.pullChanges(addressBook, sidecar.syncToken,
                       [this, addressBook, done](const book::Made<CollectionChanges>& pulled) {
                           if (!pulled) {
                               done(Failed<SyncPlan>(pulled.result));
                               return;
                           }
                           pulledToken = pulled.value.syncToken;
                           // Every card on the server now, with its ETag.
                           QMap<QString, QString> now;
                           if (!pulled.value.complete) {
                               for (const SyncedCard& card : std::as_const(sidecar.cards)) {
                                   now.insert(card.path, card.etag);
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
                               const SyncedCard* synced = sidecar.cardAtPath(it.key());
                               if (!synced || synced->etag != it.value()) {
                                   toFetch.append(it.key());
                               }
                           }
                           client.fetchCards(
                               addressBook, toFetch,
                               [this, now, done](const book::Made<QList<ServerCard>>& fetched) {
                                   if (!fetched) {
                                       done(Failed<SyncPlan>(fetched.result));
                                       return;
                                   }
                                   QHash<QString, const ServerCard*> byPath;
                                   for (const ServerCard& card : fetched.value) {
                                       byPath.insert(card.path, &card);
                                   }
                                   QList<ServerCardState> server;
                                   for (auto it = now.cbegin(); it != now.cend(); ++it) {
                                       const SyncedCard* synced = sidecar.cardAtPath(it.key());
                                       if (const ServerCard* card = byPath.value(it.key())) {
                                           server.append(stateOf(*card, synced));
                                       } else if (synced && synced->etag == it.value()) {
                                           server.append({synced->path, synced->etag, synced->uid,
                                                          synced->vcard, synced->fields});
                                       } // else: deleted between the listing and the fetch
                                   }
                                   book::Made<SyncPlan> plan;
                                   plan.value = PlanSync(table, sidecar, server);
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
    const book::ContactRecord after = recordOf(contact.result());
    interchange::VCard card;
    const book::Made<QList<interchange::VCard>> seen = interchange::ReadVCards(contact.serverCard);
    if (contact.serverCard.isEmpty() || !seen || seen.value.isEmpty()) {
        card = interchange::CardFromRecord(after);
    } else {
        const FieldValues& before =
            contact.step == Step::SendAgain ? contact.base : contact.serverFields;
        card = interchange::PatchCard(seen.value.first(), recordOf(before), after);
    }
    if (contact.path.isEmpty()) {
        contact.uid = card.uid();
        contact.path = addressBook.path(QUrl::FullyEncoded) +
                       QString::fromLatin1(QUrl::toPercentEncoding(contact.uid)) +
                       QStringLiteral(".vcf");
        contact.etag.clear();
    }
    if (!run->cardBeforePush.contains(index)) {
        run->cardBeforePush.insert(index, contact.serverCard);
    }
    client.putCard(addressBook, contact.path, interchange::WriteVCard(card), contact.etag, written);
}

void SyncSession::refetchAndMerge(int index, int attempt) {
    if (attempt + 1 >= WriteAttempts) {
        fail(book::Result::failure(QStringLiteral("the card kept changing on the server while "
                                                  "Dexmoor wrote it; try again later"),
                                   0, run->plan.contacts[index].path));
        return;
    }
    const QString path = run->plan.contacts[index].path;
    client.fetchCards(sidecar.link.addressBook, {path},
                      [this, index, attempt](const book::Made<QList<ServerCard>>& fetched) {
                          if (!run || run->over) {
                              return;
                          }
                          if (!fetched) {
                              fail(fetched.result);
                              return;
                          }
                          PlannedContact& contact = run->plan.contacts[index];
                          const SyncedCard* synced = sidecar.cardAtPath(contact.path);
                          std::optional<ServerCardState> newer;
                          if (!fetched.value.isEmpty()) {
                              newer = stateOf(fetched.value.first(), synced);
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
        sidecar.link.addressBook, paths, [this](const book::Made<QList<ServerCard>>& fetched) {
            if (!run || run->over) {
                return;
            }
            if (!fetched) {
                fail(fetched.result);
                return;
            }
            QHash<QString, const ServerCard*> byPath;
            for (const ServerCard& card : fetched.value) {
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
                SyncedCard synced;
                synced.record = contact.record;
                synced.path = contact.path;
                synced.etag = contact.etag;
                synced.uid = contact.uid;
                synced.vcard = contact.serverCard;
                synced.fields = contact.result();
                if (const ServerCard* card = byPath.value(contact.path); card && wasWritten) {
                    synced.vcard = card->vcard;
                    if (synced.etag.isEmpty()) {
                        synced.etag = card->etag;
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
