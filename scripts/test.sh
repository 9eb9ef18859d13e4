#!/usr/bin/env bash
# Installs what is missing, then checks the layout, builds the Debian package and installs it,
# builds and runs every test with warnings as errors, and runs again under AddressSanitizer and
# UndefinedBehaviorSanitizer the tests labelled "sanitized" (those whose programs take the
# sanitizers); then fuzzes, and last cross-builds the Windows program and its installer and runs
# their tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh scripts/packages/*.txt

echo "== layout"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

bash scripts/check-package.sh
bash scripts/check-fresh-machine.sh

for preset in ci ci-sanitize; do
    echo "== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset" -j "$(nproc)"
done
bash scripts/fuzz.sh
bash scripts/windows/build.sh --test
