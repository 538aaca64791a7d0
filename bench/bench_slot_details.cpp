// SPDX-License-Identifier: GPL-3.0-or-later
// A full slot whose every contact has a photo of 20 KB and five more values (two numbers, an
// address, an e-mail address, a nickname), kept in its companion file: reading, saving and
// switching to it, each in turns with a floor that also reads, writes or decodes the companion's
// bytes.
#include "bench_data.h"
#include "bench_floor_window.h"
#include "bench_floors.h"
#include "bench_in_turns.h"
#include "bench_main.h"
#include "book/data_folder.h"
#include "interchange/slot_companion.h"
#include "main_window/contacts.h"
#include "main_window/scripted_dialogs.h"
#include "ui/scripted_window_services.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int PhotoBytes = 20 * 1024;

// Bytes that do not repeat, as a compressed picture's do not.
QByteArray photoOf(int recordNumber) {
    QByteArray photo(PhotoBytes, Qt::Uninitialized);
    quint32 state = 2463534242u + static_cast<quint32>(recordNumber);
    for (char& byte : photo) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state);
    }
    return photo;
}

book::ContactTable photoTable() {
    book::ContactTable table = bench::fullTable();
    for (int r = 1; r <= book::RecordCount; ++r) {
        book::ContactDetails details;
        details.phones = {{QStringLiteral("cell"), QStringLiteral("+41 79 123 %1").arg(r)},
                          {QStringLiteral("home"), QStringLiteral("+41 44 765 %1").arg(r)}};
        details.emails = {{QStringLiteral("home"), QStringLiteral("privat%1@example.ch").arg(r)}};
        details.addresses = {
            {QStringLiteral("home"),
             QStringLiteral("\n\nSeestrasse %1\nKüsnacht\nZH\n8700\nSchweiz").arg(r)}};
        details.nickname = QStringLiteral("Spitzname %1").arg(r);
        details.photo = photoOf(r);
        details.photoType = QStringLiteral("image/jpeg");
        table.record(r).setDetails(details);
    }
    return table;
}

// Two saved photo slots and the real main window over them, shown.
struct PhotoSlots {
    QTemporaryDir folder{bench::benchFolderTemplate()};
    book::ContactTable table = photoTable();
    QString paths[2] = {book::ContactFilePath(folder.path(), book::SlotFileBase(1)),
                        book::ContactFilePath(folder.path(), book::SlotFileBase(2))};
    // Where the save's floor writes: its companion is not one the program reads, and the other
    // rows read the two slots above in any order.
    QString floorPath = book::ContactFilePath(folder.path(), book::SlotFileBase(3));
    ui::ScriptedWindowServices services{folder.path()};
    ScriptedDialogs dialogs;
    book::ContactBook book;
    std::unique_ptr<Contacts> window;

    PhotoSlots() {
        // The save's floor too saves over a slot that is there, as the program's save does.
        for (const QString& path : {paths[0], paths[1], floorPath})
            interchange::WriteSlotFiles(path, QString(), table);
    }

    Contacts& shown() {
        if (!window) {
            window = std::make_unique<Contacts>(book, services, dialogs);
            window->Startup();
            window->show();
            QApplication::processEvents();
        }
        return *window;
    }
};

// Made at first use, ended in main() while the application still stands.
std::unique_ptr<PhotoSlots> made;

PhotoSlots& savedSlots() {
    if (!made)
        made = std::make_unique<PhotoSlots>();
    return *made;
}

// The read in turns with its floor: both files read whole, the contact file decoded through the
// same table, the companion's texts and photos through the same decoders, all of it kept until
// the next read (as the table is).
void readPhotoSlot(benchmark::State& state) {
    PhotoSlots& photoSlots = savedSlots();
    const QString companion = book::CompanionFilePath(photoSlots.paths[0]);
    book::ContactTable table;
    bench::DecodedFile decoded;
    bench::DecodedCompanion details;
    bench::RunInTurns(
        state, 1,
        [&] {
            table.ClearAll();
            benchmark::DoNotOptimize(
                interchange::ReadSlotFiles(photoSlots.paths[0], table, [](const QString&) {}));
        },
        [&] {
            decoded.read(photoSlots.paths[0]);
            details.read(bench::ReadWhole(companion), decoded);
        });
    if (table.record(book::RecordCount).details().photo.size() != PhotoBytes ||
        details.bound != book::RecordCount || details.photos.size() != book::RecordCount ||
        details.photos.back().size() != PhotoBytes)
        state.SkipWithError("the photos were not read");
    state.counters["goal"] = 1.1;
}
BENCHMARK(readPhotoSlot)->Unit(benchmark::kMillisecond)->UseManualTime();

// The save in turns with its floor: the contact file encoded through the same table and its
// records' lines and the whole of it digested as the program's are; the companion's text encoded
// to UTF-8 with each card's record and digests, and each photo to base64 through a table straight
// into the file's bytes, folded as the format asks; both saved as the least safe save does
// (backup, both syncs), the companion's old version waiting until the contact file is in place,
// as two files bound to each other need for a save cut short anywhere to read back whole. A
// sync's wait differs from one to the next: a repetition takes half a second for enough of them.
void savePhotoSlot(benchmark::State& state) {
    PhotoSlots& photoSlots = savedSlots();
    const QString& path = photoSlots.floorPath;
    const QString companion = book::CompanionFilePath(path);
    const QString companionBackup = book::CompanionBackupPath(path);
    const QString backup = book::BackupPath(path);
    const QString waiting = companionBackup + QLatin1String(".waiting");
    std::vector<qsizetype> lineFeeds;
    const auto floor = [&] {
        const QByteArray contactBytes = bench::EncodeLikeFloor(photoSlots.table, &lineFeeds);
        const std::array<quint64, book::RecordCount> lineDigests =
            bench::RecordDigests(contactBytes, lineFeeds);
        const QByteArray fileDigest = QByteArray::number(book::ContentDigest(contactBytes), 16);
        QByteArray companionBytes;
        for (int r = 1; r <= book::RecordCount; ++r) {
            const book::ContactRecord& record = photoSlots.table.record(r);
            const book::ContactDetails& details = record.details();
            companionBytes +=
                "BEGIN:VCARD\r\nX-DEXMOOR-RECORD:" + QByteArray::number(r) +
                "\r\nX-DEXMOOR-LINES:" + QByteArray::number(lineDigests[size_t(r - 1)], 16) +
                "\r\nX-DEXMOOR-FILE:" + fileDigest + "\r\n";
            for (const book::LabelledValue& value :
                 details.phones + details.emails + details.addresses)
                companionBytes += (value.label + QLatin1Char(':') + value.value).toUtf8() + "\r\n";
            companionBytes += details.nickname.toUtf8() + "\r\n";
            const QByteArray photoHead = "PHOTO:data:" + details.photoType.toUtf8() + ";base64,";
            companionBytes += photoHead;
            bench::AppendBase64LikeFloor(companionBytes, details.photo, photoHead.size());
            companionBytes += "\r\nEND:VCARD\r\n";
        }
        bench::SaveLikeFloor(companion, companionBackup, companionBytes, waiting);
        bench::SaveLikeFloor(path, backup, contactBytes);
        ::rename(QFile::encodeName(waiting).constData(),
                 QFile::encodeName(companionBackup).constData());
    };
    bench::RunInTurns(
        state, 1,
        [&] {
            benchmark::DoNotOptimize(
                interchange::WriteSlotFiles(photoSlots.paths[0], QString(), photoSlots.table));
        },
        floor);
    state.counters["goal"] = 1.1;
}
BENCHMARK(savePhotoSlot)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(0.5);

// The window's switch in turns with its floor: the read's floor of the other slot, then its
// names sorted into a shown list at once, the slot's button in bold and its name in the box.
void switchPhotoSlot(benchmark::State& state) {
    PhotoSlots& photoSlots = savedSlots();
    Contacts& window = photoSlots.shown();
    bench::FloorWindow floorWindow(window);
    bench::DecodedFile decoded;
    bench::DecodedCompanion details;
    int slot = 1;
    int floorSlot = 1;
    bench::RunInTurns(
        state, 1,
        [&] {
            slot = 3 - slot;
            window.slotButton(slot)->click();
            QApplication::processEvents();
        },
        [&] {
            floorSlot = 3 - floorSlot;
            const QString& path = photoSlots.paths[floorSlot - 1];
            decoded.read(path);
            details.read(bench::ReadWhole(book::CompanionFilePath(path)), decoded);
            QStringList sorted = decoded.names();
            book::SortForNameList(sorted);
            floorWindow.showSlot(floorSlot, sorted, photoSlots.book.SlotNames(floorSlot));
        });
    if (window.List_Names->count() != book::RecordCount ||
        floorWindow.names().count() != book::RecordCount)
        state.SkipWithError("the slot's names were not listed");
    state.counters["goal"] = 1.1;
}
BENCHMARK(switchPhotoSlot)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    return bench::RunWithApplication(argc, argv, [] { made.reset(); });
}
