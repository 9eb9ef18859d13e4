#!/usr/bin/env bash
# The stripped sizes of tavesko.exe and of the bare Qt window cross-built the same way, and the
# difference part by part: both relinked from the objects of their builds with a linker map,
# whose input files are summed by part (sizeparts.py).
#   bash bench/windows/sizes.sh     (after scripts/windows/build.sh)
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$PWD/build/windows-sizes
mkdir -p "$work"

fail() {
    echo "FAIL: $*"
    exit 1
}

source bench/windows/bare-window.sh
build_bare_window

# Relinks the program of a build into the work folder with a map beside it, and strips it.
relink_with_map() {
    local build=$1 exe=$2 name link
    name=$(basename "$exe" .exe)
    link=$(ninja -C "$build" -t commands "$exe" | tail -n1)
    (cd "$build" && eval "${link/ -o $exe / -o $work/$name.exe -Wl,-Map=$work/$name.map }") \
        || fail "cannot relink $exe"
    x86_64-w64-mingw32-strip -o "$work/$name-stripped.exe" "$work/$name.exe"
}

relink_with_map build/windows src/tavesko.exe
relink_with_map "$bare_window_build" bare.exe
echo "stripped: tavesko.exe $(stat -c %s "$work/tavesko-stripped.exe") bytes," \
    "bare window $(stat -c %s "$work/bare-stripped.exe") bytes"
python3 bench/windows/sizeparts.py "$work/tavesko.map" "$work/bare.map"
