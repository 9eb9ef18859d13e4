#!/usr/bin/env bash
# Retakes docs/screenshot-windows.png: the Windows build (scripts/windows/build.sh) under Wine,
# in Wine's own desktop window so that the title bar is drawn the Windows way, in Spanish and
# counting down.
#   bash scripts/windows/screenshot.sh
set -uo pipefail
cd "$(dirname "$0")/../.."
source tests/wine/wine-common.sh

exe=$PWD/build/windows/src/tavesko.exe
[ -f "$exe" ] || fail "build tavesko.exe first: bash scripts/windows/build.sh"
work=$PWD/build/windows/screenshot
rm -rf "$work"
mkdir -p "$work"
wine_start_session "$work"

printf 'Espanyol\r\n' >"$work/pelmo.ini"
(cd "$work" && exec wine explorer /desktop=Tavesko,300x230 "$exe" >"$work/program.log" 2>&1) &
desktop=$(window_titled 'Tavesko - Wine desktop' 60) || fail "Wine's desktop did not open"
sleep 6
# The desktop is one X window: the entry box lies at this point of it.
xdotool mousemove --window "$desktop" 205 145 click 1 sleep 0.3 key ctrl+a 9 0 Return
sleep 2.5
import -window "$desktop" docs/screenshot-windows.png || fail "cannot take the screenshot"
echo "docs/screenshot-windows.png"
