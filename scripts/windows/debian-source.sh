#!/usr/bin/env bash
# Downloads one version of a Debian source package (its .dsc, original tarballs and Debian
# tarball) into FOLDER, unless its .dsc is there already, and prints the .dsc's path. Adds source
# entries for the machine's own archive and suites first where there are none; needs root or
# sudo only for that.
#   bash scripts/windows/debian-source.sh PACKAGE VERSION FOLDER
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 PACKAGE VERSION FOLDER" >&2; exit 2; }
package=$1
version=$2
folder=$3

# A .dsc is named without the epoch.
dsc=$folder/${package}_${version#*:}.dsc
if [ -f "$dsc" ]; then
    echo "$dsc"
    exit 0
fi

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

sources=/etc/apt/sources.list.d/tavesko-deb-src.sources
classic=/etc/apt/sources.list.d/tavesko-deb-src.list
if [ ! -f "$sources" ] && [ ! -f "$classic" ]; then
    # The same archive and suites as the machine's own entries, for source packages: Debian 12
    # writes them in the deb822 form, older installations upgraded to it one per line.
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
            | "${as_root[@]}" tee "$sources" >/dev/null
    else
        sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list \
            | "${as_root[@]}" tee "$classic" >/dev/null
    fi
fi
if ! apt-get source --print-uris "$package=$version" >/dev/null 2>&1; then
    "${as_root[@]}" apt-get update -q >&2
fi
mkdir -p "$folder"
(cd "$folder" && apt-get source --download-only "$package=$version" >&2)
echo "$dsc"
