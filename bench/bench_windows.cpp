// SPDX-License-Identifier: GPL-3.0-or-later
// What the user waits for in the main window, offscreen with the window shown, in turns with its
// floor: a slot switch until the names are listed, and a search of all five groups.
#include "bench_data.h"
#include "bench_floor_window.h"
#include "bench_floors.h"
#include "bench_in_turns.h"
#include "bench_main.h"
#include "book/contact_file.h"
#include "book/data_folder.h"
#include "main_window/contacts.h"
#include "main_window/scripted_dialogs.h"
#include "ui/scripted_window_services.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVarLengthArray>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <iterator>
#include <memory>

namespace {

// Two full slots on disk and the real main window over them, shown.
struct ShownWindow {
    QTemporaryDir folder{bench::benchFolderTemplate()};
    ui::ScriptedWindowServices services{folder.path()};
    ScriptedDialogs dialogs;
    book::ContactBook book;
    std::unique_ptr<Contacts> window;

    ShownWindow() {
        const book::ContactTable table = bench::fullTable();
        for (int slot : {1, 2})
            book::WriteContactFile(book::ContactFilePath(folder.path(), book::SlotFileBase(slot)),
                                   QString(), table);
        window = std::make_unique<Contacts>(book, services, dialogs);
        window->Startup();
        window->show();
        QApplication::processEvents();
    }
};

// Made at first use, ended in main() while the application still stands.
std::unique_ptr<ShownWindow> window;

ShownWindow& shownWindow() {
    if (!window)
        window = std::make_unique<ShownWindow>();
    return *window;
}

// A switch or a search takes a millisecond or less: eight of them make a turn.
constexpr int RunsPerTurn = 8;

// Until the list has painted what it now holds.
void settle() {
    QApplication::processEvents();
}

// The window switching between its two slots, in turns with its floor: reading the other slot's
// file (decoded through the same table), sorting its 500 names with the same collator and
// putting them into a shown list at once, the slot's button in bold and its name in the box.
void switchSlot(benchmark::State& state) {
    ShownWindow& shown = shownWindow();
    const QString paths[2] = {book::ContactFilePath(shown.folder.path(), book::SlotFileBase(1)),
                              book::ContactFilePath(shown.folder.path(), book::SlotFileBase(2))};
    bench::FloorWindow floorWindow(*shown.window);
    bench::DecodedFile decoded;
    int slot = 1;
    int floorSlot = 1;
    bench::RunInTurns(
        state, RunsPerTurn,
        [&] {
            slot = 3 - slot;
            shown.window->slotButton(slot)->click();
            settle();
        },
        [&] {
            floorSlot = 3 - floorSlot;
            decoded.read(paths[floorSlot - 1]);
            QStringList sorted = decoded.names();
            book::SortForNameList(sorted);
            floorWindow.showSlot(floorSlot, sorted, shown.book.SlotNames(floorSlot));
        });
    if (shown.window->List_Names->count() != book::RecordCount ||
        floorWindow.names().count() != book::RecordCount)
        state.SkipWithError("the slot's names were not listed");
    state.counters["goal"] = 1.1;
}
BENCHMARK(switchSlot)->Unit(benchmark::kMillisecond)->UseManualTime();

// The search window open with every group ticked and this text typed.
Search& searchFor(const QString& text) {
    ShownWindow& shown = shownWindow();
    if (!shown.window->searchWindow() || !shown.window->searchWindow()->isVisible())
        shown.window->But_Search->click();
    Search& search = *shown.window->searchWindow();
    for (QCheckBox* group : {search.Check_Names, search.Check_Phones, search.Check_Address,
                             search.Check_Products, search.Check_Internet})
        group->setChecked(true);
    search.Text_Search->setText(text);
    settle();
    return search;
}

// One unit of a text by its case folding: ASCII by arithmetic, anything else by Qt's table, the
// low unit of a pair of surrogates as the character the pair makes.
char16_t floorFold(const QString& text, qsizetype at) {
    const char16_t c = text.at(at).unicode();
    if (c < 0x80)
        return (c >= u'A' && c <= u'Z') ? char16_t(c | 0x20) : c;
    if (at > 0 && QChar::isLowSurrogate(c) && text.at(at - 1).isHighSurrogate())
        return QChar::lowSurrogate(
            QChar::toCaseFolded(QChar::surrogateToUcs4(text.at(at - 1).unicode(), c)));
    return char16_t(QChar::toCaseFolded(char32_t(c)));
}

// The names of the shown slot's records that hold the text in any field, letter case aside: the
// text folded once, each field scanned from the end of where the text could lie, skipping by the
// last folded unit's low byte.
QStringList floorMatches(const book::ContactTable& table, const QString& text) {
    const QString wanted = text.toUpper();
    const qsizetype n = wanted.size();
    QVarLengthArray<char16_t, 64> needle(n);
    for (qsizetype i = 0; i < n; ++i)
        needle[i] = floorFold(wanted, i);
    unsigned char shift[256];
    std::fill(std::begin(shift), std::end(shift), static_cast<unsigned char>(n));
    for (qsizetype i = 0; i + 1 < n; ++i)
        shift[needle[i] & 0xff] = static_cast<unsigned char>(n - 1 - i);
    QStringList found;
    for (int r = 1; r <= book::RecordCount; ++r) {
        for (int f = 1; f <= book::FieldCount; ++f) {
            const QString& field = table.field(r, f);
            bool hit = false;
            for (qsizetype end = n - 1; !hit && end < field.size();) {
                const char16_t last = floorFold(field, end);
                if (last == needle[n - 1]) {
                    qsizetype k = 1;
                    while (k < n && floorFold(field, end - k) == needle[n - 1 - k])
                        ++k;
                    hit = k == n;
                }
                end += shift[last & 0xff];
            }
            if (hit) {
                found.append(table.field(r, book::Name));
                break;
            }
        }
    }
    return found;
}

// A search of all five groups, in turns with its floor: the same case-blind matching over the
// same fields of the shown slot, then the found names sorted with the same collator into a shown
// list at once.
void searchRun(benchmark::State& state, const QString& text, int found) {
    Search& search = searchFor(text);
    const book::ContactTable& table = shownWindow().book.table;
    bench::FloorWindow floorWindow(*shownWindow().window);
    bench::RunInTurns(
        state, RunsPerTurn,
        [&] {
            search.But_Search->click();
            settle();
        },
        [&] {
            QStringList names = floorMatches(table, text);
            book::SortForNameList(names);
            floorWindow.showNames(names);
        });
    if (shownWindow().window->List_Names->count() != found || floorWindow.names().count() != found)
        state.SkipWithError("the search found another number of names");
    state.counters["goal"] = 1.1;
}

void searchOneInTen(benchmark::State& state) {
    searchRun(state, QStringLiteral("verkauf"), book::RecordCount / 10);
}
BENCHMARK(searchOneInTen)->Unit(benchmark::kMillisecond)->UseManualTime();

void searchNone(benchmark::State& state) {
    searchRun(state, QStringLiteral("xylophon"), 0);
}
BENCHMARK(searchNone)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    return bench::RunWithApplication(argc, argv, [] { window.reset(); });
}
