"""Sums what each part of a program takes in its executable from the linker's map (-Wl,-Map):
the bytes every input file places in the sections that are stored in the file. Prints the parts
of two maps side by side, largest difference first.
    python3 sizeparts.py PROGRAM.map BASELINE.map"""
import collections
import re
import sys

# Sections with no bytes in the file, or none left after stripping.
UNSTORED = re.compile(r"^\.(bss|debug)")
# An output section starts at the line's beginning; its address and size may follow on the next.
SECTION = re.compile(r"^(\.\S+)")
NAME_ONLY = re.compile(r"^ \.\S+\s*$")
CONTRIBUTION = re.compile(r"^ (?:\.\S+)?\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*)$")

# The part an input file belongs to, by the first pattern its path matches.
PARTS = [
    (r"libsqlite3\.a", "SQLite"),
    (r"libqsqlite\.a|QSQLiteDriverPlugin", "Qt's SQLite driver"),
    (r"libQt6Sql\.a", "Qt SQL"),
    (r"qrc_tavesko\.cpp", "pictures (stored pixels)"),
    (r"qrc_tavesko_desktop_sounds", "beep and warning tone"),
    (r"qrc_tavesko_qt_translations", "Qt's Spanish texts"),
    (r"tavesko\.rc\.res", "icon and version resource"),
    (r"libtavesko_(\w+)\.a", "own code: {0}"),
    (r"/tavesko\.dir/|/bare\.dir/", "own code: main"),
    (r"lib(Qt6\w+)\.a", "Qt module {0}"),
    (r"plugins/(\w+)/", "Qt plugin {0}"),
    (r"objects-Release", "Qt's resources"),
    (r"/lib([\w+-]+)\.a", "C++ and Windows library lib{0}"),
]


def part(path):
    for pattern, name in PARTS:
        found = re.search(pattern, path)
        if found:
            return name.format(*found.groups())
    return "linker's tables"


def parts(map_file):
    sizes = collections.Counter()
    stored = False
    for line in open(map_file, errors="replace"):
        section = SECTION.match(line)
        if section or not line.startswith(" "):
            stored = bool(section) and not UNSTORED.match(section.group(1))
            continue
        if NAME_ONLY.match(line):
            continue
        contribution = CONTRIBUTION.match(line)
        if stored and contribution and int(contribution.group(1), 16):
            sizes[part(contribution.group(3).strip())] += int(contribution.group(2), 16)
    return sizes


def main():
    program, baseline = parts(sys.argv[1]), parts(sys.argv[2])
    names = sorted(set(program) | set(baseline), key=lambda n: baseline[n] - program[n])
    print(f"{'part':40} {'program':>10} {'baseline':>10} {'difference':>11}")
    for name in names:
        if program[name] != baseline[name]:
            print(f"{name:40} {program[name]:10} {baseline[name]:10} "
                  f"{program[name] - baseline[name]:+11}")
    print(f"{'in all':40} {sum(program.values()):10} {sum(baseline.values()):10} "
          f"{sum(program.values()) - sum(baseline.values()):+11}")


main()
