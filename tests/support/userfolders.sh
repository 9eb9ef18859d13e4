# Sourced by the scripts that start the real program, or Wine, for a check. own_user_folders
# FOLDER moves the folders a user keeps files in into FOLDER, as userfolders.h does for the C++
# tests: home/ is the home, data/, config/, cache/ and state/ the XDG folders. Whatever is started
# afterwards reads and writes there, never in the files of whoever runs the check. Only the home is
# made; the program makes the others itself, as on a fresh account.
own_user_folders() {
    local root
    root=$(realpath -m "$1")
    mkdir -p "$root/home"
    export HOME=$root/home XDG_DATA_HOME=$root/data XDG_CONFIG_HOME=$root/config \
        XDG_CACHE_HOME=$root/cache XDG_STATE_HOME=$root/state
}
