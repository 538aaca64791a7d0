// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// main() of a benchmark program that needs widgets: an offscreen application around the run.

#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>

namespace bench {

// `beforeQuit` ends what the benchmarks made while the application still stands.
inline int RunWithApplication(int argc, char** argv, const std::function<void()>& beforeQuit) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    beforeQuit();
    return 0;
}

} // namespace bench
