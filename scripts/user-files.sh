#!/usr/bin/env bash
# Notes the user's own Tavesko folders, byte for byte, and later tells whether they are still as
# they were: the data folder with the attempt log, the configuration folder with the settings,
# each where the program looks for it (XDG_DATA_HOME and XDG_CONFIG_HOME when set, and the home's
# .local/share and .config in any case), and Tavesko's folders in the user's own Wine prefix. Each
# path is listed with its type, mode, size and SHA-256, or as absent, so that a file made, changed
# or removed there shows. The tests give every program they start folders of their own; a
# difference means one of them did not.
#   user-files.sh snapshot FILE    writes the listing into FILE
#   user-files.sh compare FILE     exits 1, showing what changed, unless the folders match FILE
set -euo pipefail

# The XDG folder the variable names, or the home's default: a relative one is to be ignored, as
# the program ignores it.
xdg_home() {
    case ${1:-} in
    /*) echo "$1" ;;
    *) echo "$HOME/$2" ;;
    esac
}

folders() {
    local windows_user
    windows_user=$(id -un)
    {
        echo "$(xdg_home "${XDG_DATA_HOME:-}" .local/share)/tavesko"
        echo "$HOME/.local/share/tavesko"
        echo "$(xdg_home "${XDG_CONFIG_HOME:-}" .config)/tavesko"
        echo "$HOME/.config/tavesko"
        echo "${WINEPREFIX:-$HOME/.wine}/drive_c/users/$windows_user/AppData/Roaming/Tavesko"
        echo "${WINEPREFIX:-$HOME/.wine}/drive_c/users/$windows_user/AppData/Local/Tavesko"
    } | awk '!seen[$0]++'
}

# One line for each folder and everything in it, sorted; an absent folder says so.
listing() {
    local folder path
    while IFS= read -r folder; do
        if [ ! -e "$folder" ] && [ ! -L "$folder" ]; then
            echo "absent $folder"
            continue
        fi
        find "$folder" -print0 | sort -z | while IFS= read -r -d '' path; do
            if [ -L "$path" ]; then
                echo "link $path -> $(readlink "$path")"
            elif [ -f "$path" ]; then
                echo "file $(stat -c '%a %s' "$path") $(sha256sum <"$path" | cut -c1-64) $path"
            else
                echo "$(stat -c '%F %a' "$path") $path"
            fi
        done
    done < <(folders)
}

case "${1:-} ${2:-}" in
"snapshot "?*)
    listing >"$2"
    ;;
"compare "?*)
    if ! differences=$(diff "$2" <(listing)); then
        {
            echo "FAIL: the tests changed the user's own Tavesko files (< before, > after):"
            echo "$differences"
            echo "Every program a test starts must have folders of its own (tests/support/userfolders.h)."
        } >&2
        exit 1
    fi
    echo "the user's own Tavesko files are as they were: $(grep -c '' "$2") paths checked"
    ;;
*)
    echo "usage: $0 snapshot|compare FILE" >&2
    exit 2
    ;;
esac
