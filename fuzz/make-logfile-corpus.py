#!/usr/bin/env python3
"""Writes the seeds of the log file fuzzer into fuzz/corpus/logfile/: small logs of each layout
the store has had (1: the attempts, 2: their notes, 3: the runs that own them, 4: their problems
and the contest rounds, 5: the sets of problems and each attempt's place in one, 6: the order of
their beginnings), one of a newer
layout, each as SQLite leaves it with the rollback journal
and in WAL mode, and spoilt copies of them: cut short within and between pages, and a page
overwritten.
Usage: python3 fuzz/make-logfile-corpus.py"""
import os
import sqlite3
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus", "logfile")
PAGE = 1024

# Each layout's statements, the last a newer version's, which adds what this one does not know.
STEPS = [
    ["CREATE TABLE attempts (id INTEGER PRIMARY KEY AUTOINCREMENT, began TEXT NOT NULL,"
     " length_seconds REAL NOT NULL, used_seconds REAL NOT NULL, result TEXT NOT NULL,"
     " overtime_seconds REAL NOT NULL DEFAULT 0)"],
    ["ALTER TABLE attempts ADD COLUMN note TEXT NOT NULL DEFAULT ''"],
    ["ALTER TABLE attempts ADD COLUMN owner TEXT"],
    ["ALTER TABLE attempts ADD COLUMN problem_label TEXT",
     "ALTER TABLE attempts ADD COLUMN genre TEXT",
     "ALTER TABLE attempts ADD COLUMN outcome TEXT",
     "CREATE TABLE rounds (id INTEGER PRIMARY KEY AUTOINCREMENT, attempt_id INTEGER,"
     " preset TEXT NOT NULL DEFAULT '', name TEXT NOT NULL, began TEXT NOT NULL,"
     " length_seconds REAL NOT NULL, used_seconds REAL NOT NULL,"
     " finished INTEGER NOT NULL DEFAULT 0, owner TEXT)",
     "CREATE TABLE round_problems (round_id INTEGER NOT NULL, position INTEGER NOT NULL,"
     " label TEXT NOT NULL, genre TEXT NOT NULL, outcome TEXT NOT NULL, split_seconds REAL,"
     " points REAL, PRIMARY KEY (round_id, position))"],
    ["ALTER TABLE attempts ADD COLUMN set_id INTEGER",
     "ALTER TABLE attempts ADD COLUMN set_cycle INTEGER",
     "ALTER TABLE attempts ADD COLUMN set_position INTEGER",
     "CREATE TABLE problem_sets (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL,"
     " created TEXT NOT NULL, schedule TEXT NOT NULL DEFAULT '28,14,7,4,2,1')",
     "CREATE TABLE set_problems (set_id INTEGER NOT NULL, position INTEGER NOT NULL,"
     " label TEXT NOT NULL, genre TEXT NOT NULL, PRIMARY KEY (set_id, position))",
     "CREATE INDEX attempts_set ON attempts(set_id, set_cycle, set_position)"
     " WHERE set_id IS NOT NULL"],
    ["CREATE INDEX attempts_began ON attempts(began)"],
    ["ALTER TABLE attempts ADD COLUMN board TEXT",
     "CREATE TABLE boards (id INTEGER PRIMARY KEY, fen TEXT)"],
]
OWNER = "9b2f0c1e-3d4a-4f5b-8c6d-7e8f9a0b1c2d"
ROWS = [
    ("2026-12-01T10:00:00.000Z", 300, 120.5, "in time", 0),
    ("2026-12-01T10:10:00.000Z", 300, 310.25, "over time", 10.25),
    ("2026-12-01T10:20:00.000Z", 60, 42.0, "open", 0),
    ("2026-12-01T10:30:00.000Z", 0.5, 0.2, "interrupted", 0),
]


def make_log(layout, wal):
    """The bytes of a log of the given layout, small pages so that a seed stays small."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "attempts.sqlite")
        db = sqlite3.connect(path)
        db.execute(f"PRAGMA page_size={PAGE}")
        if wal:
            db.execute("PRAGMA journal_mode=WAL")
        for step in STEPS[:layout]:
            for statement in step:
                db.execute(statement)
        db.executemany("INSERT INTO attempts (began, length_seconds, used_seconds, result,"
                       " overtime_seconds) VALUES (?, ?, ?, ?, ?)", ROWS)
        if layout >= 2:
            db.execute("UPDATE attempts SET note = 'Problem 4' WHERE id = 1")
        if layout >= 3:
            db.execute(f"UPDATE attempts SET owner = '{OWNER}'")
        if layout >= 4:
            add_problems_and_rounds(db)
        if layout >= 5:
            add_sets(db)
        db.execute(f"PRAGMA user_version={layout}")
        db.commit()
        db.close()
        with open(path, "rb") as log:
            return log.read()


def add_problems_and_rounds(db):
    """Two attempts with problems, and two rounds: one scored, one its run left unfinished."""
    db.execute("UPDATE attempts SET problem_label = 'Problemist 2024, 17', genre = 'mate in 2',"
               " outcome = 'solved' WHERE id = 1")
    db.execute("UPDATE attempts SET problem_label = '', genre = 'study', outcome = 'not marked'"
               " WHERE id = 3")
    db.executemany("INSERT INTO rounds (attempt_id, preset, name, began, length_seconds,"
                   " used_seconds, finished, owner) VALUES (?, ?, ?, ?, ?, ?, ?, ?)", [
                       (2, "wcsc-1", "World championship, round 1: three mates in 2",
                        "2026-12-01T10:10:00.000Z", 1200, 310.25, 1, OWNER),
                       (3, "", "Own round", "2026-12-01T10:20:00.000Z", 60, 42.0, 0, OWNER),
                   ])
    db.executemany("INSERT INTO round_problems VALUES (?, ?, ?, ?, ?, ?, ?)", [
        (1, 0, "A", "mate in 2", "solved", 100.5, 5),
        (1, 1, "B", "mate in 2", "not solved", 310.25, 0),
        (1, 2, "C", "mate in 2", "not marked", None, 2.75),
        (2, 0, "", "helpmate", "not marked", None, None),
    ])


def add_sets(db):
    """Two sets, one with a schedule of its own; three attempts done in the first, over two
    cycles."""
    db.executemany("INSERT INTO problem_sets (name, created, schedule) VALUES (?, ?, ?)", [
        ("Set A", "2026-11-01T09:00:00.000Z", "28,14,7,4,2,1"),
        ("Tactics 1-300", "2026-11-02T09:00:00.000Z", "10,5"),
    ])
    db.executemany("INSERT INTO set_problems VALUES (?, ?, ?, ?)", [
        (1, 0, "Problemist 2024, 17", "mate in 2"),
        (1, 1, "Problemist 2024, 18", "study"),
        (2, 0, "1", "other"),
    ])
    db.executemany("UPDATE attempts SET set_id = ?, set_cycle = ?, set_position = ? WHERE id = ?",
                   [(1, 1, 0, 1), (1, 1, 1, 2), (1, 2, 0, 3)])


def write(name, content):
    with open(os.path.join(CORPUS, name), "wb") as seed:
        seed.write(content)


def main():
    os.makedirs(CORPUS, exist_ok=True)
    # Its own seeds only: an input a fuzzing run found and that was kept beside them stays.
    for old in os.listdir(CORPUS):
        if old in ("empty", "text") or old.startswith("layout"):
            os.remove(os.path.join(CORPUS, old))
    write("empty", b"")
    write("text", b"These are my chess notes, not a database.\n")
    for layout in range(1, len(STEPS) + 1):
        for wal in (False, True):
            name = f"layout{layout}-{'wal' if wal else 'rollback'}"
            log = make_log(layout, wal)
            write(name, log)
            if wal or layout not in (1, 3, 4, 5, 6):
                continue
            write(f"{name}-cut-in-header", log[:60])
            write(f"{name}-cut-in-page", log[:PAGE + PAGE // 2])
            write(f"{name}-cut-at-page", log[:PAGE])
            flipped = bytearray(log)
            flipped[PAGE:2 * PAGE] = bytes(b ^ 0xFF for b in log[PAGE:2 * PAGE])
            write(f"{name}-page-flipped", bytes(flipped))


if __name__ == "__main__":
    main()
