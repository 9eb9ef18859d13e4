#!/usr/bin/env bash
# Makes the Windows installer of this build with CPack, installs it silently under Wine, starts
# the installed program from its Start-menu shortcut, and removes it with its uninstaller. The
# program must land in Program Files with the shortcut and the uninstaller beside it; started
# from the shortcut, it must keep pelmo.ini where the user can write, not in Program Files; the
# uninstaller must leave neither the program nor the shortcut behind.
#   run-installer.sh BUILD_DIR WORK_DIR
set -uo pipefail
here=$(dirname "$(realpath "$0")")
source "$here/wine-common.sh"
for program in Xvfb xdotool cpack makensis; do
    command -v "$program" >/dev/null || fail "$program is not installed (scripts/packages/windows.txt)"
done

build=$(realpath "$1")
work=$(realpath -m "$2")
rm -rf "$work"
mkdir -p "$work"

echo "== making the installer"
cpack -G NSIS -B "$work/package" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 \
    || fail "cpack failed (see $work/cpack.log)"
installer=$(ls "$work"/package/tavesko-*-win64.exe 2>/dev/null | head -n1)
[ -n "$installer" ] || fail "cpack made no installer (see $work/cpack.log)"

echo "== creating the Wine prefix"
wine_start_session "$work"

drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/Tavesko"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Tavesko"
user_settings="$drive/users/$(id -un)/AppData/Roaming/Tavesko/pelmo.ini"

echo "== installing silently"
wine "$installer" /S >"$work/install.log" 2>&1 || fail "the installer failed (see $work/install.log)"
for file in "$folder/bin/tavesko.exe" "$folder/Uninstall.exe" "$menu/Tavesko.lnk"; do
    [ -f "$file" ] || fail "not installed: ${file#"$drive/"}"
done
echo "installed: Program Files/Tavesko/bin/tavesko.exe, its uninstaller and its shortcut"

echo "== starting it from the Start menu"
# Wine's start hands the shortcut to the shell and returns, so the program is watched by name.
wine start 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Tavesko\Tavesko.lnk' \
    >"$work/program.log" 2>&1 || fail "the shortcut cannot be started"
window=$(window_titled Dorvane 60) || fail "the installed program shows no window"
wine_program_running 'Tavesko\bin\tavesko.exe --user-settings' \
    || fail "the shortcut did not start Program Files/Tavesko/bin/tavesko.exe --user-settings"
keys "$window" ctrl+x
for _ in $(seq 200); do
    wine_program_running 'Tavesko\bin\tavesko.exe' || break
    sleep 0.1
done
! wine_program_running 'Tavesko\bin\tavesko.exe' || fail "Exit did not end the installed program"
[ ! -e "$folder/bin/pelmo.ini" ] && [ ! -e "$folder/pelmo.ini" ] \
    || fail "the settings file was written into Program Files"
cmp -s "$user_settings" <(printf 'English\r\n') \
    || fail "no 'English' line in the user's own settings file ${user_settings#"$drive/"}"
echo "the language was written into ${user_settings#"$drive/"}"

echo "== uninstalling silently"
# The uninstaller copies itself elsewhere and goes on from there once this command returns.
wine "$folder/Uninstall.exe" /S >"$work/uninstall.log" 2>&1 || fail "the uninstaller failed"
for _ in $(seq 300); do
    [ -e "$folder" ] || [ -e "$menu" ] || break
    sleep 0.1
done
[ ! -e "$folder" ] || fail "the uninstaller left ${folder#"$drive/"}"
[ ! -e "$menu" ] || fail "the uninstaller left the Start-menu folder"
echo "PASS: installed, started and removed under Wine"
