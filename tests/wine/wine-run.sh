#!/usr/bin/env bash
# Runs one cross-built test program under Wine and exits with the program's exit status. The
# first program of a test run makes the prefix, with one wineserver that the programs after it
# share and that ends half a minute after the last. The programs draw on Qt's offscreen platform,
# so the prefix uses Wine's display-less graphics driver.
#   wine-run.sh PREFIX PROGRAM.exe [ARGUMENT...]
set -uo pipefail
source "$(dirname "$0")/wine-common.sh"

prefix=$1
shift
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
if [ ! -f "$prefix/.ready" ]; then
    wine_make_prefix "$prefix" 30
    wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /t REG_SZ /d null /f >/dev/null 2>&1 \
        || fail "cannot choose Wine's graphics driver"
    touch "$prefix/.ready"
fi
exec 9>&-

wine_environment "$prefix"
unset DISPLAY WAYLAND_DISPLAY
exec wine "$@"
