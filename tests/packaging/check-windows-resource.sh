#!/usr/bin/env bash
# Compiles the Windows resource file with mingw-w64's windres, as a Windows build links it, then
# reads the compiled resource back and checks the icon and the version information in it.
#   check-windows-resource.sh <tavesko.rc> <work dir> <preprocessor> <version> <title>
set -euo pipefail
rc=$1 work=$2 preprocessor=$3 version=$4 title=$5
windres=x86_64-w64-mingw32-windres
compile=("$windres" "--preprocessor=$preprocessor" --preprocessor-arg=-E --preprocessor-arg=-xc
    --preprocessor-arg=-DRC_INVOKED -i "$rc")

rm -rf "$work"
mkdir -p "$work"
"${compile[@]}" -O coff -o "$work/tavesko_rc.o"
"${compile[@]}" -O res -o "$work/tavesko.res"
"$windres" -i "$work/tavesko.res" -O rc -o "$work/readback.rc"

IFS=. read -r major minor patch <<<"$version"
status=0
expect() {
    grep -qF -- "$1" "$work/readback.rc" || { echo "not in the compiled resource: $1"; status=1; }
}
# One image for each of the seven sizes of the icon theme.
expect "/* Has 7 elements.  */"
expect "FILEVERSION $major, $minor, $patch, 0"
expect "PRODUCTVERSION $major, $minor, $patch, 0"
expect "VALUE \"FileVersion\", \"$version\""
expect "VALUE \"ProductVersion\", \"$version\""
expect "VALUE \"ProductName\", \"$title\""
expect "VALUE \"OriginalFilename\", \"tavesko.exe\""
[ "$status" -eq 0 ] || sed -n '/RT_GROUP_ICON/,$p' "$work/readback.rc"
exit "$status"
