#!/usr/bin/env bash
# Start-up of tavesko.exe under Wine against the bare Qt window cross-built the same way: from
# the start of `wine` to the window shown on a private X server, in alternating runs after one
# unmeasured run of each, in one prefix and one wineserver. Prints the medians, their ratio and
# the sizes of both executables.
#   bash bench/windows/startup.sh [RUNS]     (after scripts/windows/build.sh; default 9 runs)
set -uo pipefail
cd "$(dirname "$0")/../.."
source tests/wine/wine-common.sh
runs=${1:-9}

program=$PWD/build/windows/src/tavesko.exe
source bench/windows/bare-window.sh
build_bare_window
work=$PWD/build/windows-bench
bare=$bare_window_build/bare.exe

rm -rf "$work/run"
mkdir -p "$work/run"
wine_start_session "$work"

# Adds to the file given the milliseconds from starting the program to its window being shown;
# the program is then closed as a user closes it.
startup_ms() {
    local exe=$1 title=$2 results=$3 start id
    start=$(date +%s%N)
    (cd "$work/run" && exec wine "$exe" >/dev/null 2>&1) &
    local pid=$!
    for _ in $(seq 3000); do
        id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1)
        [ -n "$id" ] && break
        sleep 0.005
    done
    [ -n "$id" ] || fail "$exe shows no window titled $title"
    echo $((($(date +%s%N) - start) / 1000000)) >>"$results"
    wine taskkill /IM "$(basename "$exe")" >/dev/null 2>&1
    ended_within "$pid" 20 || fail "$exe did not end"
    rm -f "$work/run/pelmo.ini"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

startup_ms "$program" Dorvane /dev/null
startup_ms "$bare" Bare /dev/null
rm -f "$work/tavesko.ms" "$work/bare.ms"
for _ in $(seq "$runs"); do
    startup_ms "$program" Dorvane "$work/tavesko.ms"
    startup_ms "$bare" Bare "$work/bare.ms"
done
t=$(median <"$work/tavesko.ms")
b=$(median <"$work/bare.ms")
echo "start-up under Wine, median of $runs: tavesko.exe $t ms, bare window $b ms, $(awk -v t="$t" -v b="$b" 'BEGIN { printf "%.2f", t / b }')x"
echo "size: tavesko.exe $(stat -c %s "$program") bytes, bare window $(stat -c %s "$bare") bytes (unstripped)"
