// SPDX-License-Identifier: GPL-3.0-or-later
// What the user waits for from choosing a long vCard file to the import preview on the screen,
// and the memory it takes above the window's own, beside the floor of reading the same file and
// splitting it into lines. The files come in UTF-8 and in UTF-16 as Outlook and phones export.
#include "bench_data.h"
#include "bench_floors.h"
#include "bench_in_turns.h"
#include "bench_main.h"
#include "bench_peak.h"
#include "book/contact_file.h"
#include "book/data_folder.h"
#include "main_window/contacts.h"
#include "main_window/import_dialog.h"
#include "ui/scripted_window_services.h"

#include <QApplication>
#include <QFile>
#include <QStringEncoder>
#include <QTableWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

// Among the tests (DEXMOOR_BENCH_ONCE) the benchmark only has to run: a smaller file.
const qsizetype FileBytes =
    qEnvironmentVariableIsSet("DEXMOOR_BENCH_ONCE") ? 2'000'000 : 60'000'000;
// Every this many cards one names a contact of the slot.
constexpr int InSlotEvery = 887;
constexpr int SlotContacts = 250;

QString personName(int card) {
    return QStringLiteral("Given%1 Family%1").arg(card);
}

// How a long file's text is written: UTF-8 without a byte-order mark, or UTF-16 little-endian
// with one.
enum class Encoding { Utf8, Utf16 };

// The text in the file's encoding.
class FileText {
public:
    FileText(Encoding encoding, qsizetype size)
        : encoder(encoding == Encoding::Utf8 ? QStringConverter::Utf8 : QStringConverter::Utf16LE) {
        file.reserve(size + 512);
        if (encoding == Encoding::Utf16)
            file = "\xFF\xFE";
    }
    void add(const QString& text) { file += encoder.encode(text); }

    QByteArray file;

private:
    QStringEncoder encoder;
};

// Cards as a phone exports them, about 270 bytes each in UTF-8 (a file of 60 MB holds 223,448,
// in UTF-16 half as many), up to `size` bytes.
QByteArray longCardFile(qsizetype size, Encoding encoding) {
    FileText text(encoding, size);
    for (int card = 0; text.file.size() < size; ++card) {
        text.add(QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Family%1;Given%1;;;\r\nFN:%2\r\n"
                                "TEL;TYPE=CELL:+41 79 %3\r\nTEL;TYPE=HOME:+41 44 %3\r\n"
                                "EMAIL;TYPE=INTERNET:given%1.family%1@example.com\r\n"
                                "ADR;TYPE=HOME:;;Street %1;Zürich;;8000;Switzerland\r\n"
                                "END:VCARD\r\n")
                     .arg(card)
                     .arg(personName(card))
                     .arg(1000000 + card));
    }
    return text.file;
}

// The same contacts as rows of a header we know (every column one the rows are read by), up to
// `size` bytes.
QByteArray longCsvFile(qsizetype size, Encoding encoding) {
    FileText text(encoding, size);
    text.add(QStringLiteral("Name,Mobile Phone,Home Phone,E-mail Address,Home Street,Home City,"
                            "Home Postal Code,Home Country\r\n"));
    for (int card = 0; text.file.size() < size; ++card) {
        text.add(QStringLiteral("%2,+41 79 %3,+41 44 %3,given%1.family%1@example.com,Street %1,"
                                "Zürich,8000,Switzerland\r\n")
                     .arg(card)
                     .arg(personName(card))
                     .arg(1000000 + card));
    }
    return text.file;
}

// The slot: 250 contacts named as cards (and rows) spread over the whole file, without numbers, so
// each of those cards completes its contact; 250 free records.
book::ContactTable slotTable() {
    book::ContactTable table;
    for (int number = 1; number <= SlotContacts; ++number)
        table.setField(number, book::Name, personName(number * InSlotEvery));
    return table;
}

// The preview as the program shows it, closed again at once.
class PreviewDialogs : public Dialogs {
public:
    QWidget* parent = nullptr;
    int listed = 0;

    std::optional<LinkForm> AskLink(const QString&, const LinkForm&) override { return {}; }
    int ChooseAddressBook(const QStringList&) override { return -1; }
    bool ReviewSyncPlan(const QString&, cardsync::SyncPlan&) override { return false; }
    print::PrintOutcome ShowPrintDialog(const print::PrintJob&) override { return {}; }
    std::optional<interchange::ImportPlan> ReviewImport(const ImportReview& review) override {
        ImportDialog dialog(review, parent);
        dialog.show();
        QApplication::processEvents();
        listed = dialog.Table_Preview->rowCount();
        return std::nullopt;
    }
};

// The long files of the benchmark's argument: 0 the vCard file, 1 the CSV file, 2 and 3 the same
// in UTF-16.
struct LongFile {
    const char* name;
    Encoding encoding;
    QByteArray (*make)(qsizetype size, Encoding encoding);
};
const LongFile LongFiles[] = {{"long.vcf", Encoding::Utf8, longCardFile},
                              {"long.csv", Encoding::Utf8, longCsvFile},
                              {"long-utf16.vcf", Encoding::Utf16, longCardFile},
                              {"long-utf16.csv", Encoding::Utf16, longCsvFile}};

Encoding encodingOf(const QString& path) {
    for (const LongFile& file : LongFiles) {
        if (path.endsWith(QLatin1Char('/') + QLatin1String(file.name)))
            return file.encoding;
    }
    return Encoding::Utf8;
}

// The long files on disk beside the data folder, and the main window over the slot.
struct ImportFixture {
    QTemporaryDir folder{bench::benchFolderTemplate()};
    ui::ScriptedWindowServices services{folder.path()};
    PreviewDialogs dialogs;
    book::ContactBook book;
    std::unique_ptr<Contacts> window;

    explicit ImportFixture(bool writeFiles = true) {
        if (writeFiles) {
            for (const LongFile& longFile : LongFiles) {
                QFile file(folder.filePath(QLatin1String(longFile.name)));
                file.open(QIODevice::WriteOnly);
                file.write(longFile.make(FileBytes, longFile.encoding));
            }
        }
        book::WriteContactFile(book::ContactFilePath(folder.path(), book::SlotFileBase(1)),
                               QString(), slotTable());
        window = std::make_unique<Contacts>(book, services, dialogs);
        dialogs.parent = window.get();
        window->Startup();
        window->show();
        QApplication::processEvents();
    }

    QString fileOf(int64_t format) const {
        return folder.filePath(QLatin1String(LongFiles[format].name));
    }
};

// Made at first use, ended in main() while the application still stands.
std::unique_ptr<ImportFixture> made;

ImportFixture& fixture() {
    if (!made)
        made = std::make_unique<ImportFixture>();
    return *made;
}

void showPreview(ImportFixture& shown, const QString& path) {
    shown.window->ImportFile(path);
}

// The floor: the file read whole and split into lines, each line its own bytes. A file in UTF-16
// is split at its line feeds, each line decoded into its own text: on a little-endian machine
// the decoding of UTF-16 little-endian is a copy.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
void readAndSplit(const QString& path) {
    const QByteArray bytes = bench::ReadWhole(path);
    if (encodingOf(path) == Encoding::Utf8) {
        QList<QByteArray> lines = bytes.split('\n');
        benchmark::DoNotOptimize(lines);
        return;
    }
    // After the byte-order mark.
    const QStringView text(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                           (bytes.size() - 2) / 2);
    QStringList lines;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        lines.append(text.sliced(start, end - start).toString());
        start = end + 1;
    }
    benchmark::DoNotOptimize(lines);
}

// The preview in turns with its floor; the peak memory of each in a child of its own.
void previewLongFile(benchmark::State& state) {
    ImportFixture& shown = fixture();
    const QString path = shown.fileOf(state.range(0));
    bench::RunInTurns(
        state, 1, [&] { showPreview(shown, path); }, [&] { readAndSplit(path); });
    state.SetBytesProcessed(state.iterations() * FileBytes);
    state.counters["listed"] = shown.dialogs.listed;
    bench::CountPeakAboveIdle(state, "preview", path);
    bench::CountPeakAboveIdle(state, "floor", path, "floor_peak_rss");
    state.counters["goal"] = 3.0;
    state.counters["rss_limit"] = 200.0 * 1024;
}
BENCHMARK(previewLongFile)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    // A child that measures one job's peak memory above the window's idle one.
    if (const std::optional<bench::PeakJob> job = bench::PeakJobOfThisProcess()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        ImportFixture shown(false);
        const long peak = bench::PeakAboveIdle([&] {
            if (job->name == QLatin1String("preview"))
                showPreview(shown, job->file);
            else
                readAndSplit(job->file);
        });
        std::printf("%ld\n", peak);
        return 0;
    }
    return bench::RunWithApplication(argc, argv, [] { made.reset(); });
}
