// SPDX-License-Identifier: GPL-3.0-or-later
// What importing a vCard file costs (read, mapped to the fields, planned against an empty slot),
// beside the floor of merely cutting the same file into lines.
#include "interchange/card_mapping.h"
#include "interchange/import_plan.h"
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
}
BENCHMARK(readVCards)->Arg(500)->Arg(10000)->Unit(benchmark::kMillisecond);

// The whole import up to its preview: cards read, mapped to the fields and details, and planned
// into an empty slot (what the preview shows and the import does). Once the 500 free records are
// taken, a further card is read only for its Name.
void importVCards(benchmark::State& state) {
    const QByteArray bytes = cardFile(static_cast<int>(state.range(0)));
    const book::ContactTable slot;
    for (auto _ : state)
        benchmark::DoNotOptimize(interchange::PlanVCardImport(slot, bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
    if (state.range(0) == 10000)
        state.counters["goal"] = 3.0;
}
BENCHMARK(importVCards)->Arg(500)->Arg(10000)->Unit(benchmark::kMillisecond);

// The floor of both: the same bytes split into lines, each line its own bytes, nothing decoded.
void cutIntoLines(benchmark::State& state) {
    const QByteArray bytes = cardFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QList<QByteArray> lines = bytes.split('\n');
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
void readVCards_floor(benchmark::State& state) {
    cutIntoLines(state);
}
BENCHMARK(readVCards_floor)->Arg(500)->Arg(10000)->Unit(benchmark::kMillisecond);
void importVCards_floor(benchmark::State& state) {
    cutIntoLines(state);
}
BENCHMARK(importVCards_floor)->Arg(500)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
