// SPDX-License-Identifier: GPL-3.0-or-later
// What a sync of 500 contacts costs against a local Radicale, each way, beside the same number
// of plain PUT or GET requests (four at a time, as the sync writes): the price of the pull, the
// multiget, the If-Match checks and the final fetch of what the server stored.
#include "../tests/sync/radicale_server.h"
#include "sync/carddav_client.h"
#include "sync/sync_session.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <benchmark/benchmark.h>

namespace {

// Among the tests (DEXMOOR_BENCH_ONCE) the benchmark only has to run: a few contacts, once.
const bool RunOnce = qEnvironmentVariableIsSet("DEXMOOR_BENCH_ONCE");
const int Contacts = RunOnce ? 20 : 500;
const int Repeats = RunOnce ? 1 : 3;
constexpr int Parallel = 4;

RadicaleServer* server = nullptr;
int books = 0;

QString freshBook() {
    const QString name = QStringLiteral("bench%1").arg(++books);
    server->makeAddressBook(name, name);
    return name;
}

QByteArray card(int i) {
    return QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:bench-%1\r\nFN:Person %1\r\n"
                          "N:Person %1;;;;\r\nTEL;TYPE=VOICE:+49 30 %1\r\n"
                          "EMAIL:person%1@example.org\r\nEND:VCARD\r\n")
        .arg(i)
        .toUtf8();
}

// Sends the requests, `Parallel` at a time, and waits for the last answer.
void sendAll(QNetworkAccessManager& network, const QByteArray& verb, const QUrl& book,
             bool withBody) {
    int next = 0;
    int open = 0;
    QEventLoop loop;
    std::function<void()> launch = [&] {
        while (open < Parallel && next < Contacts) {
            const int i = next++;
            QNetworkRequest request(book.resolved(QUrl(QStringLiteral("c%1.vcf").arg(i))));
            request.setRawHeader(
                "Authorization",
                "Basic " +
                    (server->user() + QLatin1Char(':') + server->password()).toUtf8().toBase64());
            request.setRawHeader("Content-Type", "text/vcard; charset=utf-8");
            QNetworkReply* reply =
                network.sendCustomRequest(request, verb, withBody ? card(i) : QByteArray());
            ++open;
            QObject::connect(reply, &QNetworkReply::finished, [&, reply] {
                reply->readAll();
                reply->deleteLater();
                --open;
                if (next == Contacts && open == 0) {
                    loop.quit();
                }
                launch();
            });
        }
    };
    launch();
    loop.exec();
}

bool runSync(cardsync::CardDavClient& client, book::ContactTable& table,
             cardsync::Sidecar& sidecar) {
    cardsync::SyncSession session(client, table, sidecar);
    QEventLoop loop;
    bool ok = false;
    session.prepare([&](const book::Made<cardsync::SyncPlan>& plan) {
        if (!plan) {
            loop.quit();
            return;
        }
        session.carryOut(plan.value, [&](const book::Made<cardsync::SyncOutcome>& outcome) {
            ok = outcome.result.ok;
            if (ok) {
                table = outcome.value.table;
                sidecar = outcome.value.sidecar;
            }
            loop.quit();
        });
    });
    loop.exec();
    return ok;
}

cardsync::Sidecar linkedTo(const QString& book) {
    cardsync::Sidecar sidecar;
    sidecar.link = {server->url(), server->user(), server->addressBookUrl(book), book};
    return sidecar;
}

void syncFullSlotToEmptyBook(benchmark::State& state) {
    QNetworkAccessManager network;
    cardsync::CardDavClient client(network);
    client.setAccount({server->url(), server->user(), server->password()});
    for (auto _ : state) {
        state.PauseTiming();
        book::ContactTable table;
        for (int i = 1; i <= Contacts; ++i) {
            table.setField(i, book::Name, QStringLiteral("Person %1").arg(i));
            table.setField(i, book::Voice, QStringLiteral("+49 30 %1").arg(i));
        }
        cardsync::Sidecar sidecar = linkedTo(freshBook());
        state.ResumeTiming();
        if (!runSync(client, table, sidecar)) {
            state.SkipWithError("the sync failed");
        }
    }
}
BENCHMARK(syncFullSlotToEmptyBook)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(Repeats);

void syncFullBookToEmptySlot(benchmark::State& state) {
    QNetworkAccessManager network;
    cardsync::CardDavClient client(network);
    client.setAccount({server->url(), server->user(), server->password()});
    for (auto _ : state) {
        state.PauseTiming();
        const QString book = freshBook();
        sendAll(network, "PUT", server->addressBookUrl(book), true);
        book::ContactTable table;
        cardsync::Sidecar sidecar = linkedTo(book);
        state.ResumeTiming();
        if (!runSync(client, table, sidecar)) {
            state.SkipWithError("the sync failed");
        }
    }
}
BENCHMARK(syncFullBookToEmptySlot)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(Repeats);

void plainPuts(benchmark::State& state) {
    QNetworkAccessManager network;
    for (auto _ : state) {
        state.PauseTiming();
        const QUrl book = server->addressBookUrl(freshBook());
        state.ResumeTiming();
        sendAll(network, "PUT", book, true);
    }
}
BENCHMARK(plainPuts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(Repeats);

void plainGets(benchmark::State& state) {
    QNetworkAccessManager network;
    const QUrl book = server->addressBookUrl(freshBook());
    sendAll(network, "PUT", book, true);
    for (auto _ : state) {
        sendAll(network, "GET", book, false);
    }
}
BENCHMARK(plainGets)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(Repeats);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    RadicaleServer radicale;
    if (!radicale.start()) {
        qFatal("Radicale did not start: %s", qPrintable(radicale.error()));
    }
    server = &radicale;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
