// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first paint of the main window with a full slot, beside a floor program that
// draws the same window with no program behind it: a window of the same size, and for each of the
// main window's widgets a plain one of its kind at its place and size, with its text and the
// program's font; the list holds the slot's 500 names, sorted by the name list's collator (as
// the slot switch's floor sorts them: a list of names for a user is sorted).
// Each iteration starts this program anew as a child (offscreen) and times it until the child
// says it has painted; the child's peak memory comes back with its exit.
#include "app/program_start.h"
#include "bench_data.h"
#include "bench_main.h"
#include "book/contact_file.h"
#include "book/data_folder.h"
#include "main_window/contacts.h"
#include "main_window/scripted_dialogs.h"
#include "ui/application_font.h"
#include "ui/scripted_window_services.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr auto ProgramChild = "--child=program";
constexpr auto FloorChild = "--child=floor";
constexpr int ChildPatienceMs = 60000;

// Tells the parent at the first paint of `window` (once the paint is done) and ends at once,
// after `beforeEnd`: the end of a run is no part of its start, and the parent waits for this
// child's exit before it starts the next.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(
        QWidget& window, std::function<void()> beforeEnd = [] {})
        : beforeEnd(std::move(beforeEnd)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(
                qApp,
                [this] {
                    const char painted = 'p';
                    (void)!::write(STDOUT_FILENO, &painted, 1);
                    beforeEnd();
                    ::_exit(0);
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> beforeEnd;
};

// What main() does up to the first paint.
int runProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    app::ProgramStart start;
    if (start.prepare())
        return 1;
    // As a run that ends normally leaves neither a lock nor a server for the next start.
    FirstPaint firstPaint(start.window(), [&start] { start.endRun(); });
    start.window().show();
    return app.exec();
}

// The kinds of widget the main window is made of, numbered for the floor's argument.
QWidget* makePlain(int kind, const QString& text, QWidget* parent) {
    switch (kind) {
    case 0:
        return new QPushButton(text, parent);
    case 1:
        return new QLineEdit(text, parent);
    case 2:
        return new QLabel(text, parent);
    case 3:
        return new QCheckBox(text, parent);
    case 4:
        return new QGroupBox(text, parent);
    default: {
        auto* list = new QListWidget(parent);
        list->setUniformItemSizes(true); // as the name list: one line each, none measured
        QStringList names;
        for (int n = 1; n <= book::RecordCount; ++n)
            names.append(bench::longField(n, book::Name));
        book::SortForNameList(names);
        list->addItems(names);
        return list;
    }
    }
}

// What a widget of the main window shows as its text.
QString textOf(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* box = qobject_cast<const QLineEdit*>(widget))
        return box->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    return {};
}

int kindOf(const QWidget* widget) {
    if (qobject_cast<const QPushButton*>(widget))
        return 0;
    if (qobject_cast<const QLineEdit*>(widget))
        return 1;
    if (qobject_cast<const QLabel*>(widget))
        return 2;
    if (qobject_cast<const QCheckBox*>(widget))
        return 3;
    if (qobject_cast<const QGroupBox*>(widget))
        return 4;
    if (qobject_cast<const QListWidget*>(widget))
        return 5;
    return -1;
}

// The argument, a line each: the window's "width,height", then for every widget
// "kind,x,y,width,height,text".
int runFloor(int argc, char** argv, const char* layout) {
    QApplication app(argc, argv);
    ui::applyApplicationFont(); // the layout's boxes are made for it
    const QStringList lines = QString::fromUtf8(layout).split(QLatin1Char('\n'));
    const QStringList size = lines.value(0).split(QLatin1Char(','));
    QWidget window;
    window.resize(size.value(0).toInt(), size.value(1).toInt());
    for (qsizetype line = 1; line < lines.size(); ++line) {
        const QString& widgetLine = lines[line];
        QList<int> numbers;
        qsizetype at = 0;
        for (int n = 0; n < 5; ++n) {
            const qsizetype comma = widgetLine.indexOf(QLatin1Char(','), at);
            numbers.append(widgetLine.mid(at, comma - at).toInt());
            at = comma + 1;
        }
        QWidget* widget = makePlain(numbers[0], widgetLine.mid(at), &window);
        widget->setGeometry(numbers[1], numbers[2], numbers[3], numbers[4]);
    }
    FirstPaint firstPaint(window);
    window.show();
    return app.exec();
}

// A data folder with a full slot 1, and the main window's widgets as a start leaves them: the
// floor places a plain widget of each one's kind at its place and size with its text, so both
// draw the same.
struct StartFixture {
    QTemporaryDir folder{bench::benchFolderTemplate()};
    QByteArray floorLayout;

    StartFixture() {
        const QString dataFolder = folder.filePath(QStringLiteral("Dexmoor"));
        QDir().mkpath(dataFolder);
        book::WriteContactFile(book::ContactFilePath(dataFolder, book::SlotFileBase(1)), QString(),
                               bench::fullTable());
        ui::ScriptedWindowServices services(dataFolder);
        book::ContactBook book;
        ScriptedDialogs dialogs;
        Contacts window(book, services, dialogs);
        window.Startup();
        QStringList lines{QStringLiteral("%1,%2").arg(window.width()).arg(window.height())};
        for (QObject* child : window.children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            const int kind = widget ? kindOf(widget) : -1;
            if (kind < 0)
                continue;
            const QRect place = widget->geometry();
            lines.append(QStringLiteral("%1,%2,%3,%4,%5,%6")
                             .arg(kind)
                             .arg(place.x())
                             .arg(place.y())
                             .arg(place.width())
                             .arg(place.height())
                             .arg(textOf(widget)));
        }
        floorLayout = lines.join(QLatin1Char('\n')).toUtf8();
    }
};

// Made at first use, ended in main() while the application still stands.
std::unique_ptr<StartFixture> made;

StartFixture& fixture() {
    if (!made)
        made = std::make_unique<StartFixture>();
    return *made;
}

QByteArray programPath;

// Starts this program as the given child; the seconds until it painted, and its peak memory.
struct ChildRun {
    double seconds = 0;
    long peakKib = 0;
};
ChildRun runChild(const char* role, const QByteArray& argument) {
    // Made before the fork: a child must find the folder, not make one of its own.
    const QByteArray dataHome = QFile::encodeName(fixture().folder.path());
    int toParent[2];
    if (::pipe(toParent) != 0)
        return {};
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL); // ends with the benchmark, however that ends
        ::dup2(toParent[1], STDOUT_FILENO);
        ::close(toParent[0]);
        ::close(toParent[1]);
        ::setenv("XDG_DATA_HOME", dataHome.constData(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execl(programPath.constData(), programPath.constData(), role,
                argument.isEmpty() ? nullptr : argument.constData(), nullptr);
        ::_exit(127);
    }
    ::close(toParent[1]);
    // A child that has not painted within a minute will not: it is ended, not waited for.
    pollfd toldFd{toParent[0], POLLIN, 0};
    char painted = 0;
    const bool told =
        ::poll(&toldFd, 1, ChildPatienceMs) == 1 && ::read(toParent[0], &painted, 1) == 1;
    const auto ended = std::chrono::steady_clock::now();
    ::close(toParent[0]);
    if (!told)
        ::kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (!told)
        return {};
    return {std::chrono::duration<double>(ended - started).count(), usage.ru_maxrss};
}

void startRun(benchmark::State& state, const char* role, const QByteArray& argument) {
    double peakKib = 0;
    for (auto _ : state) {
        const ChildRun run = runChild(role, argument);
        if (run.seconds == 0) {
            state.SkipWithError("the child did not paint");
            return;
        }
        state.SetIterationTime(run.seconds);
        peakKib += static_cast<double>(run.peakKib);
    }
    state.counters["peak_rss"] = benchmark::Counter(peakKib, benchmark::Counter::kAvgIterations);
}

// More repetitions than the others, whatever BENCH_REPETITIONS says: a start's floor moves more
// from run to run than any other (on one day, medians of 15 gave ratios of 1.01 to 1.16, of 31
// 1.04 to 1.11; a repetition takes about a tenth of a second). Among the tests
// (DEXMOOR_BENCH_ONCE) once is enough.
const int StartRepetitions = qEnvironmentVariableIsSet("DEXMOOR_BENCH_ONCE") ? 1 : 101;

void startUpToFirstPaint(benchmark::State& state) {
    startRun(state, ProgramChild, {});
    state.counters["goal"] = 1.1;
    state.counters["rss_goal"] = 1.15;
}
BENCHMARK(startUpToFirstPaint)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(StartRepetitions);

void startUpToFirstPaint_floor(benchmark::State& state) {
    startRun(state, FloorChild, fixture().floorLayout);
}
BENCHMARK(startUpToFirstPaint_floor)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(StartRepetitions);

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], ProgramChild) == 0)
        return runProgram(1, argv);
    if (argc >= 3 && std::strcmp(argv[1], FloorChild) == 0)
        return runFloor(1, argv, argv[2]);

    programPath = "/proc/self/exe"; // this program, wherever it was started from
    return bench::RunWithApplication(argc, argv, [] { made.reset(); });
}
