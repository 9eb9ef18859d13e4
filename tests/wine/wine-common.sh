# Shared by the scripts that run the Windows build under Wine: the environment for a private
# prefix, and making that prefix. Source it, then call wine_make_prefix PREFIX.

fail() {
    echo "FAIL: $*"
    exit 1
}

for program in wine wineserver; do
    command -v "$program" >/dev/null || fail "$program is not installed (scripts/packages/windows.txt)"
done

# No Mono, no Gecko, no menu entries or file types written into the caller's home. Windows
# programs take their text as UTF-8 whatever the caller's locale.
wine_environment() {
    export WINEPREFIX=$1 WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    export LANG=C.UTF-8 LC_ALL=C.UTF-8
}

# A fresh prefix with its own wineserver, kept running until wine_end, or for the seconds given
# after its last program has ended. The faces Windows programs
# ask for are mapped to the metric-compatible Liberation faces, as a Windows machine has them;
# otherwise Wine falls back to a serif face.
wine_make_prefix() {
    wine_environment "$1"
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wineserver "-p${2:-}" </dev/null >/dev/null 2>&1 || fail "Wine cannot start: wineserver failed"
    wine wineboot --init </dev/null >"$WINEPREFIX/wineboot.log" 2>&1 \
        || fail "Wine cannot start: wineboot failed (see $WINEPREFIX/wineboot.log)"
    wine reg query 'HKLM\SOFTWARE' >/dev/null 2>&1 || fail "Wine cannot start: its registry does not answer"
    local substitutes='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
    local face
    for face in 'Arial:Liberation Sans' 'Helvetica:Liberation Sans' 'MS Sans Serif:Liberation Sans' \
        'MS Shell Dlg:Liberation Sans' 'MS Shell Dlg 2:Liberation Sans' 'Segoe UI:Liberation Sans' \
        'Tahoma:Liberation Sans' 'Times New Roman:Liberation Serif' 'Courier New:Liberation Mono'; do
        wine reg add "$substitutes" /v "${face%%:*}" /t REG_SZ /d "${face#*:}" /f >/dev/null 2>&1 \
            || fail "cannot map the font ${face%%:*}"
    done
}

wine_end() {
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
}
