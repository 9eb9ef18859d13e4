"""Prints the figures of two runs of tavesko_bench_logatscale side by side, the Linux build's and
the Windows build's under Wine, each as measured and as a ratio to the smallest log of its own
run, as a Markdown table.
    python3 scaleratios.py LINUX.json WINDOWS.json"""
import json
import sys

MIB = 1024.0

# Each figure: its name, its unit and how to take it from one log's results and its run's.
FIGURES = [
    ("first screen, median", "ms", lambda log, run: log["first_screen_ms"]["median"]),
    ("every attempt in the table, median", "ms", lambda log, run: log["all_rows_ms"]["median"]),
    ("step to a far row, median", "ms", lambda log, run: log["far_row_ms"]["median"]),
    ("sort by a column, median", "ms", lambda log, run: log["sort_ms"]["median"]),
    ("sort, slowest column", "ms", lambda log, run: max(log["slowest_sort_by_column_ms"])),
    ("day changed, median", "ms", lambda log, run: log["day_ms"]["median"]),
    ("statistics of all days, median", "ms", lambda log, run: log["statistics_ms"]["median"]),
    ("recording, window thread, p99", "µs", lambda log, run: log["recording_us"]["p99"]),
    ("memory with the window open (RSS)", "MiB", lambda log, run: log["memory"]["rss_kib"] / MIB),
    ("memory over an empty log", "MiB",
     lambda log, run: (log["memory"]["rss_kib"] - run["empty_memory"]["rss_kib"]) / MIB),
    ("memory, peak", "MiB", lambda log, run: log["memory"]["peak_kib"] / MIB),
    ("file, bytes per attempt", "B", lambda log, run: log["bytes_per_attempt"]),
]


def number(value):
    return f"{value:,.0f}" if abs(value) >= 100 else f"{value:.3g}"


# Below this a figure is the clock's resolution more than a time: no ratio is taken of it.
SMALLEST = 0.01


def ratio(value, base):
    return f"{value / base:.2f}×" if min(value, base) >= SMALLEST else "–"


def cells(run, log, take):
    try:
        value, base = take(log, run), take(run["logs"][0], run)
    except (KeyError, TypeError, ValueError):
        return ["–", "–"]
    return [number(value), ratio(value, base)]


def main():
    linux, windows = (json.load(open(path)) for path in sys.argv[1:3])
    print(f"Runs: Linux {linux['runs']}, Windows {windows['runs']}; ratios to the log of "
          f"{linux['logs'][0]['attempts']:,} attempts of the same run.")
    print()
    print("| Figure | Attempts | Linux | ratio | Windows (Wine) | ratio |")
    print("|---|---|---|---|---|---|")
    for name, unit, take in FIGURES:
        for linux_log, windows_log in zip(linux["logs"], windows["logs"]):
            row = [f"{name}, {unit}", f"{linux_log['attempts']:,}"]
            row += cells(linux, linux_log, take)
            row += cells(windows, windows_log, take)
            print("| " + " | ".join(row) + " |")
    for label, run in (("Linux", linux), ("Windows", windows)):
        empty = run["empty_memory"]
        generated = ", ".join(f"{int(size):,} in {ms:,} ms" for size, ms in run["generated_ms"].items())
        print(f"\n{label}: empty log's memory {empty.get('rss_kib', 0) / MIB:.1f} MiB "
              f"(peak {empty.get('peak_kib', 0) / MIB:.1f}); logs generated: {generated or 'none'}")


main()
