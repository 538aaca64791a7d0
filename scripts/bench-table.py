#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints Google Benchmark results (JSON files) as a table: each benchmark beside its floor.

A benchmark named X has the floor X_floor (the same suffix after "/" when there is one), and the
medians of their repetitions are compared. A benchmark timed in turns with its floor (the
counters "floor_time", in seconds, and "ratio") carries its floor itself: the median of its
repetitions' ratios is shown, and "floor_peak_rss" is its floor's peak memory. The counter "goal"
of X is the ratio it may reach; the counters "peak_rss" (KiB) and "rss_goal" add a row for memory;
"rss_limit" (KiB) is a goal for the memory itself rather than for its ratio.
"""
import json
import sys


def medians(paths):
    """The median run of each benchmark by name, in the order the programs declare them."""
    runs = {}
    for order, path in enumerate(paths):
        with open(path) as f:
            text = f.read()
        if not text.strip():  # a program whose benchmarks were all filtered out
            continue
        for run in json.loads(text)["benchmarks"]:
            if run.get("run_type") == "aggregate" and run.get("aggregate_name") != "median":
                continue
            run["order"] = (order, run.get("family_index", 0))
            runs[shown_name(run["run_name"])] = run
    return dict(sorted(runs.items(), key=lambda item: item[1]["order"]))


def shown_name(name):
    """The benchmark's name without the parts its registration adds ("/manual_time")."""
    return "/".join(part for part in name.split("/")
                    if part != "manual_time" and not part.startswith(("min_time:", "repeats:")))


def floor_name(name):
    base, slash, rest = name.partition("/")
    return base + "_floor" + slash + rest


def shown_time(run):
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[run["time_unit"]]
    return shown_seconds(run["real_time"] * scale)


def shown_seconds(seconds):
    for unit, size in (("s", 1.0), ("ms", 1e-3), ("us", 1e-6)):
        if seconds >= size:
            return f"{seconds / size:.3g} {unit}"
    return f"{seconds / 1e-9:.3g} ns"


def shown_ratio(ratio, goal):
    """Two decimals, more where two would read as the goal itself."""
    for decimals in (2, 3, 4):
        if not goal or ratio == goal or round(ratio, decimals) != goal:
            break
    return f"{ratio:.{decimals}f}"


def verdict(ratio, goal):
    if not goal:
        return ""
    return "within" if ratio <= goal else "MISSED"


def main(paths):
    runs = medians(paths)
    rows = []
    met = total = 0
    for name, run in runs.items():
        if name.split("/")[0].endswith("_floor"):
            continue
        if "ratio" in run and "floor_time" in run:  # timed in turns with its floor
            shown = name + " (in turns)"
            floor_time, ratio = shown_seconds(run["floor_time"]), run["ratio"]
            floor_peak = run.get("floor_peak_rss")
        else:
            floor = runs.get(floor_name(name))
            if floor is None:
                rows.append((name, shown_time(run), "", "", "", ""))
                continue
            shown, floor_time = name, shown_time(floor)
            ratio = run["real_time"] / floor["real_time"]
            floor_peak = floor.get("peak_rss")
        compared = [(shown, shown_time(run), floor_time, ratio, run.get("goal"), None)]
        if "peak_rss" in run and floor_peak:
            compared.append((name + " (peak RSS)", f"{run['peak_rss'] / 1024:.1f} MiB",
                             f"{floor_peak / 1024:.1f} MiB", run["peak_rss"] / floor_peak,
                             run.get("rss_goal"), run.get("rss_limit")))
        for shown_name, measured, floor_measured, ratio, goal, limit in compared:
            if limit:
                # A goal for the memory itself: "<= 200 MiB".
                within = run["peak_rss"] <= limit
                total += 1
                met += within
                rows.append((shown_name, measured, floor_measured, f"{ratio:.2f}",
                             f"<= {limit / 1024:g} MiB", "within" if within else "MISSED"))
                continue
            total += bool(goal)
            met += bool(goal) and ratio <= goal
            rows.append((shown_name, measured, floor_measured, shown_ratio(ratio, goal),
                         f"{goal:g}" if goal else "", verdict(ratio, goal)))

    header = ("Benchmark", "Median", "Floor", "Ratio", "Goal", "")
    widths = [max(len(row[i]) for row in rows + [header]) for i in range(len(header))]
    print("| " + " | ".join(h.ljust(w) for h, w in zip(header, widths)) + " |")
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for row in rows:
        print("| " + " | ".join(c.ljust(w) for c, w in zip(row, widths)) + " |")
    print(f"{met} of {total} goals met.")


if __name__ == "__main__":
    main(sys.argv[1:])
