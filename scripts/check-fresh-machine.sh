#!/usr/bin/env bash
# Runs the README's first command on a fresh Debian 12, as a new user would: in a root made by
# debootstrap with nothing but the base system, `bash scripts/run.sh` must install what it needs,
# build and show the window on the offscreen platform, and a request to end must then leave
# pelmo.ini with one of its two lines. The test command's own machine has every package list
# installed, so only here does a list that misses a build tool fail.
#
# The base root is made once, from the archive this machine's apt uses, and kept as a tarball in
# ${XDG_CACHE_HOME:-~/.cache}/tavesko, beside the packages the run command downloads into it:
# later runs unpack a new root from it in seconds and download nothing again. Runs as root (or
# through sudo): debootstrap, chroot and the mounts need it.
set -euo pipefail
cd "$(dirname "$0")/.."

cache=${XDG_CACHE_HOME:-$HOME/.cache}/tavesko
if [ "$(id -u)" -ne 0 ]; then
    exec sudo env XDG_CACHE_HOME="$(dirname "$cache")" \
        ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL="$CMAKE_BUILD_PARALLEL_LEVEL"} \
        bash "$PWD/scripts/check-fresh-machine.sh"
fi

suite=bookworm
arch=$(dpkg --print-architecture)
base=$cache/debian-$suite-minbase-$arch.tar
archives=$cache/debian-$suite-$arch-archives
# Long enough for a cold install and build on a slow line; a hang still ends the step.
run_limit=2400

echo "== fresh Debian 12: bash scripts/run.sh"
bash scripts/install-packages.sh scripts/packages/fresh.txt

# The archive that this machine's apt takes the suite from, in whichever form its sources are
# written.
debian_archive() {
    apt-get --print-uris update | sed -n "s|^'\(.*\)/dists/$suite/InRelease'.*|\1|p" | head -n 1
}

# Makes the base root in the work folder, in a mount namespace of its own, so that whatever
# debootstrap leaves mounted when it fails goes with the namespace and is never seen by the
# removal of the work folder. The tarball is written beside its final name and renamed, so that
# a run cut short never leaves half of one to the next.
make_base() {
    local archive made=$work/base
    archive=$(debian_archive)
    [ -n "$archive" ] || {
        echo "FAIL: apt has no source for Debian $suite" >&2
        return 1
    }
    echo "Making the base root from $archive (once; kept as $base)"
    if ! unshare --mount --propagation private \
        debootstrap --variant=minbase --arch="$arch" "$suite" "$made" "$archive" \
        </dev/null >"$work/debootstrap.log" 2>&1; then
        tail -n 30 "$work/debootstrap.log" >&2
        echo "FAIL: debootstrap could not make the base root" >&2
        return 1
    fi
    mkdir -p "$cache"
    partial=$base.partial
    tar -C "$made" --numeric-owner -cf "$partial" .
    mv "$partial" "$base"
    partial=
    rm -rf --one-file-system "$made"
}

# True once the program is built, its window is up on the offscreen platform and it waits for
# events: its executable runs, Qt's offscreen platform is loaded and the main thread sleeps in
# the event loop's poll.
window_is_up() {
    local pid=$1 program=$2
    [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$program" ] \
        && grep -q 'libqoffscreen\.so' "/proc/$pid/maps" 2>/dev/null \
        && grep -q 'poll' "/proc/$pid/wchan" 2>/dev/null
}

# Runs the README's command in the root, with only what a root login of a fresh machine has in
# its environment, then asks the program to end and checks what it left. Runs inside a mount and
# process namespace of its own: on every way out, the kernel ends each process started here and
# takes the mounts away with the namespace.
run_in_root() {
    local root=$1 archives=$2 log=$3 run_limit=$4
    local clone=/root/tavesko
    local program=$root$clone/build/release/src/tavesko
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount --bind "$archives" "$root/var/cache/apt/archives"
    cp --remove-destination /etc/resolv.conf "$root/etc/resolv.conf"
    # The root is thrown away after the run: dpkg need not wait for each file to reach the disk.
    echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/unsafe-io"

    local environment=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
        QT_QPA_PLATFORM=offscreen)
    [ -z "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ] \
        || environment+=("CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL")
    chroot "$root" /usr/bin/env -i "${environment[@]}" \
        /bin/bash -c "cd $clone && exec bash scripts/run.sh" </dev/null >"$log" 2>&1 &
    local pid=$! started=$SECONDS status=0
    until window_is_up "$pid" "$program"; do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" || status=$?
            tail -n 40 "$log" >&2
            echo "FAIL: the run command ended with status $status before the window came up" >&2
            return 1
        fi
        if [ $((SECONDS - started)) -ge "$run_limit" ]; then
            tail -n 40 "$log" >&2
            echo "FAIL: no window after $run_limit s" >&2
            return 1
        fi
        sleep 0.5
    done
    echo "The window is up after $((SECONDS - started)) s; asking the program to end"

    kill -TERM "$pid"
    local asked=$SECONDS
    while kill -0 "$pid" 2>/dev/null && [ $((SECONDS - asked)) -lt 20 ]; do
        sleep 0.2
    done
    if kill -0 "$pid" 2>/dev/null; then
        tail -n 20 "$log" >&2
        echo "FAIL: the program did not end within 20 s of SIGTERM" >&2
        return 1
    fi
    wait "$pid" || status=$?
    if [ "$status" -ne 0 ]; then
        tail -n 20 "$log" >&2
        echo "FAIL: the program ended with status $status after SIGTERM" >&2
        return 1
    fi

    # run.sh starts the program in the build folder.
    local settings=$root$clone/build/release/pelmo.ini
    if ! cmp -s "$settings" <(printf 'English\r\n') && ! cmp -s "$settings" <(printf 'Espanyol\r\n')
    then
        echo "FAIL: pelmo.ini holds '$(od -An -c "$settings" 2>&1 | tr -s ' ')'," \
            "not one line of English or Espanyol" >&2
        return 1
    fi
    echo "pelmo.ini holds$(od -An -c "$settings" | tr -s ' ')"
}

started=$SECONDS
work=$(mktemp -d "${TMPDIR:-/var/tmp}/tavesko-fresh.XXXXXX")
inside=
partial=
# Ends the run in the root first, if it is still going, so that nothing writes there while the
# root is removed; the removal never crosses into another file system. unshare lets its child
# handle a request to end, and the child, the first process of its namespace, has no handler:
# only a kill of unshare, passed on to the child, ends them, and with the child every process
# started in the root.
clean_up() {
    if [ -n "$inside" ]; then
        kill -KILL "$inside" 2>/dev/null || true
        wait "$inside" 2>/dev/null || true
    fi
    rm -rf --one-file-system "$work"
    [ -z "$partial" ] || rm -f "$partial"
}
trap clean_up EXIT

[ -f "$base" ] || make_base
mkdir -p "$archives"
# The run command's output stays in the clone's build folder for a look after the run.
log=$PWD/build/fresh-machine/run.log
mkdir -p "$(dirname "$log")"
mkdir "$work/root"
tar -C "$work/root" -xf "$base"
# What is committed, as a fresh clone holds it: no build folder, nothing left over.
mkdir "$work/root/root/tavesko"
git -c safe.directory="$PWD" archive --format=tar HEAD | tar -C "$work/root/root/tavesko" -x
echo "Fresh root ready after $((SECONDS - started)) s"

unshare --mount --propagation private --pid --fork --kill-child --mount-proc \
    bash -c "set -euo pipefail; $(declare -f window_is_up run_in_root); run_in_root \"\$@\"" \
    run_in_root "$work/root" "$archives" "$log" "$run_limit" </dev/null &
inside=$!
wait "$inside"
inside=
echo "Fresh machine passed in $((SECONDS - started)) s"
