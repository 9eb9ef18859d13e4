# Shared by the scripts that run the Windows build under Wine: the environment for a private
# prefix and making it, a private X server, and finding, driving and waiting for windows and
# programs. Source it, then call wine_make_prefix PREFIX, or wine_start_session WORK_DIR for a
# screen and a prefix together.

fail() {
    echo "FAIL: $*"
    exit 1
}

for program in wine wineserver; do
    command -v "$program" >/dev/null || fail "$program is not installed (scripts/packages/windows.txt)"
done

source "$(dirname "${BASH_SOURCE[0]}")/../support/userfolders.sh"

# No Mono, no Gecko, no menu entries or file types. Wine links the prefix's Documents, Desktop,
# Pictures and the like to the Unix home's folders, or to the home itself: the home is one of the
# check's own, beside the prefix, so that a Windows program saving a file there never writes into
# the caller's. Windows programs take their text as UTF-8 whatever the caller's locale.
wine_environment() {
    export WINEPREFIX=$1 WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    export LANG=C.UTF-8 LC_ALL=C.UTF-8
    own_user_folders "$(dirname "$1")/user"
}

# Fails unless each folder of the prefix's Windows user (the application data, where the program
# keeps its log and settings, the documents, the desktop...) lies inside the prefix or the check's
# own home.
wine_check_user_folders() {
    local windows_user folder target prefix home
    windows_user="$WINEPREFIX/drive_c/users/$(id -un)"
    prefix=$(realpath "$WINEPREFIX")
    home=$(realpath "$HOME")
    [ -d "$windows_user/AppData/Roaming" ] || fail "the prefix has no $windows_user/AppData/Roaming"
    for folder in "$windows_user"/* "$windows_user"/AppData/*; do
        target=$(realpath -m "$folder")
        case $target in
        "$prefix"/* | "$home" | "$home"/*) ;;
        *) fail "the prefix's ${folder#"$windows_user/"} is $target, outside the check's own folders" ;;
        esac
    done
}

# A fresh prefix with its own wineserver, kept running until wine_end, or for the seconds given
# after its last program has ended. It says it is Windows 10, and the faces Windows programs ask
# for are mapped to the metric-compatible Liberation faces; otherwise Wine falls back to a serif
# face.
wine_make_prefix() {
    wine_environment "$1"
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wineserver "-p${2:-}" </dev/null >/dev/null 2>&1 || fail "Wine cannot start: wineserver failed"
    wine wineboot --init </dev/null >"$WINEPREFIX/wineboot.log" 2>&1 \
        || fail "Wine cannot start: wineboot failed (see $WINEPREFIX/wineboot.log)"
    wine reg query 'HKLM\SOFTWARE' >/dev/null 2>&1 || fail "Wine cannot start: its registry does not answer"
    wine_check_user_folders
    # Modern Windows, which has no Windows Help viewer.
    wine reg add 'HKCU\Software\Wine' /v Version /t REG_SZ /d win10 /f >/dev/null 2>&1 \
        || fail "cannot set the Windows version"
    local substitutes='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
    local face
    for face in 'Arial:Liberation Sans' 'Helvetica:Liberation Sans' 'MS Sans Serif:Liberation Sans' \
        'MS Shell Dlg:Liberation Sans' 'MS Shell Dlg 2:Liberation Sans' 'Segoe UI:Liberation Sans' \
        'Tahoma:Liberation Sans' 'Times New Roman:Liberation Serif' 'Courier New:Liberation Mono'; do
        # Substitutes serve GDI; replacements also list the face among the installed ones,
        # which is where Qt looks.
        wine reg add "$substitutes" /v "${face%%:*}" /t REG_SZ /d "${face#*:}" /f >/dev/null 2>&1 \
            && wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${face%%:*}" /t REG_SZ \
                /d "${face#*:}" /f >/dev/null 2>&1 \
            || fail "cannot map the font ${face%%:*}"
    done
}

wine_end() {
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
}

# A private X server whose files go into the folder given and a fresh prefix in its folder
# prefix, both ended when the script exits.
wine_start_session() {
    trap wine_end_session EXIT
    wine_start_screen "$1"
    wine_make_prefix "$1/prefix"
}

wine_end_session() {
    wine_end
    wine_end_screen
}

# A private X server on a free display, ended with wine_end_screen; DISPLAY names it.
wine_start_screen() {
    local work=$1
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    WINE_SCREEN=$!
    for _ in $(seq 50); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "the X server did not start (see $work/xvfb.log)"
    export DISPLAY=:$(cat "$work/display")
}

wine_end_screen() {
    kill "$WINE_SCREEN" 2>/dev/null
    wait "$WINE_SCREEN" 2>/dev/null
}

# The id of the visible window with exactly this title, waiting up to the seconds given.
window_titled() {
    local title=$1 seconds=$2 id
    for _ in $(seq $((seconds * 10))); do
        id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1)
        [ -n "$id" ] && echo "$id" && return 0
        sleep 0.1
    done
    return 1
}

# Waits up to the seconds given for a process to end; false if it is still running.
ended_within() {
    local pid=$1 seconds=$2
    for _ in $(seq $((seconds * 10))); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

# Clicks into the window's entry box, which takes the keys then, and presses the keys given.
# Without a window manager nothing else gives the window the keyboard.
keys() {
    local window=$1
    shift
    xdotool mousemove --window "$window" 160 97 click 1 sleep 0.3 key "$@" 2>>"$WINEPREFIX/xdotool.log"
}

# Whether a Windows program of this prefix whose command line holds the text given is running.
# Wine names its processes by their Windows command line; the prefix tells them from others'.
wine_program_running() {
    local pid
    for pid in $(pgrep -f -- '\.exe'); do
        { tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null | grep -qF -- "$1" || continue
        { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && return 0
    done
    return 1
}
