#!/usr/bin/env python3
"""Writes the seeds of the log file fuzzer into fuzz/corpus/logfile/: small logs of each layout
the store has had (1: the attempts, 2: their notes, 3: the runs that own them), one of a newer
layout, each as SQLite leaves it with the rollback journal and in WAL mode, and spoilt copies of
them: cut short within and between pages, and a page overwritten.
Usage: python3 fuzz/make-logfile-corpus.py"""
import os
import sqlite3
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus", "logfile")
PAGE = 1024

COLUMNS = [
    "CREATE TABLE attempts (id INTEGER PRIMARY KEY AUTOINCREMENT, began TEXT NOT NULL,"
    " length_seconds REAL NOT NULL, used_seconds REAL NOT NULL, result TEXT NOT NULL,"
    " overtime_seconds REAL NOT NULL DEFAULT 0)",
    "ALTER TABLE attempts ADD COLUMN note TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE attempts ADD COLUMN owner TEXT",
    "ALTER TABLE attempts ADD COLUMN board TEXT",
]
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
        for step in COLUMNS[:layout]:
            db.execute(step)
        db.executemany("INSERT INTO attempts (began, length_seconds, used_seconds, result,"
                       " overtime_seconds) VALUES (?, ?, ?, ?, ?)", ROWS)
        if layout >= 2:
            db.execute("UPDATE attempts SET note = 'Problem 4' WHERE id = 1")
        if layout >= 3:
            db.execute("UPDATE attempts SET owner = '9b2f0c1e-3d4a-4f5b-8c6d-7e8f9a0b1c2d'")
        db.execute(f"PRAGMA user_version={layout}")
        db.commit()
        db.close()
        with open(path, "rb") as log:
            return log.read()


def write(name, content):
    with open(os.path.join(CORPUS, name), "wb") as seed:
        seed.write(content)


def main():
    os.makedirs(CORPUS, exist_ok=True)
    for old in os.listdir(CORPUS):
        os.remove(os.path.join(CORPUS, old))
    write("empty", b"")
    write("text", b"These are my chess notes, not a database.\n")
    for layout in range(1, len(COLUMNS) + 1):
        for wal in (False, True):
            name = f"layout{layout}-{'wal' if wal else 'rollback'}"
            log = make_log(layout, wal)
            write(name, log)
            if wal or layout not in (1, 3):
                continue
            write(f"{name}-cut-in-header", log[:60])
            write(f"{name}-cut-in-page", log[:PAGE + PAGE // 2])
            write(f"{name}-cut-at-page", log[:PAGE])
            flipped = bytearray(log)
            flipped[PAGE:2 * PAGE] = bytes(b ^ 0xFF for b in log[PAGE:2 * PAGE])
            write(f"{name}-page-flipped", bytes(flipped))


if __name__ == "__main__":
    main()
