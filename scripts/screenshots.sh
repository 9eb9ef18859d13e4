#!/usr/bin/env bash
# Takes the README's screenshots of the real program, the main window and the attempt log window
# (its attempts and its rounds) in each language, on a private X server with a window manager, so
# the title bar and icon show as on a desktop. With --log, only the log window's; with --sheet,
# only a solving round's score sheet; with --large, only the large display, at three sizes; with
# --sets, only the log window's Sets page; with --trends, only its Trends page.
#   bash scripts/screenshots.sh [--log | --sheet | --large | --sets | --trends]
set -euo pipefail
cd "$(dirname "$0")/.."

only_log=false
only_sheet=false
only_large=false
only_sets=false
only_trends=false
case "${1:-}" in
"") ;;
--log) only_log=true ;;
--sheet) only_sheet=true ;;
--large) only_large=true ;;
--sets) only_sets=true ;;
--trends) only_trends=true ;;
*) echo "usage: $0 [--log | --sheet | --large | --sets | --trends]" >&2; exit 2 ;;
esac

bash scripts/install-packages.sh scripts/packages/build.txt scripts/packages/screenshots.txt
cmake --preset dev >/dev/null
cmake --build --preset dev --target tavesko >/dev/null
program="$PWD/build/dev/src/tavesko"

display=:$((90 + RANDOM % 100))
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
# The Starts pressed here are no attempts of the user's, nor is the window manager's state: every
# program below keeps its files in folders of the scratch folder.
source tests/support/userfolders.sh
own_user_folders "$work/user"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
sleep 1

# A window with its frame, as the window manager draws it, into docs/<name>.png.
crop_window() {
    local window=$1 name=$2
    import -window root -crop "$(xwininfo -id "$window" -frame | awk '
        /Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width/ {w=$2} /Height/ {h=$2} END {print w+10 "x" h+30 "+" x-5 "+" y-25}')" \
        "docs/$name.png"
}

end_program() {
    kill "$1"
    wait "$1" 2>/dev/null || true
}

# Starts the program in <out>, its pelmo.ini holding the given settings, with a home of its own so
# that its log is where a user's would be; sets pid to the program's and window to its main
# window, found by its title among the shown ones, as Qt keeps a hidden one of the same title.
start_in_home() {
    local settings=$1 title=$2 out=$3
    mkdir -p "$work/$out/home"
    printf '%s\r\n' "$settings" >"$work/$out/pelmo.ini"
    env -C "$work/$out" -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/$out/home" "$program" \
        >/dev/null 2>&1 &
    pid=$!
    window=$(xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
}

shoot() {
    local settings=$1 title=$2 entry=$3 out=$4
    mkdir -p "$work/$out"
    printf '%s\r\n' "$settings" >"$work/$out/pelmo.ini"
    # Started straight from here, so that the kill below ends the program itself.
    env -C "$work/$out" "$program" >/dev/null 2>&1 &
    local pid=$!
    local window
    window=$(xdotool search --sync --name "^$title\$" | head -n 1)
    xdotool windowactivate --sync "$window"
    if [ -n "$entry" ]; then
        xdotool key --window "$window" ctrl+a
        xdotool type --window "$window" "$entry"
        xdotool key --window "$window" Return
        sleep 2.3
    fi
    sleep 0.5
    crop_window "$(xdotool getwindowfocus)" "$out"
    end_program "$pid"
}

# Runs a countdown from the entry box: Stop after the given seconds, or with none, waits for the
# alarm and closes its message with Enter.
attempt() {
    local window=$1 length=$2 stop_after=${3:-}
    xdotool windowactivate --sync "$window"
    xdotool mousemove --window "$window" "$entry_x" "$entry_y" click --repeat 3 1
    xdotool type --window "$window" "$length"
    xdotool key --window "$window" Return
    if [ -n "$stop_after" ]; then
        sleep "$stop_after"
        xdotool mousemove --window "$window" "$stop_x" "$stop_y" click 1
    else
        sleep "$length.6"
        xdotool key Return
    fi
    sleep 0.4
}

# The attempt log window after a short run of problems, its log in a data folder of its own.
shoot_log() {
    local settings=$1 title=$2 log_title=$3 log_key=$4 problem_title=$5 out=$6
    local pid window
    start_in_home "$settings" "$title" "$out"
    # Near the screen's left edge, so that the log window opens beside it at its own size.
    xdotool windowmove --sync "$window" 20 40
    # The entry box and the Stop button, in the window's own pixels below its menu bar.
    entry_x=160 entry_y=110 stop_x=76 stop_y=170
    # The first three are problems of a set, numbered on by themselves, each marked after its end;
    # the last two are plain countdowns.
    xdotool windowactivate --sync "$window"
    xdotool key ctrl+p
    local dialog
    dialog=$(xdotool search --sync --onlyvisible --name "^$problem_title\$" | head -n 1)
    xdotool windowactivate --sync "$dialog"
    xdotool type --window "$dialog" "Problemist 2024, 17"
    xdotool key Tab Home Return
    sleep 0.3
    attempt "$window" 6 4.2
    xdotool key F5
    attempt "$window" 3
    xdotool key F6
    attempt "$window" 7 5.1
    xdotool key F5
    xdotool key ctrl+p
    dialog=$(xdotool search --sync --onlyvisible --name "^$problem_title\$" | head -n 1)
    xdotool windowactivate --sync "$dialog"
    xdotool key ctrl+a BackSpace Return
    sleep 0.3
    attempt "$window" 5 2.7
    attempt "$window" 2
    # Keys sent to the active window, as a user types them: a menu ignores sent events.
    xdotool key alt+o
    sleep 0.3
    xdotool key "$log_key"
    local log
    log=$(xdotool search --sync --onlyvisible --name "^$log_title\$" | head -n 1)
    xdotool windowactivate --sync "$log"
    sleep 1
    crop_window "$log" "$out"
    end_program "$pid"
}

# The score sheet of a national final's second round, both problems done early, half filled in.
shoot_sheet() {
    local settings=$1 title=$2 round_key=$3 sheet_title=$4 half=$5 out=$6
    local pid window
    start_in_home "$settings" "$title" "$out"
    xdotool windowactivate --sync "$window"
    xdotool key alt+o
    sleep 0.3
    xdotool key "$round_key"
    sleep 0.5
    # The last of the contests' rounds, just above one's own.
    xdotool key End Up Return
    sleep 2.2
    xdotool key F8
    sleep 3.1
    xdotool key F8
    local sheet
    sheet=$(xdotool search --sync --onlyvisible --name "^$sheet_title\$" | head -n 1)
    xdotool windowactivate --sync "$sheet"
    xdotool type --window "$sheet" 5
    xdotool key Tab Down Tab
    xdotool type --window "$sheet" "$half"
    sleep 0.5
    crop_window "$sheet" "$out"
    end_program "$pid"
}

# Rounds of two presets and one's own, written into the log the program made, as its round
# recorder and score sheet would have written them: a week of training takes longer than a
# screenshot may.
seed_rounds() {
    local log=$1
    sqlite3 "$log" <<'SQL'
INSERT INTO rounds (id, preset, name, began, length_seconds, used_seconds, finished) VALUES
 (1, 'wcsc-1', 'World championship, round 1: three mates in 2', '2026-12-14T08:00:00.000Z', 1200, 1105.4, 1),
 (2, 'wcsc-1', 'World championship, round 1: three mates in 2', '2026-12-15T08:00:00.000Z', 1200, 1200, 1),
 (3, 'wcsc-1', 'World championship, round 1: three mates in 2', '2026-12-16T08:00:00.000Z', 1200, 948.2, 1),
 (4, 'national-2', 'National final, round 2: two mates in 3', '2026-12-16T18:00:00.000Z', 2400, 2215.7, 1),
 (5, '', 'Three helpmates from the book', '2026-12-17T18:30:00.000Z', 1800, 1320.5, 1);
INSERT INTO round_problems (round_id, position, label, genre, outcome, split_seconds, points) VALUES
 (1, 1, 'Problemist 2024, 17', 'mate in 2', 'solved', 305.2, 5),
 (1, 2, 'Problemist 2024, 18', 'mate in 2', 'solved', 790.1, 5),
 (1, 3, 'Problemist 2024, 19', 'mate in 2', 'not solved', 1105.4, 1.5),
 (2, 1, 'Problemist 2024, 20', 'mate in 2', 'solved', 420.0, 5),
 (2, 2, 'Problemist 2024, 21', 'mate in 2', 'not solved', 1010.6, 2),
 (2, 3, 'Problemist 2024, 22', 'mate in 2', 'not marked', NULL, 0),
 (3, 1, 'Problemist 2024, 23', 'mate in 2', 'solved', 260.3, 5),
 (3, 2, 'Problemist 2024, 24', 'mate in 2', 'solved', 611.9, 5),
 (3, 3, 'Problemist 2024, 25', 'mate in 2', 'not solved', 948.2, 1.5),
 (4, 1, 'Set B 4', 'mate in 3', 'solved', 1204.4, 5),
 (4, 2, 'Set B 5', 'mate in 3', 'solved', 2215.7, 4.25),
 (5, 1, 'Helpmates 1', 'helpmate', 'solved', 402.0, 5),
 (5, 2, 'Helpmates 2', 'helpmate', 'solved', 915.5, 5),
 (5, 3, 'Helpmates 3', 'helpmate', 'not solved', 1320.5, 0);
SQL
}

# A set of twelve problems worked through in three cycles four and two weeks apart, the third
# still open, written into the log the program made as its attempts would have been: weeks of
# training take longer than a screenshot may.
seed_sets() {
    local log=$1
    sqlite3 "$log" <<'SQL'
INSERT INTO problem_sets (id, name, created) VALUES (1, 'Problemist 2024', '2026-11-16T17:30:00.000Z');
INSERT INTO set_problems (set_id, position, label, genre) VALUES
 (1, 0, 'Problemist 2024, 1', 'mate in 2'),
 (1, 1, 'Problemist 2024, 2', 'mate in 3'),
 (1, 2, 'Problemist 2024, 3', 'mate in 2'),
 (1, 3, 'Problemist 2024, 4', 'mate in 3'),
 (1, 4, 'Problemist 2024, 5', 'mate in 2'),
 (1, 5, 'Problemist 2024, 6', 'mate in 3'),
 (1, 6, 'Problemist 2024, 7', 'mate in 2'),
 (1, 7, 'Problemist 2024, 8', 'mate in 3'),
 (1, 8, 'Problemist 2024, 9', 'mate in 2'),
 (1, 9, 'Problemist 2024, 10', 'mate in 3'),
 (1, 10, 'Problemist 2024, 11', 'mate in 2'),
 (1, 11, 'Problemist 2024, 12', 'mate in 3');
INSERT INTO attempts (began, length_seconds, used_seconds, result, problem_label, genre,
 outcome, set_id, set_cycle, set_position) VALUES
 ('2026-11-16T18:00:00.000Z', 600, 207.3, 'in time', 'Problemist 2024, 1', 'mate in 2', 'solved', 1, 1, 0),
 ('2026-11-16T18:08:00.000Z', 600, 137.7, 'in time', 'Problemist 2024, 2', 'mate in 3', 'not solved', 1, 1, 1),
 ('2026-11-16T18:16:00.000Z', 600, 277.0, 'in time', 'Problemist 2024, 3', 'mate in 2', 'solved', 1, 1, 2),
 ('2026-11-16T18:24:00.000Z', 600, 96.1, 'in time', 'Problemist 2024, 4', 'mate in 3', 'not solved', 1, 1, 3),
 ('2026-11-16T18:32:00.000Z', 600, 129.5, 'in time', 'Problemist 2024, 5', 'mate in 2', 'solved', 1, 1, 4),
 ('2026-11-16T18:40:00.000Z', 600, 364.7, 'in time', 'Problemist 2024, 6', 'mate in 3', 'solved', 1, 1, 5),
 ('2026-11-16T18:48:00.000Z', 600, 157.6, 'in time', 'Problemist 2024, 7', 'mate in 2', 'not solved', 1, 1, 6),
 ('2026-11-16T18:56:00.000Z', 600, 304.8, 'in time', 'Problemist 2024, 8', 'mate in 3', 'not solved', 1, 1, 7),
 ('2026-11-16T19:04:00.000Z', 600, 330.0, 'in time', 'Problemist 2024, 9', 'mate in 2', 'not solved', 1, 1, 8),
 ('2026-11-16T19:12:00.000Z', 600, 108.0, 'in time', 'Problemist 2024, 10', 'mate in 3', 'solved', 1, 1, 9),
 ('2026-11-16T19:20:00.000Z', 600, 301.3, 'in time', 'Problemist 2024, 11', 'mate in 2', 'solved', 1, 1, 10),
 ('2026-11-16T19:28:00.000Z', 600, 203.7, 'in time', 'Problemist 2024, 12', 'mate in 3', 'solved', 1, 1, 11),
 ('2026-12-14T18:00:00.000Z', 600, 202.3, 'in time', 'Problemist 2024, 1', 'mate in 2', 'not solved', 1, 2, 0),
 ('2026-12-14T18:08:00.000Z', 600, 109.7, 'in time', 'Problemist 2024, 2', 'mate in 3', 'solved', 1, 2, 1),
 ('2026-12-14T18:16:00.000Z', 600, 242.5, 'in time', 'Problemist 2024, 3', 'mate in 2', 'solved', 1, 2, 2),
 ('2026-12-14T18:24:00.000Z', 600, 83.0, 'in time', 'Problemist 2024, 4', 'mate in 3', 'solved', 1, 2, 3),
 ('2026-12-14T18:32:00.000Z', 600, 97.4, 'in time', 'Problemist 2024, 5', 'mate in 2', 'solved', 1, 2, 4),
 ('2026-12-14T18:40:00.000Z', 600, 313.9, 'in time', 'Problemist 2024, 6', 'mate in 3', 'solved', 1, 2, 5),
 ('2026-12-14T18:48:00.000Z', 600, 97.8, 'in time', 'Problemist 2024, 7', 'mate in 2', 'solved', 1, 2, 6),
 ('2026-12-14T18:56:00.000Z', 600, 218.0, 'in time', 'Problemist 2024, 8', 'mate in 3', 'solved', 1, 2, 7),
 ('2026-12-14T19:04:00.000Z', 600, 327.6, 'in time', 'Problemist 2024, 9', 'mate in 2', 'solved', 1, 2, 8),
 ('2026-12-14T19:12:00.000Z', 600, 108.8, 'in time', 'Problemist 2024, 10', 'mate in 3', 'not solved', 1, 2, 9),
 ('2026-12-14T19:20:00.000Z', 600, 264.2, 'in time', 'Problemist 2024, 11', 'mate in 2', 'solved', 1, 2, 10),
 ('2026-12-14T19:28:00.000Z', 600, 135.8, 'in time', 'Problemist 2024, 12', 'mate in 3', 'solved', 1, 2, 11),
 ('2026-12-28T18:00:00.000Z', 600, 134.9, 'in time', 'Problemist 2024, 1', 'mate in 2', 'solved', 1, 3, 0),
 ('2026-12-28T18:08:00.000Z', 600, 131.0, 'in time', 'Problemist 2024, 2', 'mate in 3', 'solved', 1, 3, 1),
 ('2026-12-28T18:16:00.000Z', 600, 210.0, 'in time', 'Problemist 2024, 3', 'mate in 2', 'solved', 1, 3, 2),
 ('2026-12-28T18:24:00.000Z', 600, 77.3, 'in time', 'Problemist 2024, 4', 'mate in 3', 'solved', 1, 3, 3),
 ('2026-12-28T18:32:00.000Z', 600, 82.8, 'in time', 'Problemist 2024, 5', 'mate in 2', 'not solved', 1, 3, 4),
 ('2026-12-28T18:40:00.000Z', 600, 258.8, 'in time', 'Problemist 2024, 6', 'mate in 3', 'solved', 1, 3, 5),
 ('2026-12-28T18:48:00.000Z', 600, 86.6, 'in time', 'Problemist 2024, 7', 'mate in 2', 'solved', 1, 3, 6);
SQL
}

# Eight weeks of training written into the log the program made, in place of its one attempt: most
# evenings a run of mates in 2 of 5 minutes getting faster, some mates in 3 of 10 minutes, days
# off and a week away.
seed_trends() {
    local log=$1
    sqlite3 "$log" <<'SQL'
DELETE FROM attempts;
WITH RECURSIVE days(d) AS (SELECT 0 UNION ALL SELECT d + 1 FROM days WHERE d < 55),
runs(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM runs WHERE k < 11),
tries AS (
    SELECT d, k, (d * 37 + k * 53) % 100 AS noise,
           CASE WHEN k % 4 = 3 THEN 'mate in 3' ELSE 'mate in 2' END AS genre
    FROM days, runs
    WHERE d % 7 != 5 AND d NOT BETWEEN 24 AND 30 AND k < 4 + (d * 5) % 9),
timed AS (
    SELECT d, k, genre, CASE genre WHEN 'mate in 3' THEN 600 ELSE 300 END AS length,
           (CASE genre WHEN 'mate in 3' THEN 420 ELSE 230 END) * (1 - d / 110.0)
               + noise * 1.4 - 40 AS used,
           noise < 30 - d / 3 AS failed
    FROM tries)
INSERT INTO attempts (began, length_seconds, used_seconds, result, overtime_seconds, note,
                      problem_label, genre, outcome)
SELECT strftime('%Y-%m-%dT%H:%M:%fZ', '2026-11-02 18:30', '+' || d || ' days',
                '+' || (k * 9) || ' minutes'),
       length, round(used, 1), CASE WHEN used > length THEN 'over time' ELSE 'in time' END,
       max(0, round(used - length, 1)), '', 'Problemist 2024, ' || (d * 12 + k + 1), genre,
       CASE WHEN failed THEN 'not solved' ELSE 'solved' END
FROM timed;
SQL
}

# A page of the log window over a log seeded by the given function, once a first run has made
# the log in the program's own layout; the given step readies the page before it is shot.
shoot_page() {
    local seed=$1 ready=$2 settings=$3 title=$4 log_title=$5 log_key=$6 tab_key=$7 out=$8
    local pid window
    start_in_home "$settings" "$title" "$out"
    xdotool windowmove --sync "$window" 20 40
    entry_x=160 entry_y=110 stop_x=76 stop_y=170
    attempt "$window" 2
    end_program "$pid"
    "$seed" "$work/$out/home/.local/share/tavesko/attempts.sqlite"

    start_in_home "$settings" "$title" "$out"
    xdotool windowmove --sync "$window" 20 40
    xdotool windowactivate --sync "$window"
    xdotool key alt+o
    sleep 0.3
    xdotool key "$log_key"
    local log
    log=$(xdotool search --sync --onlyvisible --name "^$log_title\$" | head -n 1)
    xdotool windowactivate --sync "$log"
    sleep 0.5
    xdotool key "alt+$tab_key"
    sleep 0.3
    "$ready" "$log"
    sleep 1
    crop_window "$log" "$out"
    end_program "$pid"
}

# Into the Rounds page's table, on its first row: the best round of the first preset.
best_round_chosen() {
    xdotool key Tab Tab Down Up
}

# The Sets page widened so that every column of its cycles shows: the open cycle against the one
# before.
widened() {
    xdotool windowsize --sync "$1" 1000 640
    xdotool windowmove --sync "$1" 12 60
}

as_opened() {
    :
}

# The large display over a running countdown, in its last ten seconds' colour, at a small size,
# a middle one and the whole screen; the main window stays where it is, beside it.
shoot_large() {
    local settings=$1 title=$2 display_key=$3 out=$4
    local pid window
    start_in_home "$settings" "$title" "$out"
    xdotool windowactivate --sync "$window"
    xdotool key alt+o
    sleep 0.3
    xdotool key "$display_key"
    local large=""
    while [ -z "$large" ]; do
        sleep 0.2
        large=$(xdotool search --onlyvisible --name "^$title\$" | grep -vx "$window" | head -n 1 || true)
    done
    xdotool windowactivate --sync "$large"
    # Started from the display's own Enter, with the entry's length.
    xdotool key --window "$large" Return
    local size
    for size in 320x180 800x450; do
        xdotool windowsize --sync "$large" "${size%x*}" "${size#*x}"
        xdotool windowmove --sync "$large" 200 250
        sleep 1
        crop_window "$large" "$out-$size"
    done
    xdotool key --window "$large" F11
    sleep 1
    import -window root "docs/$out-full.png"
    xdotool key --window "$large" Escape
    sleep 0.5
    end_program "$pid"
    mv "docs/$out-800x450.png" "docs/$out.png"
}

mkdir -p docs
if $only_trends; then
    shoot_page seed_trends as_opened \
        Espanyol Tavesko "Registro de intentos" r t screenshot-trends-es
    shoot_page seed_trends as_opened English Dorvane "Attempt log" l t screenshot-trends-en
    echo "Wrote docs/screenshot-trends-es.png and docs/screenshot-trends-en.png"
    exit 0
fi
if $only_sets; then
    shoot_page seed_sets widened Espanyol Tavesko "Registro de intentos" r s screenshot-sets-es
    shoot_page seed_sets widened English Dorvane "Attempt log" l p screenshot-sets-en
    echo "Wrote docs/screenshot-sets-es.png and docs/screenshot-sets-en.png"
    exit 0
fi
if $only_large; then
    shoot_large Espanyol Tavesko g screenshot-large-display
    echo "Wrote docs/screenshot-large-display.png, -320x180.png and -full.png"
    exit 0
fi
if $only_sheet; then
    shoot_sheet Espanyol Tavesko c "Hoja de puntuación" 2,5 screenshot-round-sheet-es
    shoot_sheet English Dorvane u "Score sheet" 2.5 screenshot-round-sheet-en
    echo "Wrote docs/screenshot-round-sheet-es.png and docs/screenshot-round-sheet-en.png"
    exit 0
fi
if ! $only_log; then
    shoot Espanyol Tavesko "" screenshot-es
    shoot English Dorvane 90 screenshot-en
    echo "Wrote docs/screenshot-es.png and docs/screenshot-en.png"
fi
shoot_log Espanyol Tavesko "Registro de intentos" r "Siguiente problema" screenshot-log-es
shoot_log English Dorvane "Attempt log" l "Next problem" screenshot-log-en
echo "Wrote docs/screenshot-log-es.png and docs/screenshot-log-en.png"
shoot_page seed_rounds best_round_chosen \
    Espanyol Tavesko "Registro de intentos" r r screenshot-rounds-es
shoot_page seed_rounds best_round_chosen English Dorvane "Attempt log" l r \
    screenshot-rounds-en
echo "Wrote docs/screenshot-rounds-es.png and docs/screenshot-rounds-en.png"
shoot_page seed_sets widened Espanyol Tavesko "Registro de intentos" r s screenshot-sets-es
shoot_page seed_sets widened English Dorvane "Attempt log" l p screenshot-sets-en
echo "Wrote docs/screenshot-sets-es.png and docs/screenshot-sets-en.png"
shoot_page seed_trends as_opened \
    Espanyol Tavesko "Registro de intentos" r t screenshot-trends-es
shoot_page seed_trends as_opened English Dorvane "Attempt log" l t screenshot-trends-en
echo "Wrote docs/screenshot-trends-es.png and docs/screenshot-trends-en.png"
shoot_sheet Espanyol Tavesko c "Hoja de puntuación" 2,5 screenshot-round-sheet-es
shoot_sheet English Dorvane u "Score sheet" 2.5 screenshot-round-sheet-en
echo "Wrote docs/screenshot-round-sheet-es.png and docs/screenshot-round-sheet-en.png"
