#!/usr/bin/env bash
# Fails when the executable names, among the libraries the loader maps at its start (its NEEDED
# entries), one matching the pattern:
#   check-no-needed.sh <executable> <extended regular expression>
set -euo pipefail
executable=$1
pattern=$2

needed=$(readelf --dynamic --wide "$executable" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
# An executable that names no library at all was not read as one: nothing was checked.
[ -n "$needed" ] || { echo "no NEEDED entries read from $executable" >&2; exit 1; }
echo "$executable needs:" $needed
if grep -E "$pattern" <<<"$needed"; then
    echo "$executable is linked against the above, which it should load only when needed" >&2
    exit 1
fi
