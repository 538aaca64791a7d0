// SPDX-License-Identifier: GPL-3.0-or-later
// What reading a vCard file costs, beside the floor of merely cutting the same file into lines.
#include "interchange/card_mapping.h"
#include "interchange/import_source.h"
#include "interchange/vcard.h"

#include <QList>
#include <benchmark/benchmark.h>

namespace {

// A file of `count` cards as exporters write them: 3.0 from our own writer, with a folded
// note, escapes and several numbers.
QByteArray cardFile(int count) {
    QList<book::ContactRecord> records;
    for (int i = 0; i < count; ++i) {
        book::ContactRecord record;
        for (int field = 1; field <= book::FieldCount; ++field)
            record.setField(field, QStringLiteral("Müller & Søn; field %1, card %2 with some more "
                                                  "text to fold")
                                       .arg(field)
                                       .arg(i));
        record.setField(book::Internet, QStringLiteral("person%1@example.com").arg(i));
        records.append(record);
    }
    return interchange::WriteContactsVCards(records);
}

void readVCards(benchmark::State& state) {
    const QByteArray bytes = cardFile(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(interchange::ReadVCards(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
    if (state.range(0) == 10000)
        state.counters["goal"] = 8.0;
}
BENCHMARK(readVCards)->Arg(500)->Arg(10000)->Unit(benchmark::kMillisecond);

// Cards read and mapped to the eleven fields: what an import reads.
void readVCardsToFields(benchmark::State& state) {
    const QByteArray bytes = cardFile(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(interchange::ContactsFromVCards(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(readVCardsToFields)->Arg(500)->Arg(10000)->Unit(benchmark::kMillisecond);

// The floor: the same bytes cut into lines, nothing decoded.
void readVCards_floor(benchmark::State& state) {
    const QByteArray bytes = cardFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QList<QByteArray> lines = bytes.split('\n');
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(readVCards_floor)->Arg(500)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
