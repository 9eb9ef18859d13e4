#!/usr/bin/env bash
# Builds Tavesko for 64-bit Windows on this Linux machine: tavesko.exe in build/windows/src/ and
# its installer, tavesko-<version>-win64.exe, in build/windows/. The static Qt it links is built
# once by build-qt.sh and reused from the cache. With --test, then runs the Windows tests under
# Wine.
#   bash scripts/windows/build.sh [--test]
set -euo pipefail
cd "$(dirname "$0")/../.."

run_tests=false
case "${1:-}" in
"") ;;
--test) run_tests=true ;;
*) echo "usage: $0 [--test]" >&2; exit 2 ;;
esac

bash scripts/install-packages.sh scripts/packages/windows.txt

echo "== Qt for Windows"
TAVESKO_WINDOWS_QT=$(bash scripts/windows/build-qt.sh | tail -n1)
export TAVESKO_WINDOWS_QT
echo "$TAVESKO_WINDOWS_QT"

echo "== windows"
jobs=$(nproc)
[ "$jobs" -le 6 ] || jobs=6
cmake --preset windows >/dev/null
cmake --build --preset windows --parallel "$jobs"
(cd build/windows && cpack -G NSIS >/dev/null)
ls build/windows/tavesko-*-win64.exe

if $run_tests; then
    ctest --preset windows -j "$jobs"
fi
