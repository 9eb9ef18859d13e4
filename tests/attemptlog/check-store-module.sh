#!/usr/bin/env bash
# Fails when the store module shows the loader more than its entry, or carries its own copy of a
# function the attempt log library defines, which the program links already:
#   check-store-module.sh <module> <entry> <attempt log library>
set -euo pipefail
module=$1
entry=$2
library=$3

exported=$(nm -D --defined-only "$module" | awk '{ print $3 }')
if [ "$exported" != "$entry" ]; then
    echo "$module exports $(wc -l <<<"$exported") names, where it should export $entry alone:" >&2
    head -20 <<<"$exported" >&2
    exit 1
fi

# The library's own functions (not what headers make inline), and the functions in the module.
defined=$(nm --defined-only "$library" | awk '$2 == "T" { print $3 }' | sort -u)
[ -n "$defined" ] || { echo "no functions read from $library" >&2; exit 1; }
copied=$(comm -12 <(echo "$defined") <(nm --defined-only "$module" | awk '$2 ~ /^[Tt]$/ { print $3 }' | sort -u))
if [ -n "$copied" ]; then
    echo "$module carries its own copies of these functions of $library:" >&2
    c++filt <<<"$copied" >&2
    exit 1
fi
