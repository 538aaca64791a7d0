// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A job timed in turns with its floor. Run as rows of their own, a floor alone moved between 10
// and 18 ms within minutes with the state of the machine (what else it ran, where its memory
// lay), and the ratio of two medians moved with it. Here each iteration runs the job a few times
// and then the floor as often (the order swapped every iteration) and times each turn: both meet
// the same state, and a repetition's ratio is that of their times in it. A turn is several runs
// of a short job: a window job that follows the other window's paint each time pays for the
// switch between them, which would weigh on both alike and draw the ratio towards 1.

#include <benchmark/benchmark.h>
#include <chrono>
#include <type_traits>

namespace bench {

// The row's time is one run of the job (register it with UseManualTime()); the counters
// "floor_time" (seconds a run) and "ratio" (the job's time over the floor's) are the floor's.
// A step that returns a double has timed itself (in seconds): that time is taken instead.
template <typename Job, typename Floor>
void RunInTurns(benchmark::State& state, int runsPerTurn, Job&& job, Floor&& floor) {
    using Clock = std::chrono::steady_clock;
    Clock::duration jobTime{};
    Clock::duration floorTime{};
    const auto turn = [runsPerTurn](auto& step, Clock::duration& total) {
        Clock::duration taken{};
        if constexpr (std::is_same_v<decltype(step()), double>) {
            for (int run = 0; run < runsPerTurn; ++run)
                taken += std::chrono::duration_cast<Clock::duration>(
                    std::chrono::duration<double>(step()));
        } else {
            const Clock::time_point start = Clock::now();
            for (int run = 0; run < runsPerTurn; ++run)
                step();
            taken = Clock::now() - start;
        }
        total += taken;
        return taken;
    };
    bool floorFirst = false;
    for (auto _ : state) {
        if (floorFirst)
            turn(floor, floorTime);
        const Clock::duration taken = turn(job, jobTime);
        if (!floorFirst)
            turn(floor, floorTime);
        floorFirst = !floorFirst;
        state.SetIterationTime(std::chrono::duration<double>(taken).count() / runsPerTurn);
    }
    const double floorSeconds = std::chrono::duration<double>(floorTime).count();
    if (floorSeconds > 0) {
        state.counters["floor_time"] =
            benchmark::Counter(floorSeconds / runsPerTurn, benchmark::Counter::kAvgIterations);
        state.counters["ratio"] = std::chrono::duration<double>(jobTime).count() / floorSeconds;
    }
}

} // namespace bench
