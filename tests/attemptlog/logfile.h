/*
 * Lays out, inspects and damages log files for the tests without going through the store under
 * test. LogFile is a second SQLite connection to the file; the two layout writers send their
 * statements through it and end by stamping the version number that tells a reader which layout it
 * has before it. The remaining helpers work on the file's plain bytes or build an attempt in
 * memory.
 */
#pragma once

#include "sqlitestore/sqliteattemptstore.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

// A connection of the test's own to a log file, beside the store's, to see what was committed.
class LogFile {
public:
    // The connection name is the same for each LogFile, and Qt replaces a connection when its name
    // is added again, so a test must let one LogFile go before it makes the next.
    explicit LogFile(const QString& path)
    {
        m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_database.setDatabaseName(path);
        // SQLite creates the file if it is not there, which the layout writers below rely on. A
        // failed open is not reported here: it shows as false from run() and as an invalid value
        // from value().
        m_database.open();
    }
    ~LogFile()
    {
        m_database.close();
        // The handle has to be let go before removeDatabase(), since Qt warns of a connection
        // still in use as long as a QSqlDatabase refers to it.
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    // A copy would share the connection name, and whichever was destroyed first would close and
    // remove the connection under the other.
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // The first value of the statement's first row, or an invalid value.
    QVariant value(const QString& statement)
    {
        // The query is local, so its statement is finished on return and leaves no read open on
        // the file that could get in the way of the store's writes.
        QSqlQuery query(m_database);
        return query.exec(statement) && query.next() ? query.value(0) : QVariant();
    }
    bool run(const QString& statement) { return QSqlQuery(m_database).exec(statement); }

private:
    QString m_name = QStringLiteral("test-inspection");
    QSqlDatabase m_database;
};

inline QByteArray fileContent(const QString& path)
{
    QFile file(path);
    // The marker tells a file that cannot be opened from an empty one, which gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void writeFile(const QString& path, const QByteArray& content)
{
    // Opening with WriteOnly truncates, so the content replaces whatever the file held. If the
    // file cannot be opened, nothing is written and nothing is reported.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

// Unlike the function of the same name in attemptof.h, this one starts the attempt now and leaves
// overtimeSeconds at its default, even for an attempt over time.
inline tavesko::Attempt attemptOf(double lengthSeconds, double usedSeconds,
                                  tavesko::AttemptResult result)
{
    tavesko::Attempt attempt;
    attempt.began = QDateTime::currentDateTime();
    attempt.lengthSeconds = lengthSeconds;
    attempt.usedSeconds = usedSeconds;
    attempt.result = result;
    return attempt;
}

// Overwrites the table pages of a sound log, as a failing disk might leave it.
inline void spoilTablePages(const QString& path)
{
    QFile file(path);
    // ReadWrite keeps the bytes already there. The first 4096 bytes, with SQLite's file header,
    // stay as they were, so the file still looks like a database; only bytes 4096 to 8191 turn to
    // 0xff.
    if (file.open(QIODevice::ReadWrite) && file.seek(4096))
        file.write(QByteArray(4096, '\xff'));
}

// A file as an earlier version of the program laid it out, one attempt still running when that
// program died: the first layout had no notes, the second no owners, the third no problems, the
// fourth no sets.
inline void writeEarlierLayout(const QString& path, int version)
{
    // The steps add up: version 1 gets just the table below, and each later version also runs the
    // steps of those before it. Version 3, for example, has notes and owners but neither problems
    // nor rounds.
    LogFile file(path);
    file.run(QStringLiteral("CREATE TABLE attempts (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                            " began TEXT NOT NULL, length_seconds REAL NOT NULL,"
                            " used_seconds REAL NOT NULL, result TEXT NOT NULL,"
                            " overtime_seconds REAL NOT NULL DEFAULT 0)"));
    // No columns are named, so this must run while the table still has exactly these six; the
    // later ones are added by ALTER TABLE. Attempt 2 is the one left open, and attempt 3 ran 75.25
    // of 60 seconds, 15.25 over.
    file.run(QStringLiteral("INSERT INTO attempts VALUES"
                            " (1, '2026-12-01T10:00:00.000Z', 300, 120.5, 'in time', 0),"
                            " (2, '2026-12-01T10:10:00.000Z', 300, 42.0, 'open', 0),"
                            " (3, '2026-12-01T10:20:00.000Z', 60, 75.25, 'over time', 15.25)"));
    if (version >= 2) {
        file.run(QStringLiteral("ALTER TABLE attempts ADD COLUMN note TEXT NOT NULL DEFAULT ''"));
        file.run(QStringLiteral("UPDATE attempts SET note = 'Problem 4' WHERE id = 1"));
    }
    if (version >= 3) {
        // Owned by a run that holds no lock any more.
        file.run(QStringLiteral("ALTER TABLE attempts ADD COLUMN owner TEXT"));
        // Both the open attempt 2 and the finished attempt 3 get the owner, so having an owner
        // does not by itself mean that an attempt was left running. Attempt 1 keeps NULL.
        file.run(QStringLiteral(
            "UPDATE attempts SET owner = '9b2f0c1e-3d4a-4f5b-8c6d-7e8f9a0b1c2d' WHERE id >= 2"));
    }
    if (version >= 4) {
        file.run(QStringLiteral("ALTER TABLE attempts ADD COLUMN problem_label TEXT"));
        file.run(QStringLiteral("ALTER TABLE attempts ADD COLUMN genre TEXT"));
        file.run(QStringLiteral("ALTER TABLE attempts ADD COLUMN outcome TEXT"));
        file.run(QStringLiteral("UPDATE attempts SET problem_label = 'Problemist 2024, 17',"
                                " genre = 'mate in 2', outcome = 'solved' WHERE id = 1"));
        file.run(QStringLiteral("CREATE TABLE rounds (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                " attempt_id INTEGER, preset TEXT NOT NULL DEFAULT '',"
                                " name TEXT NOT NULL, began TEXT NOT NULL,"
                                " length_seconds REAL NOT NULL, used_seconds REAL NOT NULL,"
                                " finished INTEGER NOT NULL DEFAULT 0, owner TEXT)"));
        // The round belongs to attempt 3 and shares its beginning and its 75.25 seconds used. It
        // is finished, so attempt 2 stays the only thing left open in this layout.
        file.run(QStringLiteral("INSERT INTO rounds VALUES (1, 3, 'wcsc-1', 'World championship,"
                                " round 1: three mates in 2', '2026-12-01T10:20:00.000Z', 1200,"
                                " 75.25, 1, '9b2f0c1e-3d4a-4f5b-8c6d-7e8f9a0b1c2d')"));
        file.run(QStringLiteral("CREATE TABLE round_problems (round_id INTEGER NOT NULL,"
                                " position INTEGER NOT NULL, label TEXT NOT NULL,"
                                " genre TEXT NOT NULL, outcome TEXT NOT NULL, split_seconds REAL,"
                                " points REAL, PRIMARY KEY (round_id, position))"));
        file.run(QStringLiteral("INSERT INTO round_problems VALUES"
                                " (1, 0, 'A', 'mate in 2', 'solved', 40.5, 5),"
                                " (1, 1, 'B', 'mate in 2', 'not marked', NULL, NULL)"));
    }
    file.run(QStringLiteral("PRAGMA user_version=%1").arg(version));
}

// A log laid out by a later version of the program than this one: the attempts, rounds and sets as
// this version keeps them, with a column and a table it does not know, and an attempt and a round
// left open by a run that died.
inline void writeNewerLayout(const QString& path)
{
    LogFile file(path);
    file.run(QStringLiteral("CREATE TABLE attempts (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                            " began TEXT NOT NULL, length_seconds REAL NOT NULL,"
                            " used_seconds REAL NOT NULL, result TEXT NOT NULL,"
                            " overtime_seconds REAL NOT NULL DEFAULT 0,"
                            " note TEXT NOT NULL DEFAULT '', owner TEXT, problem_label TEXT,"
                            " genre TEXT, outcome TEXT, set_id INTEGER, set_cycle INTEGER,"
                            " set_position INTEGER, board TEXT)"));
    // Attempt 1 points at set 1, cycle 2, position 0, where set_problems below holds the same
    // label and genre. Attempt 2 is the open one, with no owner, problem or set. The last value of
    // each row is for the unknown column board.
    file.run(QStringLiteral(
        "INSERT INTO attempts VALUES"
        " (1, '2026-12-01T10:00:00.000Z', 300, 10.5, 'in time', 0, 'first', NULL,"
        " 'Problemist 2024, 17', 'mate in 2', 'solved', 1, 2, 0, 'e4'),"
        " (2, '2026-12-01T10:10:00.000Z', 300, 20, 'open', 0, '', NULL, NULL, NULL, NULL,"
        " NULL, NULL, NULL, '')"));
    file.run(QStringLiteral("CREATE TABLE problem_sets (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                            " name TEXT NOT NULL, created TEXT NOT NULL,"
                            " schedule TEXT NOT NULL DEFAULT '28,14,7,4,2,1', colour TEXT)"));
    // The schedule differs from the column's default, so a reader that fell back on the default
    // would be noticed.
    file.run(QStringLiteral("INSERT INTO problem_sets VALUES"
                            " (1, 'Set A', '2026-11-01T09:00:00.000Z', '7,3', 'blue')"));
    file.run(QStringLiteral("CREATE TABLE set_problems (set_id INTEGER NOT NULL,"
                            " position INTEGER NOT NULL, label TEXT NOT NULL,"
                            " genre TEXT NOT NULL, PRIMARY KEY (set_id, position))"));
    file.run(QStringLiteral("INSERT INTO set_problems VALUES (1, 0, 'Problemist 2024, 17',"
                            " 'mate in 2'), (1, 1, '2', 'proof game')"));
    file.run(QStringLiteral("CREATE TABLE rounds (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                            " attempt_id INTEGER, preset TEXT NOT NULL DEFAULT '',"
                            " name TEXT NOT NULL, began TEXT NOT NULL,"
                            " length_seconds REAL NOT NULL, used_seconds REAL NOT NULL,"
                            " finished INTEGER NOT NULL DEFAULT 0, owner TEXT, venue TEXT)"));
    // The open round belongs to the open attempt 2: the same beginning and 20 seconds used,
    // finished 0 and no owner.
    file.run(QStringLiteral("INSERT INTO rounds VALUES (1, 2, 'national-2',"
                            " 'National final, round 2: two mates in 3',"
                            " '2026-12-01T10:10:00.000Z', 2400, 20, 0, NULL, 'home')"));
    file.run(QStringLiteral("CREATE TABLE round_problems (round_id INTEGER NOT NULL,"
                            " position INTEGER NOT NULL, label TEXT NOT NULL, genre TEXT NOT NULL,"
                            " outcome TEXT NOT NULL, split_seconds REAL, points REAL,"
                            " PRIMARY KEY (round_id, position))"));
    file.run(QStringLiteral("INSERT INTO round_problems VALUES"
                            " (1, 0, 'A', 'mate in 3', 'solved', 12.5, 5),"
                            " (1, 1, 'B', 'proof game', 'half solved', NULL, NULL)"));
    file.run(QStringLiteral("CREATE TABLE boards (id INTEGER PRIMARY KEY, fen TEXT)"));
    // Counted from the store's own SchemaVersion, so that the file stays one version ahead when
    // that number is raised.
    file.run(QStringLiteral("PRAGMA user_version=%1")
                 .arg(tavesko::SqliteAttemptStore::SchemaVersion + 1));
}
