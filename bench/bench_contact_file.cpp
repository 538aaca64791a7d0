// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and saving a full slot, and the check Update makes, each beside its floor: the least
// any program must do for the same result on the same disk. The read and the save run in turns
// with their floors; a benchmark named X_floor is the floor of X; the counter "goal" is the
// ratio X may reach.
#include "bench_data.h"
#include "bench_floors.h"
#include "bench_in_turns.h"
#include "book/contact_file.h"
#include "book/data_folder.h"
#include "book/line_codec.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

struct SavedSlot {
    QTemporaryDir folder{bench::benchFolderTemplate()};
    QString path = book::ContactFilePath(folder.path(), book::SlotFileBase(1));
    // Where the save's floor writes, so that the read finds the program's file.
    QString floorPath = book::ContactFilePath(folder.path(), book::SlotFileBase(2));
    book::ContactTable table = bench::fullTable();
    QByteArray bytes = book::EncodeContactFile(QString(), table).value;

    SavedSlot() {
        for (const QString& slotPath : {path, floorPath})
            book::WriteContactFile(slotPath, QString(), table);
    }
};

SavedSlot& savedSlot() {
    static SavedSlot slot;
    return slot;
}

// The read in turns with its floor: the same file read whole and decoded through the same table.
void readContactFile(benchmark::State& state) {
    SavedSlot& slot = savedSlot();
    book::ContactTable table;
    bench::DecodedFile decoded;
    bench::RunInTurns(
        state, 8,
        [&] {
            table.ClearAll(); // as the program does before every read
            benchmark::DoNotOptimize(
                book::ReadContactFile(slot.path, table, [](const QString&) {}));
        },
        [&] { benchmark::DoNotOptimize(decoded.read(slot.path)); });
    state.counters["goal"] = 1.1;
    state.SetBytesProcessed(state.iterations() * slot.bytes.size());
}
BENCHMARK(readContactFile)->Unit(benchmark::kMicrosecond)->UseManualTime();

// An empty slot: the file still has 5,501 lines, but reading grows with its bytes.
void readEmptyContactFile(benchmark::State& state) {
    QTemporaryDir folder(bench::benchFolderTemplate());
    const QString path = book::ContactFilePath(folder.path(), book::SlotFileBase(1));
    book::WriteContactFile(path, QString(), book::ContactTable());
    book::ContactTable table;
    for (auto _ : state) {
        table.ClearAll();
        benchmark::DoNotOptimize(book::ReadContactFile(path, table, [](const QString&) {}));
    }
}
BENCHMARK(readEmptyContactFile)->Unit(benchmark::kMicrosecond);

void encodeContactFile(benchmark::State& state) {
    const book::ContactTable table = bench::fullTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(book::EncodeContactFile(QString(), table));
}
BENCHMARK(encodeContactFile)->Unit(benchmark::kMicrosecond);

// The save (serialise, temporary file, fsync, rename, folder fsync, the .BAK) in turns with its
// floor: the same table encoded through the same table and saved, into a slot of its own, as the
// least safe save does: the old file linked as the backup, the new one written unnamed, synced,
// named and renamed over it, the folder synced. A sync's wait differs from one to the next: a
// repetition takes half a second for enough of them.
void saveContactFile(benchmark::State& state) {
    SavedSlot& slot = savedSlot();
    const QString backup = book::BackupPath(slot.floorPath);
    bench::RunInTurns(
        state, 1,
        [&] { benchmark::DoNotOptimize(book::WriteContactFile(slot.path, QString(), slot.table)); },
        [&] { bench::SaveLikeFloor(slot.floorPath, backup, bench::EncodeLikeFloor(slot.table)); });
    state.counters["goal"] = 1.1;
}
BENCHMARK(saveContactFile)->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(0.5);

// Update checks the ten boxes of a record (all but the Name, which it checks on its own).
QStringList tenFullBoxes() {
    QStringList texts;
    for (int f = 2; f <= book::FieldCount; ++f)
        texts << bench::longField(500, f);
    return texts;
}

void unstorableCharacterCheck(benchmark::State& state) {
    const QStringList texts = tenFullBoxes();
    for (auto _ : state) {
        for (const QString& text : texts)
            benchmark::DoNotOptimize(book::UnstorableCharacters(text));
    }
    state.counters["goal"] = 2.0;
}
BENCHMARK(unstorableCharacterCheck)->Unit(benchmark::kNanosecond);

// The same texts encoded once through the table.
void unstorableCharacterCheck_floor(benchmark::State& state) {
    const QStringList texts = tenFullBoxes();
    for (auto _ : state) {
        for (const QString& text : texts)
            benchmark::DoNotOptimize(book::EncodeLine(text));
    }
}
BENCHMARK(unstorableCharacterCheck_floor)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
