"""Prints the figures of two runs of tavesko_bench_logatscale side by side, the Linux build's and
the Windows build's under Wine, each as measured and as a ratio to the smallest log of its own
run, as a Markdown table: a row a figure, a column a log.
    python3 scaleratios.py LINUX.json WINDOWS.json"""
import dataclasses
import json
import sys
from typing import Callable

@dataclasses.dataclass
class Figure:
    name: str
    unit: str
    # From one log's results and its run's.
    take: Callable[[dict, dict], float]
    as_ratio: bool = True


def median(key):
    return lambda log, run: log[key]["median"]


def mib(kib):
    return kib / 1024.0


FIGURES = [
    Figure("first screen, median", "ms", median("first_screen_ms")),
    Figure("every attempt in the table, median", "ms", median("all_rows_ms")),
    Figure("step to a far row, median", "ms", median("far_row_ms")),
    Figure("sort by a column, median", "ms", median("sort_ms")),
    Figure("sort, slowest column", "ms", lambda log, run: max(log["slowest_sort_by_column_ms"])),
    Figure("day changed, median", "ms", median("day_ms")),
    Figure("statistics of all days, median", "ms", median("statistics_ms")),
    Figure("recording, window thread, p99", "µs", lambda log, run: log["recording_us"]["p99"]),
    Figure("memory with the window open (RSS)", "MiB",
           lambda log, run: mib(log["memory"]["rss_kib"])),
    # A difference of two sizes, which at the smallest log is the noise of either: no ratio.
    Figure("memory over an empty log", "MiB",
           lambda log, run: mib(log["memory"]["rss_kib"] - run["empty_memory"]["rss_kib"]),
           as_ratio=False),
    Figure("memory, peak", "MiB", lambda log, run: mib(log["memory"]["peak_kib"])),
    Figure("file, bytes per attempt", "B", lambda log, run: log["bytes_per_attempt"]),
]


def number(value):
    return f"{value:,.0f}" if abs(value) >= 100 else f"{value:.3g}"


# Below this a figure is the clock's resolution more than a time: no ratio is taken of it.
SMALLEST = 0.01


def ratio(value, base):
    return f"{value / base:.3g}×" if min(value, base) >= SMALLEST else "–"


def cell(run, log, figure):
    """The figure of one log, and its ratio to the smallest log's where it has one."""
    try:
        value, base = figure.take(log, run), figure.take(run["logs"][0], run)
    except (KeyError, TypeError, ValueError):
        return "–"
    if log is run["logs"][0] or not figure.as_ratio:
        return number(value)
    return f"{number(value)} ({ratio(value, base)})"


def main():
    linux, windows = (json.load(open(path)) for path in sys.argv[1:3])
    sizes = [f"{log['attempts']:,}" for log in linux["logs"]]
    print(f"Runs: Linux {linux['runs']}, Windows {windows['runs']}; in brackets the ratio to the "
          f"log of {sizes[0]} attempts of the same run.")
    print()
    print("| Figure | " + " | ".join(f"{size}: Linux / Wine" for size in sizes) + " |")
    print("|---" * (len(sizes) + 1) + "|")
    for figure in FIGURES:
        row = [f"{figure.name}, {figure.unit}"]
        for linux_log, windows_log in zip(linux["logs"], windows["logs"]):
            row.append(f"{cell(linux, linux_log, figure)} / {cell(windows, windows_log, figure)}")
        print("| " + " | ".join(row) + " |")
    for label, run in (("Linux", linux), ("Windows", windows)):
        empty = run["empty_memory"]
        generated = ", ".join(f"{int(size):,} in {ms:,} ms"
                              for size, ms in run["generated_ms"].items())
        print(f"\n{label}: empty log's memory {mib(empty['rss_kib']):.1f} MiB "
              f"(peak {mib(empty['peak_kib']):.1f}); logs generated: {generated or 'none'}")


main()
