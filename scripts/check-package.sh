#!/usr/bin/env bash
# Builds the release preset, makes the Debian package, installs it as a user would, checks the
# package and the installed program, and removes the package again. Runs as root (or through
# sudo) on Debian 12. TAVESKO_PACKAGE_BUILD_DIR names another build directory than the preset's.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh scripts/packages/build.txt scripts/packages/packaging.txt \
    scripts/packages/package.txt

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
build=${TAVESKO_PACKAGE_BUILD_DIR:-build/release}

echo "== package"
cmake --preset release -B "$build" >/dev/null
cmake --build "$build"
rm -f "$build"/tavesko_*.deb
# Built with a group-writable umask, as many users have, so that the check sees what such a
# user's build would give.
(cd "$build" && umask 0002 && cpack -G DEB >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/tavesko_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no package named $deb; cpack made: $(ls "$build"/*.deb)" >&2; exit 1; }

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
field() { dpkg-deb --field "$deb" "$1"; }

[ "$(field Package)" = tavesko ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Section)" = utils ] || fail "Section is '$(field Section)'"
[ "$(field Maintainer)" = "The Tavesko developers <noreply@tavesko.github.io>" ] \
    || fail "Maintainer is '$(field Maintainer)'"
# The library scan finds what the program links; the sound library and the SQLite driver are
# loaded, not linked.
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6sql6 libpulse0 \
    libqt6sql6-sqlite; do
    field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qxF "$needed" \
        || fail "Depends lacks $needed: $(field Depends)"
done
# The package holds the files of a staged install, and nothing else.
diff <(grep -v '^#' tests/packaging/installed-files.txt | sort) \
    <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort) \
    || fail "the package's files differ from tests/packaging/installed-files.txt"
# Debian's own checker; its tags of the info level are advice and do not fail the check.
echo "== lintian"
lintian --fail-on error,warning "$deb" || fail "lintian finds errors or warnings in $deb"

echo "== install $deb"
remove_package() {
    if dpkg-query -W -f='${Status}' tavesko 2>/dev/null | grep -q 'install ok installed'; then
        DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get remove -y -q --purge tavesko \
            >/dev/null
    fi
}
remove_package
trap remove_package EXIT
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q "$(realpath "$deb")"

# The installed program runs in a directory of its own, where its settings file may come and go,
# with a home and XDG folders of its own there: it never touches the files of whoever runs this.
run_dir=$(mktemp -d)
source tests/support/userfolders.sh
own_user_folders "$run_dir"

answer=$(/usr/bin/tavesko --version) || fail "tavesko --version exits with $?"
[ "$answer" = "Tavesko $version" ] || fail "tavesko --version answers '$answer'"
/usr/bin/tavesko --help | grep -q '^Usage: tavesko' || fail "tavesko --help shows no usage"

# The installed program opens its window with what the package brought, in a virtual screen: a
# window of class "Tavesko" (what the desktop entry's StartupWMClass names) with the program's
# title in either language. A Start there records an attempt in its own data folder, through the
# store module the package brought.
(cd "$run_dir" && xvfb-run --auto-servernum --server-args='-screen 0 800x600x24' bash -c '
    attempts() {
        python3 -c "import sqlite3, sys; print(sqlite3.connect(sys.argv[1]).execute(\"SELECT count(*) FROM attempts\").fetchone()[0])" \
            "$XDG_DATA_HOME/tavesko/attempts.sqlite" 2>/dev/null || echo 0
    }
    /usr/bin/tavesko &
    program=$!
    window=
    for _ in $(seq 100); do
        if xwininfo -root -tree | grep -qE "\"(Tavesko|Dorvane)\": \(\"tavesko\" \"Tavesko\"\)"; then
            window=$(xdotool search --class Tavesko | head -n1)
            break
        fi
        kill -0 "$program" 2>/dev/null || { echo "the program ended before showing its window"; exit 1; }
        sleep 0.1
    done
    [ -n "$window" ] || { kill "$program"; echo "no window of the program after 10 seconds"; exit 1; }
    # The entry holds the last length, if any: thirty seconds replace it, and Enter starts.
    xdotool windowfocus --sync "$window" key ctrl+a type 30
    xdotool key Return
    for _ in $(seq 100); do
        [ "$(attempts)" -ge 1 ] && break
        sleep 0.1
    done
    kill "$program"
    wait "$program" || true
    [ "$(attempts)" -ge 1 ] || { echo "no attempt recorded 10 seconds after a Start"; exit 1; }
    echo "the installed program started and recorded an attempt"') \
    || fail "the installed program does not start or records no attempt"
rm -rf "$run_dir"

remove_package
[ ! -e /usr/bin/tavesko ] || fail "/usr/bin/tavesko is still there after removing the package"
module_dir=/usr/lib/$(dpkg-architecture --query DEB_HOST_MULTIARCH)/tavesko
[ ! -e "$module_dir" ] || fail "$module_dir is still there after removing the package"

if [ "$failures" -ne 0 ]; then
    echo "check-package: $failures failed" >&2
    exit 1
fi
echo "check-package: the Debian package builds, installs, answers, starts, records an attempt and goes away"
