// What startup and Save cost with a full slot: reading, encoding and writing 500 contacts.
#include "book/contact_file.h"
#include "book/data_folder.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

book::ContactTable fullTable() {
    book::ContactTable table;
    for (int r = 1; r <= book::RecordCount; ++r) {
        for (int f = 1; f <= book::FieldCount; ++f)
            table.setField(r, f, QStringLiteral("Müller & Søn, field %1 of %2").arg(f).arg(r));
    }
    return table;
}

void readFullFile(benchmark::State& state) {
    QByteArray bytes = *book::EncodeContactFile(QString(), fullTable()).bytes;
    for (auto _ : state) {
        QBuffer input(&bytes);
        input.open(QIODevice::ReadOnly);
        book::ContactTable table;
        benchmark::DoNotOptimize(book::ReadContactFile(input, table, [](const QString&) {}));
    }
}
BENCHMARK(readFullFile)->Unit(benchmark::kMillisecond);

void encodeFullFile(benchmark::State& state) {
    const book::ContactTable table = fullTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(book::EncodeContactFile(QString(), table));
}
BENCHMARK(encodeFullFile)->Unit(benchmark::kMillisecond);

void saveFullFile(benchmark::State& state) {
    const book::ContactTable table = fullTable();
    QTemporaryDir folder;
    const QString path = book::ContactFilePath(folder.path(), book::DefaultFileBase());
    for (auto _ : state)
        benchmark::DoNotOptimize(book::WriteContactFile(path, QString(), table));
}
BENCHMARK(saveFullFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
