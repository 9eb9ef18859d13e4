#!/usr/bin/env bash
# Installs what is missing, then checks the layout, builds the Debian package and installs it,
# builds and runs every test with warnings as errors, and runs again under AddressSanitizer and
# UndefinedBehaviorSanitizer the tests labelled "sanitized" (those whose programs take the
# sanitizers); then fuzzes, and last cross-builds the Windows program and its installer and runs
# their tests under Wine. At its end it checks that the user's own Tavesko files are untouched.
set -euo pipefail
cd "$(dirname "$0")/.."

# No test may touch the user's own Tavesko files: they are noted now and compared at the end,
# whichever way the run ends. A difference fails a run that would have passed.
user_files=$(mktemp)
bash scripts/user-files.sh snapshot "$user_files"
check_user_files() {
    local status=$?
    bash scripts/user-files.sh compare "$user_files" || [ "$status" -ne 0 ] || status=1
    rm -f "$user_files"
    exit "$status"
}
trap check_user_files EXIT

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
