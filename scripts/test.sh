#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: a normal build with warnings as
# errors, the same again under AddressSanitizer and UndefinedBehaviorSanitizer, and the layout
# check.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh scripts/packages/*.txt

echo "== layout"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

for preset in ci ci-sanitize; do
    echo "== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset" -j "$(nproc)"
done
bash scripts/check-package.sh
