#pragma once

#include "sqlitestore/sqliteattemptstore.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

// A connection of the test's own to a log file, beside the store's, to see what was committed.
class LogFile {
public:
    explicit LogFile(const QString& path)
    {
        m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_database.setDatabaseName(path);
        m_database.open();
    }
    ~LogFile()
    {
        m_database.close();
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // The first value of the statement's first row, or an invalid value.
    QVariant value(const QString& statement)
    {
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
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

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
    if (file.open(QIODevice::ReadWrite) && file.seek(4096))
        file.write(QByteArray(4096, '\xff'));
}

// A log laid out by a later version of the program than this one: the attempts as this version
// keeps them, and a column it does not know.
inline void writeNewerLayout(const QString& path)
{
    LogFile file(path);
    file.run(QStringLiteral("CREATE TABLE attempts (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                            " began TEXT NOT NULL, length_seconds REAL NOT NULL,"
                            " used_seconds REAL NOT NULL, result TEXT NOT NULL,"
                            " overtime_seconds REAL NOT NULL DEFAULT 0,"
                            " note TEXT NOT NULL DEFAULT '', owner TEXT, board TEXT)"));
    file.run(
        QStringLiteral("INSERT INTO attempts VALUES"
                       " (1, '2026-12-01T10:00:00.000Z', 300, 10.5, 'in time', 0, 'first',"
                       " NULL, 'e4'),"
                       " (2, '2026-12-01T10:10:00.000Z', 300, 20, 'in time', 0, '', NULL, '')"));
    file.run(QStringLiteral("PRAGMA user_version=%1")
                 .arg(tavesko::SqliteAttemptStore::SchemaVersion + 1));
}
