#!/usr/bin/env bash
# Runs the Windows build of the System Information launcher under Wine against a real registry:
# first the launcher's portable tests, then its registry layer and file test on values set here
# with `wine reg`, then StartSysInfo through each registry case, each ending in a program started
# or in the unavailable message. Uses a private prefix and one wineserver for the whole run.
# Exits non-zero on any failure, also when Wine cannot start.
#   run-under-wine.sh WINDOWS_BUILD_DIR WORK_DIR
set -uo pipefail

bin=$(realpath "$1")
work=$2
here=$(dirname "$(realpath "$0")")
source "$here/../wine/wine-common.sh"

# Arguments reach Wine as UTF-8; the system code page stays 1252.
wine_environment "$work/prefix"
# A console program needs no display, and none is used even when the caller has one.
unset DISPLAY WAYLAND_DISPLAY
# Nor a terminal: Wine's console programs would otherwise share the caller's with parallel tests.
exec </dev/null

# A failed check is counted and the run goes on; fail ends the run.
failures=0
count_failure() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

for exe in tst_sysinfolauncher tst_memoryregistry tst_sysinfocandidates tst_windowsregistry \
    recordcommandline readonlykey; do
    [ -f "$bin/$exe.exe" ] || fail "$bin/$exe.exe has not been built"
done

# A run that was killed leaves its wineserver up, holding the old registry in memory; it would
# serve the new prefix too if the new directory took the old one's place on disk.
[ -d "$WINEPREFIX" ] && wine_end
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
cd "$work" || fail "cannot enter $work"
wineserver -p || fail "wineserver cannot start"
trap wine_end EXIT
echo "== creating the Wine prefix"
wine wineboot --init >/dev/null 2>&1 || fail "Wine cannot start: wineboot failed"
wine reg query 'HKLM\SOFTWARE' >/dev/null 2>&1 || fail "Wine cannot start: its registry does not answer"
wine_check_user_folders

# Sets up the registry. A busy machine now and then makes a Wine start fail that would succeed a
# moment later: each failure is shown, and the command is tried up to three times. Adding with /f
# and importing may be repeated; a deletion is repeated only while the key is still there.
reg() {
    local attempt output started
    for attempt in 1 2 3; do
        started=$SECONDS
        output=$(wine reg "$@" 2>&1) && return 0
        echo "wine reg $* failed (attempt $attempt, after $((SECONDS - started)) s): $output"
        if [ "$1" = delete ] && ! wine reg query "$2" >/dev/null 2>&1; then
            return 0
        fi
        sleep 1
    done
    count_failure "wine reg $*"
}
run() {
    echo "== $*"
    wine "$bin/$1.exe" "${@:2}" || count_failure "$*"
}

readonly command_key='HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO'
readonly location_key='HKLM\SOFTWARE\Microsoft\Shared Tools Location'
readonly folder='C:\Tavesko Pruebas'
readonly drive_folder="$WINEPREFIX/drive_c/Tavesko Pruebas"

# The values the registry contract expects (tests/sysinfo/registrycontract.h).
readonly test_key='HKLM\SOFTWARE\Tavesko Pruebas'
reg add "$test_key" /v Texto /t REG_SZ /d 'C:\Archivos de programa\Información\msinfo32.exe' /f
reg add "$test_key" /v Expandible /t REG_EXPAND_SZ /d '%ProgramFiles%\msinfo32.exe' /f
reg add "$test_key" /v Numero /t REG_DWORD /d 0xffffffff /f
reg add "$test_key" /v Binario /t REG_BINARY /d 414243 /f
reg add "$test_key" /v Largo /t REG_SZ /d "$(printf 'x%.0s' $(seq 1100))" /f
reg add "$test_key" /v Justo /t REG_SZ /d "$(printf 'y%.0s' $(seq 1023))" /f
reg add "$test_key\\Año" /v Versión /t REG_SZ /d 1.0 /f
reg add "$test_key\\資料" /v Путь /t REG_SZ /d 'C:\Сведения\msinfo32.exe' /f
reg add "$test_key" /v Ancho /t REG_SZ /d "$(printf 'ж%.0s' $(seq 600))" /f
# A REG_DWORD of two bytes, which `reg add` cannot write.
cp "$here/short-dword.reg" "$WINEPREFIX/drive_c/short-dword.reg"
reg import 'C:\short-dword.reg'
# As HKEY_LOCAL_MACHINE is to a user who is not an administrator.
run readonlykey 'SOFTWARE\Tavesko Pruebas'

# The programs and folders the file test and the starts look at.
# Сведения 資料 has no character of the system code page but the blank.
readonly wide_name='Сведения 資料'
mkdir -p "$drive_folder/Herramientas" "$drive_folder/Año" "$drive_folder/Vacia/MSINFO32.EXE" \
    "$drive_folder/Sin programa" "$drive_folder/$wide_name"
cp "$bin/recordcommandline.exe" "$drive_folder/Herramientas/MSINFO32.EXE"
cp "$bin/recordcommandline.exe" "$drive_folder/Año/MSINFO32.EXE"
cp "$bin/recordcommandline.exe" "$drive_folder/registra.exe"
cp "$bin/recordcommandline.exe" "$drive_folder/$wide_name/MSINFO32.EXE"
cp "$bin/recordcommandline.exe" "$drive_folder/$wide_name/registra.exe"

run tst_sysinfolauncher
run tst_memoryregistry
run tst_sysinfocandidates
run tst_windowsregistry layer

readonly tools="$folder\\Herramientas"
# Started in quotes: the directory has blanks.
readonly program="\"$tools\\MSINFO32.EXE\""
readonly path_command="\"$folder\\registra.exe\" /informe \"dos palabras\" Año"
readonly long_command="$folder\\registra.exe $(printf 'x%.0s' $(seq 1100))"
readonly wide_folder="$folder\\$wide_name"
readonly wide_command="\"$wide_folder\\registra.exe\" /informe Путь"

# StartSysInfo through each registry case, in order, each changing one key from the case before.
# Fields: what the case shows | the key changed, "command" (its value PATH) or "location" (its
# value MSINFO) | how: a value type with the data, "delete", or "-" for no change | "read-only"
# when the key is then made one that may only be read | what must happen: that command line
# started, or "unavailable".
readonly registry_cases=(
    "a fresh prefix: the command key is there but empty, the directory holds the program|location|REG_SZ|$tools|-|$program"
    "PATH names a program with arguments: it is started as written, the directory unused|command|REG_SZ|$path_command|-|$path_command"
    "PATH as an expandable text: the command is empty and the directory is not tried|command|REG_EXPAND_SZ|$folder\\registra.exe|-|unavailable"
    "PATH longer than 1024 bytes counts as absent: the directory's program is started|command|REG_SZ|$long_command|-|$program"
    "PATH naming no program: the unavailable message|command|REG_SZ|$folder\\no existe.exe|-|unavailable"
    "the command key missing: the directory's program is started|command|delete||-|$program"
    "a directory whose name is not ASCII|location|REG_SZ|$folder\\Año|-|\"$folder\\Año\\MSINFO32.EXE\""
    "the directory holds a directory named MSINFO32.EXE: the unavailable message|location|REG_SZ|$folder\\Vacia|-|unavailable"
    "the directory without the program: the unavailable message|location|REG_SZ|$folder\\Sin programa|-|unavailable"
    "both keys missing: the unavailable message|location|delete||-|unavailable"
    "a directory outside the code page, in a key that may only be read: its program is started|location|REG_SZ|$wide_folder|read-only|\"$wide_folder\\MSINFO32.EXE\""
    "PATH naming a program outside the code page: that program is started|command|REG_SZ|$wide_command|-|$wide_command"
    "PATH in a key that may only be read: it is still read and started|command|-||read-only|$wide_command"
)
for registry_case in "${registry_cases[@]}"; do
    IFS='|' read -r what key how data access expected <<<"$registry_case"
    echo "-- $what"
    if [ "$key" = command ]; then
        path=$command_key value=PATH
    else
        path=$location_key value=MSINFO
    fi
    case $how in
    -) ;;
    delete) reg delete "$path" /f ;;
    *) reg add "$path" /v "$value" /t "$how" /d "$data" /f ;;
    esac
    [ "$access" = read-only ] && run readonlykey "${path#HKLM\\}"
    if [ "$expected" = unavailable ]; then
        run tst_windowsregistry unavailable
    else
        run tst_windowsregistry starts "$expected"
    fi
done

if [ "$failures" -ne 0 ]; then
    echo "FAILED: $failures failures under Wine; the prefix is left in $WINEPREFIX"
    exit 1
fi
wine_end
trap - EXIT
rm -rf "$WINEPREFIX"
echo "PASS: every Windows check under Wine"
