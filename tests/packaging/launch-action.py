"""Starts an action of an installed desktop entry as a desktop's right-click does: GLib finds the
entry by its id in $XDG_DATA_DIRS and runs the action's Exec line through its own launcher.

    launch-action.py ENTRY-ID ACTION OUTPUT   prints the process id of the program it started,
                                              whose standard output and error go to OUTPUT
    launch-action.py ENTRY-ID                 prints the entry's actions as GLib reads them

Fails, never skips, when GLib's Python bindings are missing, the entry is not found or nothing
was started.
"""

import os
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio  # noqa: E402


def fail(message):
    print(f"launch-action: {message}", file=sys.stderr)
    sys.exit(1)


def main():
    if len(sys.argv) not in (2, 4):
        fail("usage: launch-action.py ENTRY-ID [ACTION OUTPUT]")
    entry = Gio.DesktopAppInfo.new(sys.argv[1])
    if entry is None:
        fail(f"no desktop entry {sys.argv[1]} in XDG_DATA_DIRS (or its program not on PATH)")
    if len(sys.argv) == 2:
        for action in entry.list_actions():
            print(action)
        return
    action = sys.argv[2]
    if action not in entry.list_actions():
        fail(f"{sys.argv[1]} has no action {action}")
    context = Gio.AppLaunchContext()
    started = []
    context.connect("launched", lambda _context, _info, data: started.append(data["pid"]))
    # The program takes this launcher's standard output and error, as it takes the session's
    # from a desktop; a file outlives the launcher, where a pipe would break under the program.
    answer = os.dup(1)
    with open(sys.argv[3], "wb") as output:
        os.dup2(output.fileno(), 1)
        os.dup2(output.fileno(), 2)
    entry.launch_action(action, context)
    os.dup2(answer, 1)
    if not started:
        fail(f"GLib started nothing for {action}")
    print(started[0])


if __name__ == "__main__":
    main()
