#!/usr/bin/env bash
# Runs the given test program on a Weston compositor of its own (headless, with Weston's debug
# protocols so that it can take screenshots), keeping the screenshots in the given folder.
# Usage: run-on-weston.sh TEST-PROGRAM SCREENSHOT-FOLDER
set -euo pipefail
program=$1
shots=$2
here=$(cd "$(dirname "$0")" && pwd)

command -v weston >/dev/null || { echo "weston is missing (Debian package weston)" >&2; exit 1; }
runtime=$(mktemp -d)
chmod 700 "$runtime"
# The compositor and the program keep whatever they write in folders of their own.
source "$here/../support/userfolders.sh"
own_user_folders "$runtime/user"
weston_pid=
finish() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime"
}
trap finish EXIT

socket=tavesko-test
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" \
    --width=1024 --height=768 --use-pixman --debug --config="$here/weston.ini" \
    --log="$runtime/weston.log" &
weston_pid=$!
# Only bounds a compositor that does not come up: a busy machine may take long to start one.
for _ in $(seq 600); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || { cat "$runtime/weston.log" >&2; exit 1; }
    sleep 0.1
done
[ -S "$runtime/$socket" ] || { echo "weston did not open its socket" >&2; exit 1; }

mkdir -p "$shots"
# Headless Weston has no seat, and Qt 6.4's text input (zwp_text_input_v1, which Weston offers)
# reads the missing seat at the first key: text input of a kind Weston does not offer keeps it out.
# A widget window draws into shared memory; with no client buffer integration the plugin loads no
# EGL driver, whose software rasteriser leaves an allocation behind once it is unloaded.
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none QT_WAYLAND_TEXT_INPUT_PROTOCOL=zwp_text_input_v2 \
    TAVESKO_SCREENSHOTS="$shots" "$program"
