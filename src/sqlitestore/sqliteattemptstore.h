#pragma once

#include "attemptlog/attemptstore.h"

#include <QList>
#include <QLockFile>
#include <QSqlDatabase>
#include <QString>
#include <memory>
#include <optional>

class QSqlQuery;

namespace tavesko {

// The attempt log as an SQLite file. Every change is committed at once, in WAL mode with full
// syncs, so that a crash or a power cut loses nothing committed; a busy timeout lets two copies
// of the program write the same file. Each run marks its attempts with an owner of its own and
// holds a lock file for it beside the log while the log is open, so that an attempt still open is
// known to be interrupted only once its run has died, not while another copy of the program is
// still timing it.
class SqliteAttemptStore final : public AttemptStore {
public:
    // The version of the file's layout this program writes (PRAGMA user_version).
    static constexpr int SchemaVersion = 3;

    // Nothing is opened yet.
    explicit SqliteAttemptStore(QString path);
    ~SqliteAttemptStore() override;

    // Opens the file, making its folder, bringing an older layout up to date and closing as
    // interrupted the attempts that runs which died left open. A file that cannot be read is moved
    // aside and a new log begins. Tried again at every later call until it succeeds.
    bool open() override;

    std::optional<qint64> insert(const Attempt& attempt) override;
    bool update(const Attempt& attempt) override;
    bool setNote(qint64 id, const QString& note) override;
    bool remove(const QList<qint64>& ids) override;
    bool restore(const QList<Attempt>& attempts) override;
    bool clear() override;
    // Newest first. A log whose folder cannot be written is read as it stands, nothing made
    // beside it.
    QList<Attempt> attempts() override;

    const AttemptLogStatus& status() const override { return m_status; }
    const QString& path() const { return m_path; }

private:
    enum class Failure { None, Unreadable, Unwritable };

    Failure openFile();
    Failure openConnection(const QString& name, const QString& options);
    Failure checkReadable();
    Failure prepareForWriting();
    Failure migrate();
    bool upgradeLayout(QSqlQuery& query);
    bool closeInterrupted(QSqlQuery& query);
    bool holdOwnerLock();
    QStringList liveOwners() const;
    void closeFile();
    bool moveAside();
    QList<Attempt> readOnlyAttempts();
    QList<Attempt> selectAttempts();
    bool write(QSqlQuery& query);
    Failure failureOf(const QSqlQuery& query) const;

    QString m_path;
    QString m_owner;
    std::unique_ptr<QLockFile> m_ownerLock;
    QString m_connectionName;
    QSqlDatabase m_database;
    bool m_open = false;
    AttemptLogStatus m_status;
};

// The factory that links the store into the program, as on Windows and in the tests.
std::unique_ptr<AttemptStore> makeSqliteAttemptStore(const QString& path);

} // namespace tavesko
