// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first paint of the main window with a full slot, beside a floor program that
// draws the same window with no program behind it (start/start_floor.cpp). Both are programs of
// their own, built with the same flags: the program's start (start/start_program.cpp) links what
// the program links, the floor Qt Widgets alone. Each iteration starts both anew in turns
// (offscreen, or on the display QT_QPA_PLATFORM names) and times each until it says it has
// painted; its peak memory comes back with its exit. In English, and in German, where both load the
// translations the program ships and Qt's own for the language.
#include "app/program_language.h"
#include "bench_data.h"
#include "bench_in_turns.h"
#include "bench_main.h"
#include "book/contact_file.h"
#include "book/data_folder.h"
#include "main_window/contacts.h"
#include "main_window/scripted_dialogs.h"
#include "start/start_layout.h"
#include "ui/scripted_window_services.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTranslator>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <map>
#include <memory>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int ChildPatienceMs = 60000;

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
    using bench::WidgetKind;
    if (qobject_cast<const QPushButton*>(widget))
        return static_cast<int>(WidgetKind::Button);
    if (qobject_cast<const QLineEdit*>(widget))
        return static_cast<int>(WidgetKind::LineEdit);
    if (qobject_cast<const QLabel*>(widget))
        return static_cast<int>(WidgetKind::Label);
    if (qobject_cast<const QCheckBox*>(widget))
        return static_cast<int>(WidgetKind::CheckBox);
    if (qobject_cast<const QGroupBox*>(widget))
        return static_cast<int>(WidgetKind::GroupBox);
    if (qobject_cast<const QListWidget*>(widget))
        return static_cast<int>(WidgetKind::List);
    return -1;
}

// A language the start is measured in: the locale both programs are started in, and the
// translation files a start in it loads (Qt's own first, as the program installs them).
struct StartLanguage {
    const char* locale;
    QStringList translations;
};

StartLanguage english() {
    return {"C.UTF-8", {}};
}

StartLanguage german() {
    return {"de_DE.UTF-8",
            {QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm"),
             app::ProgramTranslationsFolder() + QStringLiteral("/dexmoor_de.qm")}};
}

// A data folder with a full slot 1, and the main window's widgets as a start in a language
// leaves them: the floor places a plain widget of each one's kind at its place and size with its
// text and its font's weight (the open slot's button is bold), so both draw the same.
struct StartFixture {
    QTemporaryDir folder{bench::benchFolderTemplate()};
    QString dataFolder = folder.filePath(QStringLiteral("Dexmoor"));
    std::map<QString, QByteArray> layouts; // by the first translation file, made at first use

    StartFixture() {
        QDir().mkpath(dataFolder);
        book::WriteContactFile(book::ContactFilePath(dataFolder, book::SlotFileBase(1)), QString(),
                               bench::fullTable());
    }

    // The floor's arguments: the layout, then the translation files, a line each.
    QByteArrayList floorArguments(const StartLanguage& language) {
        const QString key = language.translations.value(0);
        auto made = layouts.find(key);
        if (made == layouts.end())
            made = layouts.emplace(key, layoutIn(language)).first;
        QByteArrayList arguments{made->second};
        if (!language.translations.isEmpty())
            arguments.append(QFile::encodeName(language.translations.join(QLatin1Char('\n'))));
        return arguments;
    }

private:
    QByteArray layoutIn(const StartLanguage& language) const {
        std::vector<std::unique_ptr<QTranslator>> translators;
        for (const QString& file : language.translations) {
            auto& translator = translators.emplace_back(std::make_unique<QTranslator>());
            if (!translator->load(file))
                qFatal("The translations %s are not there", qPrintable(file));
            QCoreApplication::installTranslator(translator.get());
        }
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
            lines.append(QStringLiteral("%1,%2,%3,%4,%5,%6,%7")
                             .arg(kind)
                             .arg(place.x())
                             .arg(place.y())
                             .arg(place.width())
                             .arg(place.height())
                             .arg(widget->font().weight())
                             .arg(textOf(widget)));
        }
        return lines.join(QLatin1Char('\n')).toUtf8();
    }
};

// Made at first use, ended in main() while the application still stands.
std::unique_ptr<StartFixture> made;

StartFixture& fixture() {
    if (!made)
        made = std::make_unique<StartFixture>();
    return *made;
}

// The two programs, beside this one.
QByteArray programBeside(const char* name) {
    return QFile::encodeName(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() +
                             QLatin1Char('/') + QLatin1String(name));
}

// Starts the given program; the seconds until it painted, and its peak memory.
struct ChildRun {
    double seconds = 0;
    long peakKib = 0;
};
ChildRun runChild(const QByteArray& program, const QByteArrayList& arguments, const char* locale) {
    // Made before the fork: a child must find the folder, not make one of its own.
    const QByteArray dataHome = QFile::encodeName(fixture().folder.path());
    std::vector<char*> argv{const_cast<char*>(program.constData())};
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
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
        // The language as a user's locale chooses it: nothing else says it.
        ::setenv("LC_ALL", locale, 1);
        ::unsetenv("LANGUAGE");
        ::execv(program.constData(), argv.data());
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

// More repetitions than the others, whatever BENCH_REPETITIONS says: a start moves more from run
// to run than any other job (on one day, medians of 15 gave ratios of 1.01 to 1.16, of 31 1.04
// to 1.11; a repetition takes about a quarter of a second). Among the tests (DEXMOOR_BENCH_ONCE)
// once is enough.
const int StartRepetitions = qEnvironmentVariableIsSet("DEXMOOR_BENCH_ONCE") ? 1 : 101;

// The program's start in turns with the floor's, in the user's language: the row's time is the
// program's, "floor_time" and "ratio" the floor's (in turns.h); "peak_rss" and "floor_peak_rss"
// their peak memory.
void startUpToFirstPaint(benchmark::State& state, StartLanguage (*language)()) {
    const StartLanguage started = language();
    const QByteArray program = programBeside("start_program");
    const QByteArray floor = programBeside("start_floor");
    const QByteArrayList floorArguments = fixture().floorArguments(started);
    double programPeakKib = 0;
    double floorPeakKib = 0;
    bool painted = true;
    // A child that did not paint stands for no time at all; the row then reports the error.
    const auto start = [&](const QByteArray& which, const QByteArrayList& arguments,
                           double& peakKib) {
        const ChildRun run = runChild(which, arguments, started.locale);
        painted = painted && run.seconds > 0;
        peakKib += static_cast<double>(run.peakKib);
        return run.seconds; // up to the first paint: its exit is not waited for in it
    };
    bench::RunInTurns(
        state, 1, [&] { return start(program, {}, programPeakKib); },
        [&] { return start(floor, floorArguments, floorPeakKib); });
    if (!painted) {
        state.SkipWithError("the child did not paint");
        return;
    }
    state.counters["peak_rss"] =
        benchmark::Counter(programPeakKib, benchmark::Counter::kAvgIterations);
    state.counters["floor_peak_rss"] =
        benchmark::Counter(floorPeakKib, benchmark::Counter::kAvgIterations);
    state.counters["goal"] = 1.05;
    state.counters["rss_goal"] = 1.05;
}
BENCHMARK_CAPTURE(startUpToFirstPaint, english, english)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(StartRepetitions);
BENCHMARK_CAPTURE(startUpToFirstPaint, german, german)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(StartRepetitions);

} // namespace

int main(int argc, char** argv) {
    return bench::RunWithApplication(argc, argv, [] { made.reset(); });
}
