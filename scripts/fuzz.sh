#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, replays each target's committed corpus (the seeds and the inputs of
# past crashes), then fuzzes each target for a bounded time. A crash fails the run; its input is
# kept in build/fuzz/crashes/ and belongs in fuzz/corpus/<target>/ once the fault is fixed.
# Usage: bash scripts/fuzz.sh [seconds per target, default 20]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
build=build/fuzz

cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF -DTAVESKO_FUZZ=ON -DTAVESKO_SANITIZE=ON -DTAVESKO_WARNINGS_AS_ERRORS=ON \
    >/dev/null
cmake --build "$build" --target tavesko_fuzzers

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Options that steer each fuzzer: the number reader gets the pieces numbers are made of,
# FormatTwoDigits reads only the eight bytes of one double, and a log file that holds the store
# for 10 s is a hang (the seeds are logs of 1 KiB pages, up to 13 of them with the sets' tables;
# fuzz/make-logfile-corpus.py writes them).
# The table and games readers, and the log's own CSV, get the marks their formats are made of.
declare -A options=(
    [numbertext]="-dict=fuzz/numbertext.dict"
    [formattwodigits]="-max_len=8"
    [languagesettings]=""
    [logfile]="-timeout=10 -max_len=16384"
    [attemptcsv]="-dict=fuzz/attemptcsv.dict"
    [setlist]=""
    [setcsv]="-dict=fuzz/setcsv.dict"
    [setpgn]="-dict=fuzz/setpgn.dict"
)
# The log files are written, synced and thrown away by the thousand: in memory where there is room.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi

summary=()
for target in numbertext formattwodigits languagesettings logfile attemptcsv setlist setcsv setpgn; do
    fuzzer=$build/fuzz/fuzz_$target
    seeds=fuzz/corpus/$target
    grown=$build/corpus/$target
    log=$build/fuzz_$target.log
    mkdir -p "$grown" "$build/crashes"

    echo "== fuzz $target: replaying $seeds"
    "$fuzzer" -timeout=10 "$seeds"/* >"$log" 2>&1 || { cat "$log"; echo "fuzz $target: a committed input fails"; exit 1; }

    echo "== fuzz $target: ${seconds} s"
    # shellcheck disable=SC2086
    if ! "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/crashes/$target-" ${options[$target]} "$grown" "$seeds" >"$log" 2>&1; then
        cat "$log"
        crash=$(ls -t "$build/crashes/$target-"* 2>/dev/null | head -1)
        echo "fuzz $target: crashed on $crash; fix the fault, then add that input to $seeds/"
        exit 1
    fi
    speed=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$')
    kept=$(grep -o 'corp: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$')
    summary+=("$(printf '%-17s %8s exec/s  seeds %3d  corpus %3d  new inputs on disk %3d' \
        "$target" "$speed" "$(ls "$seeds" | wc -l)" "$kept" "$(ls "$grown" | wc -l)")")
done

echo "== fuzz summary"
printf '%s\n' "${summary[@]}"
