#!/usr/bin/env bash
# Takes the README's screenshots of the real program, one per language, on a private X server
# with a window manager, so the title bar and icon show as on a desktop.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh scripts/packages/build.txt scripts/packages/screenshots.txt
cmake --preset dev >/dev/null
cmake --build --preset dev --target tavesko >/dev/null
program="$PWD/build/dev/src/tavesko"

display=:$((90 + RANDOM % 100))
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb "$display" -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
sleep 1

shoot() {
    local settings=$1 title=$2 entry=$3 out=$4
    mkdir -p "$work/$out"
    printf '%s\r\n' "$settings" >"$work/$out/pelmo.ini"
    # The Start pressed here is no attempt of the user's: its log goes to the scratch folder.
    (cd "$work/$out" && XDG_DATA_HOME="$work/data" "$program" >/dev/null 2>&1) &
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
    import -window root -crop "$(xwininfo -id "$(xdotool getwindowfocus)" -frame | awk '
        /Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width/ {w=$2} /Height/ {h=$2} END {print w+10 "x" h+30 "+" x-5 "+" y-25}')" \
        "docs/$out.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

mkdir -p docs
shoot Espanyol Tavesko "" screenshot-es
shoot English Dorvane 90 screenshot-en
echo "Wrote docs/screenshot-es.png and docs/screenshot-en.png"
