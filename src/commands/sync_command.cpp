// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/data_folder.h"
#include "commands/run_command.h"
#include "sync/credentials.h"
#include "sync/server_connection.h"
#include "sync/sidecar.h"
#include "sync/sync_session.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

// --sync and --sync-all: a linked slot synced as the preview's defaults would (conflicts kept
// as this side's and asked again at the next sync), with the server password from the secret
// store or given by the user.

namespace commands {

namespace {

using cardsync::Sidecar;

struct SyncRun {
    std::unique_ptr<SlotStore> store;
    QString label;
    QString sidecarPath;
    QString lineToStore;
    Sidecar sidecar;
    cardsync::ServerConnection* client = nullptr;
    cardsync::SyncSession* session = nullptr;
    CommandDone done;
    std::function<void()> endSync; // set once the slot is this run's to sync

    // Answers once; the network objects go from the event loop, outside their own callbacks.
    void finish(const CommandResult& result) {
        // The connection goes after the session that uses it.
        if (cardsync::ServerConnection* connection = client) {
            const auto end = [connection] { delete connection; };
            if (session)
                QObject::connect(session, &QObject::destroyed, end);
            else
                QTimer::singleShot(0, end);
        }
        if (session)
            session->deleteLater();
        session = nullptr;
        client = nullptr;
        if (const std::function<void()> end = std::exchange(endSync, {}))
            end();
        const CommandDone answer = std::move(done);
        done = {};
        if (answer)
            answer(result);
    }
};

QString failedSync(const SyncRun& run, const book::Result& result) {
    QString reason = result.reason.isEmpty()
                         ? QCoreApplication::translate("SyncCommand", "something went wrong")
                         : result.reason;
    if (!result.subject.isEmpty())
        //: a reason and the address or file it concerns
        reason = QCoreApplication::translate("SyncCommand", "%1 (%2)").arg(reason, result.subject);
    return QCoreApplication::translate("SyncCommand",
                                       "Could not sync %1 with %2: %3. Nothing here was changed.")
        .arg(run.label, run.sidecar.link.displayName, reason);
}

QString summaryOf(const SyncRun& run, const cardsync::SyncSummary& summary) {
    QString text =
        QCoreApplication::translate("SyncCommand", "Synced %1 with %2: %3 received, %4 sent, %5 "
                                                   "deleted here, %6 deleted there.")
            .arg(run.label, run.sidecar.link.displayName)
            .arg(summary.received)
            .arg(summary.sent)
            .arg(summary.deletedHere)
            .arg(summary.deletedThere);
    if (summary.keptAsYours > 0)
        text += QLatin1Char(' ') + QCoreApplication::translate("SyncCommand",
                                                               "Conflicts kept as yours, to be "
                                                               "asked again at the next sync: %1.")
                                       .arg(summary.keptAsYours);
    if (!summary.leftThere.isEmpty())
        text +=
            QLatin1Char(' ') + QCoreApplication::translate("SyncCommand", "Left on the server: %1.")
                                   .arg(summary.leftThere.join(QStringLiteral(", ")));
    return text + QLatin1Char('\n');
}

void stored(const std::shared_ptr<SyncRun>& run, const book::ContactTable& before,
            const cardsync::SyncOutcome& outcome) {
    if (!(outcome.table == before) || run->lineToStore != run->store->passwordLine()) {
        if (const book::Result saved = run->store->store(outcome.table, run->lineToStore); !saved) {
            run->finish(CommandResult::failed(
                saved.reason + QLatin1Char(' ') +
                QCoreApplication::translate("SyncCommand",
                                            "The server has the sync's changes; the next sync "
                                            "compares both sides again.")));
            return;
        }
    }
    CommandResult result;
    result.output = summaryOf(*run, outcome.summary).toUtf8();
    if (const book::Result written = cardsync::SaveSidecar(run->sidecarPath, outcome.sidecar);
        !written)
        result.errors =
            QCoreApplication::translate("SyncCommand", "The record of this sync could not be "
                                                       "written (%1); the next sync compares both "
                                                       "sides again.")
                .arg(written.reason) +
            QLatin1Char('\n');
    run->finish(result);
}

void startSync(const std::shared_ptr<SyncRun>& run, const QString& password) {
    run->client = cardsync::ConnectToCardDav().release();
    run->client->setAccount({run->sidecar.link.server, run->sidecar.link.user, password});
    // Nobody is asked: a server that sends the sync elsewhere is not followed.
    run->client->setConfirmRedirect([](const QUrl&, const QUrl&) { return false; });
    run->client->allowOrigin(run->sidecar.link.addressBook);
    const book::ContactTable before = run->store->table();
    run->session = new cardsync::SyncSession(*run->client, before, run->sidecar);
    run->session->prepare([run, before](const book::Made<cardsync::SyncPlan>& plan) {
        if (!plan) {
            run->finish(CommandResult::failed(failedSync(*run, plan.result)));
            return;
        }
        // The preview's defaults: every step as planned, each conflict kept as this side's.
        run->session->carryOut(
            plan.value, [run, before](const book::Made<cardsync::SyncOutcome>& outcome) {
                if (!outcome) {
                    run->finish(CommandResult::failed(failedSync(*run, outcome.result)));
                    return;
                }
                stored(run, before, outcome.value);
            });
    });
}

// A slot that --sync-all passes over is told, and is no failure of the run.
CommandResult skipped(const QString& message) {
    CommandResult result = CommandResult::failed(message);
    result.exitCode = Success;
    return result;
}

// mayAsk: false for --sync-all, which skips a slot that would need a password.
void syncSlot(const CommandRequest& request, Slots& allSlots, int slot,
              cardsync::Credentials& credentials, bool mayAsk, CommandDone done) {
    auto run = std::make_shared<SyncRun>();
    run->done = std::move(done);
    run->label = SlotLabel(allSlots, slot);
    run->sidecarPath = book::SyncFilePath(allSlots.contactFile(slot));
    if (const book::Result free = allSlots.beginSync(slot); !free) {
        run->finish(CommandResult::failed(free.reason));
        return;
    }
    run->endSync = [&allSlots, slot] { allSlots.endSync(slot); };
    run->store = allSlots.store(slot);
    if (const book::Result loaded = run->store->load(); !loaded) {
        run->finish(CommandResult::failed(loaded.reason));
        return;
    }
    if (!mayAsk && !run->store->passwordLine().isEmpty()) {
        run->finish(skipped(QCoreApplication::translate(
                                "SyncCommand", "%1 has a password and was not synced: sync it with "
                                               "\"dexmoor --sync\" at a terminal.")
                                .arg(run->label)));
        return;
    }
    if (std::optional<CommandResult> refused = CheckSlotPassword(
            run->store->passwordLine(), request.slotPassword, run->label, &run->lineToStore)) {
        run->finish(*refused);
        return;
    }
    const book::Made<std::optional<Sidecar>> loaded = cardsync::LoadSidecar(run->sidecarPath);
    if (!loaded) {
        run->finish(CommandResult::failed(
            QCoreApplication::translate("SyncCommand",
                                        "%1 was not synced: its sync record %2 could not be "
                                        "read: %3.")
                .arg(run->label, run->sidecarPath, loaded.result.reason)));
        return;
    }
    if (!loaded.value) {
        run->finish(CommandResult::failed(
            QCoreApplication::translate("SyncCommand",
                                        "%1 is not linked to an address book: link it in the "
                                        "window first.")
                .arg(run->label)));
        return;
    }
    run->sidecar = *loaded.value;
    if (request.serverPassword) {
        startSync(run, *request.serverPassword);
        return;
    }
    const cardsync::SyncLink link = run->sidecar.link;
    credentials.readPassword(
        cardsync::CredentialKey(link.user, link.server.toString()),
        [run, link, mayAsk](const book::Made<QString>& secret) {
            if (secret) {
                startSync(run, secret.value);
                return;
            }
            const QString prompt =
                QCoreApplication::translate("SyncCommand", "Server password of %1 on %2: ")
                    .arg(link.user, link.server.host());
            run->finish(
                mayAsk ? CommandResult::needs(Need::ServerPassword, prompt)
                       : skipped(QCoreApplication::translate(
                                     "SyncCommand", "%1 was not synced: the secret store holds no "
                                                    "password for %2 on %3 (%4).")
                                     .arg(run->label, link.user, link.server.host(),
                                          secret.result.reason)));
        });
}

void syncFrom(int slot, Slots& allSlots, cardsync::Credentials& credentials,
              std::shared_ptr<CommandResult> sofar, int synced, CommandDone done) {
    while (slot <= book::SlotCount &&
           !QFileInfo::exists(book::SyncFilePath(allSlots.contactFile(slot))))
        ++slot;
    if (slot > book::SlotCount) {
        if (synced == 0)
            sofar->exitCode = NothingDone;
        if (sofar->output.isEmpty() && sofar->errors.isEmpty())
            sofar->errors += QCoreApplication::translate("SyncCommand", "No slot is linked to an "
                                                                        "address book.") +
                             QLatin1Char('\n');
        done(*sofar);
        return;
    }
    CommandRequest request;
    request.command = Command::Sync;
    syncSlot(request, allSlots, slot, credentials, false,
             [slot, &allSlots, &credentials, sofar, synced, done](const CommandResult& result) {
                 sofar->output += result.output;
                 sofar->errors += result.errors;
                 if (result.exitCode != Success)
                     sofar->exitCode = NothingDone;
                 syncFrom(slot + 1, allSlots, credentials, sofar,
                          synced + (result.output.isEmpty() ? 0 : 1), done);
             });
}

} // namespace

void RunSync(const CommandRequest& request, Slots& allSlots, int slot,
             cardsync::Credentials& credentials, CommandDone done) {
    syncSlot(request, allSlots, slot, credentials, true, std::move(done));
}

void RunSyncAll(Slots& allSlots, cardsync::Credentials& credentials, CommandDone done) {
    syncFrom(1, allSlots, credentials, std::make_shared<CommandResult>(), 0, std::move(done));
}

} // namespace commands
