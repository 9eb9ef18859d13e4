#!/usr/bin/env bash
# Cross-builds a static Qt for 64-bit Windows from Debian's own qt6-base source, with mingw-w64's
# POSIX-thread compilers and the machine's Qt tools (moc, rcc, uic) as host tools, and its SQLite
# driver against a static SQLite (build-sqlite.sh) installed into the same folder, into
#   ${XDG_CACHE_HOME:-$HOME/.cache}/tavesko/qt-<version>-<hash of the configure options>
# and prints that folder on the last line of standard output. A folder already built with the
# same version and options is reused at once. Needs root or sudo only to fetch the source.
#
#   bash scripts/windows/build-qt.sh [--jobs N]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)

jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8
while [ $# -gt 0 ]; do
    case "$1" in
    --jobs) jobs=$2; shift 2 ;;
    *) echo "usage: $0 [--jobs N]" >&2; exit 2 ;;
    esac
done

# The source must be the very Qt whose tools build the program's moc and rcc output.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
upstream=${version%%+*}

# Only what the program and its tests use: Core, Gui, Widgets, Sql with its SQLite driver, Test,
# the windows and offscreen platform plugins. Everything else is off so that a cold build on two
# cores stays short.
options=(
    -DBUILD_SHARED_LIBS=OFF
    -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
    -DFEATURE_gui=ON
    -DFEATURE_widgets=ON
    -DFEATURE_testlib=ON
    # OpenGL stays: this Qt's windows platform plugin does not compile without it.
    -DFEATURE_opengl=ON
    # The +dfsg source lacks the Wintab headers.
    -DFEATURE_tabletevent=OFF
    -DFEATURE_sessionmanager=ON
    -DFEATURE_accessibility=ON
    -DFEATURE_sql=ON
    -DFEATURE_sql_sqlite=ON
    -DFEATURE_system_sqlite=ON
    -DFEATURE_sql_odbc=OFF
    -DFEATURE_sql_db2=OFF
    -DFEATURE_sql_ibase=OFF
    -DFEATURE_sql_mysql=OFF
    -DFEATURE_sql_oci=OFF
    -DFEATURE_sql_psql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_direct2d=OFF
    # This Qt compiles its DirectWrite 3 font database only with Direct 2D; GDI's serves.
    -DFEATURE_directwrite3=OFF
    -DFEATURE_pdf=OFF
    -DFEATURE_movie=OFF
    -DFEATURE_textodfwriter=OFF
    -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_doubleconversion=OFF
)

toolchain=$root/cmake/toolchains/mingw-w64-x86_64.cmake
sqlite=$root/scripts/windows/build-sqlite.sh
key=$( (printf '%s\n' "$version" "${options[@]}" && bash "$sqlite" --describe && cat "$toolchain") \
    | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tavesko
prefix=$cache/qt-$upstream-$key
mkdir -p "$cache"

# One build at a time; a second caller waits and then finds the folder ready.
exec 9>"$cache/qt-$upstream-$key.lock"
flock 9

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

dsc=$(bash "$root/scripts/windows/debian-source.sh" qt6-base "$version" "$cache/source")
tarball=$(ls "$(dirname "$dsc")"/qt6-base_"${upstream}"*.orig.tar.* | head -n1)

work=$cache/qt-$upstream-$key.build
rm -rf "$work" "$prefix"
mkdir -p "$work/source"
echo "Unpacking $(basename "$tarball")" >&2
tar -xf "$tarball" -C "$work/source" --strip-components=1
bash "$sqlite" "$prefix"

cmake -S "$work/source" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${options[@]}" \
    -DSQLite3_INCLUDE_DIR="$prefix/include" \
    -DSQLite3_LIBRARY="$prefix/lib/libsqlite3.a" >&2
cmake --build "$work/build" --parallel "$jobs" >&2
cmake --install "$work/build" >&2
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
