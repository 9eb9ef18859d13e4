#!/usr/bin/env bash
# Installs what is missing, builds the program and the benchmark programs in Release, and prints
# one table: each of the program's figures beside a bare Qt window's, measured in the same run.
# Takes about ten minutes. Options go to bench/run_bench.py (see --help there), for example
# --runs 7 or --soak-hours 2.
set -euo pipefail
cd "$(dirname "$0")/.."

# Every list, as the program's parts spread what they need to build over several.
bash scripts/install-packages.sh scripts/packages/*.txt
build=build/bench-release
cmake --preset release -B "$build" -DBUILD_TESTING=ON -DTAVESKO_BENCHMARKS=ON >/dev/null
# The build talks on standard error: standard output is the table alone.
cmake --build "$build" --target tavesko tst_soak tavesko_bench_bare tavesko_bench_probe \
    tavesko_bench_displaylag tavesko_bench_tickcost tavesko_bench_beeplag \
    tavesko_bench_attemptcost tavesko_bench_logwindow tavesko_bench_logatscale \
    tavesko_bench_setsources tavesko_bench_cyclecomparison tavesko_bench_trendchart \
    tavesko_bench_transfer >&2
exec python3 bench/run_bench.py --build "$build" --results "$build/bench-results.json" "$@"
