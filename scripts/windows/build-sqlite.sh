#!/usr/bin/env bash
# Builds SQLite for 64-bit Windows as a static library from Debian's own sqlite3 source package,
# the version the machine's own libsqlite3 is built from, with Debian's patches: the source
# tree's Makefile makes the single-file amalgamation (with tclsh), mingw-w64 compiles it. Installs
# include/sqlite3.h and lib/libsqlite3.a into PREFIX. With --describe it only prints the version
# and the compile options, which build-qt.sh puts into the key of the folder that holds them.
#   bash scripts/windows/build-sqlite.sh PREFIX
#   bash scripts/windows/build-sqlite.sh --describe
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
[ $# -eq 1 ] || { echo "usage: $0 PREFIX | --describe" >&2; exit 2; }

version=$(dpkg-query -W -f='${source:Version}' libsqlite3-0)

options=(
    -O2
    -DNDEBUG
    # Serialized: Qt may use a connection from any thread.
    -DSQLITE_THREADSAFE=1
    # Qt's SQLite driver asks each result column for its table.
    -DSQLITE_ENABLE_COLUMN_METADATA
    # A static program loads no extensions.
    -DSQLITE_OMIT_LOAD_EXTENSION
    # As Debian builds it: deleted rows are overwritten, not left in free pages.
    -DSQLITE_SECURE_DELETE
)

if [ "$1" = --describe ]; then
    printf '%s\n' "sqlite3 $version" "${options[@]}"
    exit 0
fi
prefix=$1

cache=${XDG_CACHE_HOME:-$HOME/.cache}/tavesko
dsc=$(bash "$root/scripts/windows/debian-source.sh" sqlite3 "$version" "$cache/source")

work=$(mktemp -d "$cache/sqlite.XXXXXX")
trap 'rm -rf "$work"' EXIT
echo "Unpacking $(basename "$dsc") with Debian's patches" >&2
dpkg-source --no-check -x "$dsc" "$work/source" >&2
mkdir "$work/build"
(cd "$work/build" && "$work/source/configure" --disable-tcl >&2 && make sqlite3.c >&2)

x86_64-w64-mingw32-gcc-posix "${options[@]}" -c "$work/build/sqlite3.c" -o "$work/build/sqlite3.o"
mkdir -p "$prefix/include" "$prefix/lib"
x86_64-w64-mingw32-ar rcs "$prefix/lib/libsqlite3.a" "$work/build/sqlite3.o"
cp "$work/build/sqlite3.h" "$prefix/include/"
