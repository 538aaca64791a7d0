// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and saving a full slot, and the check Update makes, each beside its floor: the least
// any program must do for the same result on the same disk. A benchmark named X_floor is the
// floor of X; the counter "goal" is the ratio X may reach.
#include "bench_data.h"
#include "book/contact_file.h"
#include "book/data_folder.h"
#include "book/line_codec.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

struct SavedSlot {
    QTemporaryDir folder{bench::benchFolderTemplate()};
    QString path = book::ContactFilePath(folder.path(), book::SlotFileBase(1));
    book::ContactTable table = bench::fullTable();
    QByteArray bytes = book::EncodeContactFile(QString(), table).value;

    SavedSlot() { book::WriteContactFile(path, QString(), table); }
};

SavedSlot& savedSlot() {
    static SavedSlot slot;
    return slot;
}

void readContactFile(benchmark::State& state) {
    SavedSlot& slot = savedSlot();
    book::ContactTable table;
    for (auto _ : state) {
        table.ClearAll(); // as the program does before every read
        benchmark::DoNotOptimize(book::ReadContactFile(slot.path, table, [](const QString&) {}));
    }
    state.counters["goal"] = 2.0;
    state.SetBytesProcessed(state.iterations() * slot.bytes.size());
}
BENCHMARK(readContactFile)->Unit(benchmark::kMicrosecond);

// The same file read whole and split at its line ends.
void readContactFile_floor(benchmark::State& state) {
    SavedSlot& slot = savedSlot();
    for (auto _ : state) {
        QFile file(slot.path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        const char* next = bytes.constData();
        const char* const end = next + bytes.size();
        int lines = 0;
        while (const void* lineEnd = std::memchr(next, '\n', static_cast<size_t>(end - next))) {
            next = static_cast<const char*>(lineEnd) + 1;
            ++lines;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * slot.bytes.size());
}
BENCHMARK(readContactFile_floor)->Unit(benchmark::kMicrosecond);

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

// Serialise, temporary file, fsync, rename, folder fsync, the .BAK.
void saveContactFile(benchmark::State& state) {
    SavedSlot& slot = savedSlot();
    for (auto _ : state)
        benchmark::DoNotOptimize(book::WriteContactFile(slot.path, QString(), slot.table));
    state.counters["goal"] = 1.5;
}
BENCHMARK(saveContactFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same bytes written to a new file, fdatasync, renamed over the old one.
void saveContactFile_floor(benchmark::State& state) {
    SavedSlot& slot = savedSlot();
    const QByteArray path = QFile::encodeName(slot.path);
    const QByteArray newPath = path + ".new";
    for (auto _ : state) {
        const int fd = ::open(newPath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        benchmark::DoNotOptimize(::write(fd, slot.bytes.constData(), slot.bytes.size()));
        ::fdatasync(fd);
        ::close(fd);
        ::rename(newPath.constData(), path.constData());
    }
}
BENCHMARK(saveContactFile_floor)->Unit(benchmark::kMicrosecond)->UseRealTime();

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
