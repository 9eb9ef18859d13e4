#!/usr/bin/env bash
# Where the start-up under Wine goes, phase by phase, for tavesko.exe and the bare Qt window:
# measuring copies of both, their main patched in a scratch copy with time marks (main entered,
# the application object made, the services, the window made, shown, the first frame), are
# relinked from the objects of their builds and run in alternating runs in one prefix. Each phase
# is timed from the start of `wine`; prints the medians of each and of the steps between them.
#   bash bench/windows/phases.sh [RUNS]     (after scripts/windows/build.sh; default 31 runs)
set -uo pipefail
cd "$(dirname "$0")/../.."
source tests/wine/wine-common.sh
runs=${1:-31}
here=$PWD/bench/windows
work=$PWD/build/windows-phases
mkdir -p "$work"

source bench/windows/bare-window.sh
build_bare_window

# The main source with the marks: the program's own first line, after the application object,
# before the window is made and before and after it is shown; the first frame ends the run.
add_marks() {
    local source=$1 window=$2 out=$3
    sed -e '1i #include "startupmarks.h"' \
        -e '/^int main(/{n;a tavesko::bench::startupMark("main");
}' \
        -e '/QApplication app(argc, argv);/a tavesko::bench::startupMark("app"); tavesko::bench::markFirstFrame();' \
        -e "/$window window(/i tavesko::bench::startupMark(\"services\");" \
        -e '/^    window.show();/i tavesko::bench::startupMark("window");' \
        -e '/^    window.show();/a tavesko::bench::startupMark("shown");' "$source" >"$out"
    [ "$(grep -c startupMark "$out")" = 5 ] || fail "the marks do not fit $source any more"
}

# Relinks the program of a build with its main replaced by the marked copy and the marks' code.
marked_copy() {
    local build=$1 exe=$2 main_obj=$3 source=$4 out=$5 includes=$6 compile link
    compile=$(ninja -C "$build" -t commands "$exe" | grep -F -- "-o $main_obj -c") \
        || fail "no compile command for $main_obj in $build"
    link=$(ninja -C "$build" -t commands "$exe" | tail -n1)
    compile=${compile%% -MD *}
    (cd "$build" && eval "$compile -I$here -I$includes -c $source -o $work/$(basename "$out").main.obj" \
        && eval "$compile -I$here -c $here/startupmarks.cpp -o $work/startupmarks.obj" \
        && link=${link/ $main_obj / $work/$(basename "$out").main.obj $work/startupmarks.obj } \
        && eval "${link/ -o $exe / -o $out }") || fail "cannot relink $exe with the marks"
}

add_marks src/main.cpp 'tavesko::Form1' "$work/tavesko-main.cpp"
add_marks bench/windows/bare.cpp 'tavesko::bench::BareWindow' "$work/bare-main.cpp"
marked_copy build/windows src/tavesko.exe src/CMakeFiles/tavesko.dir/main.cpp.obj \
    "$work/tavesko-main.cpp" "$work/tavesko.exe" "$PWD/src"
marked_copy "$bare_window_build" bare.exe CMakeFiles/bare.dir/bare.cpp.obj \
    "$work/bare-main.cpp" "$work/bare.exe" "$here"

rm -rf "$work/run"
mkdir -p "$work/run"
wine_start_session "$work"

# Adds to the file given one line per phase of one run: its name, its milliseconds from the start
# of `wine` and from the phase before, the process's creation first.
run_once() {
    local exe=$1 results=$2 start
    rm -f "$work/run/startup-marks.txt"
    start=$(($(date +%s%N) / 1000))
    (cd "$work/run" && timeout 60 wine "$exe" >/dev/null 2>&1)
    [ -s "$work/run/startup-marks.txt" ] || fail "$exe wrote no marks"
    awk -v start="$start" '{ printf "%s %.1f %.1f\n", $1, ($2 - start) / 1000, ($2 - start) / 1000 - last
                              last = ($2 - start) / 1000 }' \
        "$work/run/startup-marks.txt" >>"$results"
    rm -f "$work/run/pelmo.ini"
}

rm -f "$work"/*.phases
run_once "$work/tavesko.exe" /dev/null
run_once "$work/bare.exe" /dev/null
for _ in $(seq "$runs"); do
    run_once "$work/tavesko.exe" "$work/tavesko.phases"
    run_once "$work/bare.exe" "$work/bare.phases"
done

median_of() {
    awk -v phase="$1" -v column="$3" '$1 == phase { print $column }' "$2" | sort -n \
        | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

echo "start-up phases under Wine, medians of $runs alternating runs, in ms from the start of wine"
echo "and from the phase before"
printf '%-9s %9s %9s %7s %9s %9s %7s\n' phase tavesko bare ratio tavesko bare more
for phase in created main app services window shown frame; do
    t=$(median_of "$phase" "$work/tavesko.phases" 2)
    b=$(median_of "$phase" "$work/bare.phases" 2)
    ts=$(median_of "$phase" "$work/tavesko.phases" 3)
    bs=$(median_of "$phase" "$work/bare.phases" 3)
    printf '%-9s %9s %9s %7s %9s %9s %7s\n' "$phase" "$t" "$b" \
        "$(awk -v t="$t" -v b="$b" 'BEGIN { printf "%.3f", t / b }')" "$ts" "$bs" \
        "$(awk -v t="$ts" -v b="$bs" 'BEGIN { printf "%+.1f", t - b }')"
done
