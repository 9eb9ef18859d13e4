#!/usr/bin/env bash
# The manual page renders without a warning from man and groff, and its OPTIONS section names
# exactly the options that the program's --help lists. Run as: check-manual-page.sh PROGRAM PAGE
set -euo pipefail
program=$1
page=$2

warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
    echo "man warns about $page:"
    echo "$warnings"
    exit 1
fi

long_options() { grep -oE -- '--[a-z][a-z-]*' | sort -u; }
# The program answers in folders of its own, as every test's program does.
folders=$(mktemp -d)
trap 'rm -rf "$folders"' EXIT
source "$(dirname "$0")/../support/userfolders.sh"
in_help=$(own_user_folders "$folders" && "$program" --help | long_options)
in_page=$(sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$page" | grep -E '^\.(B|BR|TP)' | sed 's/\\-/-/g' \
    | long_options)
if [ "$in_help" != "$in_page" ]; then
    echo "--help and the manual page's OPTIONS differ:"
    diff <(echo "$in_help") <(echo "$in_page") || true
    exit 1
fi
echo "the manual page renders cleanly and documents: $(echo $in_help)"
