#!/usr/bin/env bash
# Runs one cross-built test program under Wine and exits with the program's exit status. The
# first program of a test run makes the prefix, with one wineserver that the programs after it
# share and that ends half a minute after the last; the runs in a zone have a prefix of their own.
# The programs draw on Qt's offscreen platform and need no display. With TZ set, Wine sets the
# Windows zone from it, and the program runs through SYSTEMZONE.exe (systemzone.cpp), so that it
# sees that zone alone, as on Windows.
#   wine-run.sh PREFIX SYSTEMZONE.exe PROGRAM.exe [ARGUMENT...]
set -uo pipefail
source "$(dirname "$0")/wine-common.sh"

prefix=$1
systemzone=$2
shift 2
# The wineserver tells every program of its prefix the zone it started in: a run in a zone of its
# own gets a prefix, and so a wineserver, of its own, or the runs beside it would take its zone.
if [ -n "${TZ:-}" ]; then
    prefix=$prefix-${TZ//\//_}
fi
# Wine starts any program other than a Windows one apart, returns at once without its result and
# exits with a status of its own: such a check would pass whatever it found.
[ "$(head -c 2 "$1" 2>/dev/null)" = MZ ] || fail "$1 is no Windows program: it runs without Wine"
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
wine_environment "$prefix"
# A prefix made before its user folders were the tests' own is made again.
if [ ! -f "$prefix/.ready" ] || ! (wine_check_user_folders) >/dev/null; then
    # Without the lock's descriptor: the wineserver and Wine's services outlive this script.
    wine_make_prefix "$prefix" 30 9>&-
    # Qt's offscreen platform reads fonts from one folder: Liberation Sans alone, so that every
    # face falls back to the one with Arial's metrics, as fontconfig maps it on Linux.
    fonts=$(dirname "$prefix")/fonts
    mkdir -p "$fonts"
    ln -sf /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf "$fonts/" \
        || fail "Liberation Sans is not installed (fonts-liberation)"
    # Wine passes no QT_ variable of the caller on, so the prefix's own environment sets them:
    # the offscreen platform and its fonts, and Qt Test's output on standard output instead of
    # the debugger.
    for variable in QT_QPA_PLATFORM=offscreen "QT_QPA_FONTDIR=$(winepath -w "$fonts" 2>/dev/null)" \
        QT_FORCE_STDERR_LOGGING=1; do
        wine reg add 'HKCU\Environment' /v "${variable%%=*}" /t REG_SZ /d "${variable#*=}" /f \
            </dev/null >/dev/null 2>&1 9>&- || fail "cannot set $variable in the prefix"
    done
    touch "$prefix/.ready"
fi
exec 9>&-

wine_environment "$prefix"
unset DISPLAY WAYLAND_DISPLAY
# Services Wine starts on the program's behalf outlive it: they must not hold the test's output
# open, or the test would not end until they do.
output=$(mktemp)
trap 'rm -f "$output"' EXIT
if [ -n "${TZ:-}" ]; then
    set -- "$systemzone" "$@"
fi
wine "$@" </dev/null >"$output" 2>&1 &
program=$!
# A Qt Test program that has printed its end must end soon after: one that does not has hung in
# its exit, which a user's program must never do, and fails. A program that hangs before its end
# runs into the test's time limit.
ended_at=""
while kill -0 "$program" 2>/dev/null; do
    if [ -z "$ended_at" ] && grep -q '^\*\*\*\*\*\*\*\*\* Finished testing of ' "$output"; then
        ended_at=$SECONDS
    fi
    if [ -n "$ended_at" ] && [ $((SECONDS - ended_at)) -ge 20 ]; then
        kill -KILL "$program" 2>/dev/null
        wait "$program" 2>/dev/null
        cat "$output"
        echo "FAIL: the program did not end within 20 s after its tests ended: it hangs in its exit"
        exit 1
    fi
    sleep 0.2
done
wait "$program"
status=$?
cat "$output"
exit "$status"
