#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. It starts in build/release/, so
# the pelmo.ini it remembers its language in stays in the build tree, out of the sources.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh scripts/packages/build.txt
cmake --preset release >/dev/null
cmake --build --preset release --target tavesko

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "tavesko: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)" >&2
    exit 1
fi
cd build/release
exec ./src/tavesko "$@"
