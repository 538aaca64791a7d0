// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The peak memory one job takes above a program's idle memory, measured in a child process of
// its own (the benchmark program started again), so that what earlier runs left behind counts
// for nothing.

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <benchmark/benchmark.h>
#include <functional>
#include <optional>

namespace bench {

// What a child is to measure: the job's name and the file it works on.
struct PeakJob {
    QString name;
    QString file;
};

inline std::optional<PeakJob> PeakJobOfThisProcess() {
    if (qEnvironmentVariableIsEmpty("DEXMOOR_BENCH_PEAK_JOB"))
        return std::nullopt;
    return PeakJob{qEnvironmentVariable("DEXMOOR_BENCH_PEAK_JOB"),
                   qEnvironmentVariable("DEXMOOR_BENCH_PEAK_FILE")};
}

// A line of /proc/self/status in KiB ("VmHWM").
inline long StatusKib(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray wanted = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(wanted))
            return line.mid(wanted.size()).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// In the child: the peak resident memory while `job` runs, above the memory before it. The
// peak is set back to the memory in use first (clear_refs 5).
inline long PeakAboveIdle(const std::function<void()>& job) {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    clear.close();
    const long idle = StatusKib("VmHWM");
    job();
    return StatusKib("VmHWM") - idle;
}

// In the benchmark: starts this program again to run `job` on `file` once; its peak above idle,
// nothing when the child did not end well or printed no number (a 0 would pass any limit).
inline std::optional<double> PeakAboveIdleKib(const QString& job, const QString& file) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DEXMOOR_BENCH_PEAK_JOB"), job);
    environment.insert(QStringLiteral("DEXMOOR_BENCH_PEAK_FILE"), file);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(300'000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        return std::nullopt;
    bool isNumber = false;
    const double peak = child.readAllStandardOutput().trimmed().toDouble(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return peak;
}

// The peak of `job` on `file` as the benchmark's counter, or the benchmark marked as failed.
inline void CountPeakAboveIdle(benchmark::State& state, const QString& job, const QString& file,
                               const char* counter = "peak_rss") {
    if (const std::optional<double> peak = PeakAboveIdleKib(job, file))
        state.counters[counter] = *peak;
    else
        state.SkipWithError("the child measuring the peak memory did not end well");
}

} // namespace bench
