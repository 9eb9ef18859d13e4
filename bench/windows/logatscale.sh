#!/usr/bin/env bash
# The log window on a lifetime's log (tavesko_bench_logatscale) built for Windows with the
# project's Windows build and run under Wine, and the Linux build of the same benchmark run right
# before it on the same logs' sizes, so that both meet the same load. Each figure is printed as a
# ratio to the 1,000-attempt log of its own run, the Linux ratio beside the Windows one
# (scaleratios.py); both runs' JSON stays in build/windows-logatscale/.
#   bash bench/windows/logatscale.sh [RUNS] [SIZES]     (default 5 runs of 1000,100000,500000)
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
source tests/wine/wine-common.sh
runs=${1:-5}
sizes=${2:-1000,100000,500000}
windows_build=$PWD/build/windows-logatscale
linux_build=$PWD/build/bench-release
work=$windows_build/run
bench=tavesko_bench_logatscale

# The windows preset into a tree of its own, with the benchmarks and without the tests; the
# build talks on standard error, standard output is the table alone.
TAVESKO_WINDOWS_QT=$(bash scripts/windows/build-qt.sh | tail -n1) || fail "no Qt for Windows"
export TAVESKO_WINDOWS_QT
{
    cmake --preset windows -B "$windows_build" -DTAVESKO_BENCHMARKS=ON -DBUILD_TESTING=OFF \
        && cmake --build "$windows_build" --target "$bench" --parallel 4
} >&2 || fail "cannot build $bench for Windows"
# The Linux build scripts/bench.sh makes.
{
    cmake --preset release -B "$linux_build" -DBUILD_TESTING=ON -DTAVESKO_BENCHMARKS=ON \
        && cmake --build "$linux_build" --target "$bench" --parallel 4
} >&2 || fail "cannot build $bench for Linux"

rm -rf "$work"
mkdir -p "$work/linux" "$work/windows-logs"
wine_start_session "$work"

# Each run generates its own logs, in its own folder, and prints one line of JSON last.
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
echo "Linux: $runs runs of $sizes attempts" >&2
(
    own_user_folders "$work/linux"
    cd "$HOME" && QT_QPA_PLATFORM=offscreen "$linux_build/bench/$bench" --runs "$runs" \
        --sizes "$sizes" --folder "$work/linux/logs"
) >"$work/linux.out" 2>"$work/linux.err" || fail "the Linux run failed (see $work/linux.err)"
tail -n1 "$work/linux.out" >"$windows_build/linux.json"

echo "Windows under Wine: $runs runs of $sizes attempts" >&2
(cd "$work" && wine "$windows_build/bench/$bench.exe" --runs "$runs" --sizes "$sizes" \
    --folder "$(winepath -w "$work/windows-logs")") >"$work/windows.out" 2>"$work/windows.err" \
    || fail "the run under Wine failed (see $work/windows.err)"
tr -d '\r' <"$work/windows.out" | tail -n1 >"$windows_build/windows.json"

python3 bench/windows/scaleratios.py "$windows_build/linux.json" "$windows_build/windows.json"
echo
echo "Load (1, 5, 15 min): $load_before before the Linux run," \
    "$(cut -d' ' -f1-3 /proc/loadavg) after the Windows run"
