#!/usr/bin/env bash
# Starts the real tavesko.exe under Wine on a virtual screen of its own, through Qt's windows
# platform, once for each settings file below. Each time the window must appear with the title
# of its language and its figures drawn; Start must count a four-second entry down, the figures
# changing, to the expiry box; and Exit must leave exactly that language's line in pelmo.ini of
# the folder the program was started from, and the countdown's attempt, over time, in the attempt
# log of the user's Windows data folder. The end of the session must write that line too. Wine
# or the X server not starting fails the test.
#   run-program.sh TAVESKO_EXE ENDSESSION_EXE WORK_DIR
set -uo pipefail
here=$(dirname "$(realpath "$0")")
source "$here/wine-common.sh"
for program in Xvfb xdotool import sqlite3; do
    command -v "$program" >/dev/null || fail "$program is not installed (scripts/packages/windows.txt)"
done

exe=$(realpath "$1")
endsession=$(realpath "$2")
work=$(realpath -m "$3")
[ -f "$exe" ] || fail "$exe has not been built"
[ -f "$endsession" ] || fail "$endsession has not been built"
rm -rf "$work"
mkdir -p "$work"

echo "== creating the Wine prefix"
wine_start_session "$work"
# Where the program keeps its attempt log: the roaming application data folder, as Windows
# itself names it for this prefix's user.
appdata=$(wine cmd /c echo %APPDATA% </dev/null 2>/dev/null | tr -d '\r')
attempt_log=$(winepath -u "$appdata\\Tavesko\\attempts.sqlite" 2>/dev/null)
[ -n "$appdata" ] && [ -n "$attempt_log" ] || fail "Wine names no application data folder"
case $(realpath -m "$attempt_log") in
"$(realpath "$WINEPREFIX")"/*) ;;
*) fail "the application data folder $appdata is $(dirname "$attempt_log"), outside the test's prefix" ;;
esac

# The attempts in the log, or 0 before it exists.
attempts_logged() {
    [ -f "$attempt_log" ] || { echo 0; return; }
    sqlite3 "$attempt_log" 'SELECT count(*) FROM attempts'
}

# The log after the program has ended: one attempt more than before, the newest the four-second
# countdown that ran into the alarm, in an intact file in WAL mode.
check_attempt_logged() {
    local before=$1 after latest health
    after=$(attempts_logged)
    [ "$after" = $((before + 1)) ] \
        || { echo "FAIL: $attempt_log holds $after attempts, not $((before + 1))"; return 1; }
    latest=$(sqlite3 -separator ' ' "$attempt_log" \
        'SELECT length_seconds, result, overtime_seconds > 0 FROM attempts ORDER BY id DESC LIMIT 1')
    [ "$latest" = "4.0 over time 1" ] \
        || { echo "FAIL: the newest attempt is '$latest', not a four-second one over time"; return 1; }
    health=$(sqlite3 "$attempt_log" 'PRAGMA journal_mode; PRAGMA integrity_check' | tr '\n' ' ')
    [ "$health" = "wal ok " ] || { echo "FAIL: the attempt log answers '$health'"; return 1; }
    echo "the attempt log in $appdata\\Tavesko holds the countdown, over time"
}

# The window's band of large figures, top left, as raw pixels.
figures() {
    import -window "$1" -crop 180x64+0+0 +repage rgb:- 2>/dev/null
}

# Dark pixels in the band: the figures drawn in black on the window's light face.
dark_pixels() {
    figures "$1" | od -An -v -tu1 -w3 | awk '$1 < 96 && $2 < 96 && $3 < 96 { n++ } END { print n + 0 }'
}

failures=0
check_case() {
    local name=$1 before=$2 title=$3 box_title=$4 after=$5
    local dir="$work/$name"
    echo "== $name"
    mkdir -p "$dir"
    [ -z "$before" ] || printf '%b' "$before" >"$dir/pelmo.ini"
    local attempts
    attempts=$(attempts_logged)
    (cd "$dir" && exec wine "$exe" >"$dir/program.log" 2>&1) &
    local program=$!

    local window
    window=$(window_titled "$title" 60) || { echo "FAIL: no window titled '$title'"; return 1; }
    local dark
    dark=$(dark_pixels "$window")
    [ "$dark" -ge 150 ] || { echo "FAIL: the figures are not drawn ($dark dark pixels)"; return 1; }

    # The entry holds the last length; a four-second one replaces it and Enter starts.
    local last seen=1 box="" shot
    last=$(figures "$window" | sha1sum | cut -c1-40)
    keys "$window" ctrl+a 4 Return
    for _ in $(seq 150); do
        shot=$(figures "$window" | sha1sum | cut -c1-40)
        [ "$last" = "$shot" ] || seen=$((seen + 1))
        last=$shot
        box=$(xdotool search --onlyvisible --name "^$box_title\$" 2>/dev/null | head -n1)
        [ -n "$box" ] && break
        sleep 0.1
    done
    [ -n "$box" ] || { echo "FAIL: no '$box_title' box after the countdown"; return 1; }
    # 05 00 at start, then 00 04, 00 03, 00 02, 00 01: five different pictures of the figures,
    # of which a busy machine may miss one.
    [ "$seen" -ge 4 ] || { echo "FAIL: the figures showed only $seen different pictures"; return 1; }
    echo "figures drawn ($dark dark pixels), $seen different pictures while counting down"

    keys "$box" Return
    sleep 0.5
    keys "$window" ctrl+x
    ended_within "$program" 20 || { echo "FAIL: Exit did not end the program"; return 1; }
    local written
    written=$(od -An -c "$dir/pelmo.ini" 2>/dev/null | tr -s ' ')
    [ "$(cat "$dir/pelmo.ini" 2>/dev/null)" = "$(printf '%b' "$after")" ] \
        && cmp -s "$dir/pelmo.ini" <(printf '%b' "$after") \
        || { echo "FAIL: pelmo.ini holds '$written', not '$after'"; return 1; }
    echo "pelmo.ini holds exactly$written"
    check_attempt_logged "$attempts"
}

# A logoff: the session's end writes the language as Exit does. "Esperanto" reads as Spanish, so
# only a write makes the file say "Espanyol".
check_session_end() {
    local dir="$work/session-end"
    echo "== session end"
    mkdir -p "$dir"
    printf 'Esperanto' >"$dir/pelmo.ini"
    (cd "$dir" && exec wine "$exe" >"$dir/program.log" 2>&1) &
    local program=$!
    window_titled Tavesko 60 >/dev/null || { echo "FAIL: no window titled 'Tavesko'"; return 1; }
    wine "$endsession" Tavesko || { echo "FAIL: the session's end could not be told"; return 1; }
    cmp -s "$dir/pelmo.ini" <(printf 'Espanyol\r\n') \
        || { echo "FAIL: the session's end left pelmo.ini as '$(cat "$dir/pelmo.ini")'"; return 1; }
    echo "the session's end wrote Espanyol"
    keys "$(window_titled Tavesko 5)" ctrl+x
    ended_within "$program" 20 || { echo "FAIL: Exit did not end the program"; return 1; }
}

# name, settings file before, window title, expiry box title, settings file after
check_case english "" Dorvane "Dorvane warning" 'English\r\n' || failures=$((failures + 1))
check_case spanish 'Espanyol\r\n' Tavesko "Aviso de Tavesko" 'Espanyol\r\n' || failures=$((failures + 1))
check_session_end || failures=$((failures + 1))

if [ "$failures" -ne 0 ]; then
    echo "FAILED: $failures cases; the work is left in $work"
    exit 1
fi
echo "PASS: the program under Wine"
