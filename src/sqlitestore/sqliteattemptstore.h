#pragma once

#include "attemptlog/attemptstore.h"

#include <QList>
#include <QLockFile>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QSqlQuery;

struct sqlite3;

namespace tavesko {

// The attempt log as an SQLite file. Every change is committed at once, in WAL mode with full
// syncs, so that a crash or a power cut loses nothing committed; another copy's lock is waited
// out for a while, so that two copies of the program write the same file. Each run marks its
// attempts with an owner of its own and holds a lock file for it beside the log while the log is
// open, so that an attempt still open is known to be interrupted only once its run has died, not
// while another copy of the program is still timing it; and a file another run holds is never
// moved aside, whatever this run makes of it.
class SqliteAttemptStore final : public AttemptStore {
public:
    // The version of the file's layout this program writes (PRAGMA user_version).
    static constexpr int SchemaVersion = 6;

    // Nothing is opened yet. The file is reached through SQLite's default file system layer, or
    // the one named (as "unix-dotfile", which has no shared memory).
    explicit SqliteAttemptStore(QString path, QString vfs = {});
    ~SqliteAttemptStore() override;

    // Opens the file, making its folder, bringing an older layout up to date and closing as
    // interrupted the attempts that runs which died left open. A file that cannot be read is moved
    // aside and a new log begins, unless another run holds it; a newer version's log is only
    // read. Tried again at every later call until it succeeds.
    bool open() override;

    std::optional<qint64> insert(const Attempt& attempt) override;
    bool update(const Attempt& attempt) override;
    bool setNote(qint64 id, const QString& note) override;
    bool setProblem(qint64 attemptId, const std::optional<Problem>& problem) override;
    bool remove(const QList<qint64>& ids) override;
    bool restore(const QList<Attempt>& attempts) override;
    bool clear() override;
    // Newest first; the attempts left open by runs that died since are closed as interrupted
    // first. A log whose folder cannot be written, or of a newer version, is read as it stands,
    // nothing made beside it.
    QList<Attempt> attempts() override;
    // As attempts(), a piece at a time.
    bool forEachAttempt(const AttemptFilter& filter, qsizetype pieceSize,
                        const std::function<bool(const QList<Attempt>&)>& piece) override;
    std::optional<qint64> countAttempts(const AttemptFilter& filter) override;
    std::optional<qint64>
    importAttempts(const std::function<ImportStep(QList<Attempt>& piece)>& nextPiece) override;
    std::optional<qint64> insertRound(const Round& round) override;
    bool updateRound(const Round& round) override;
    // Newest first, as attempts(): the rounds left unfinished by runs that died since are
    // finished first.
    QList<Round> rounds() override;
    bool removeRounds(const QList<qint64>& ids) override;
    std::optional<qint64> insertSet(const ProblemSet& set) override;
    bool updateSet(const ProblemSet& set) override;
    QList<ProblemSet> sets() override;
    bool removeSet(qint64 id) override;
    // Oldest first, as attempts() closes those of runs that died first.
    QList<Attempt> attemptsOfSet(qint64 setId) override;

    const AttemptLogStatus& status() const override { return m_status; }
    bool changedElsewhere() override;
    void setClosingFlag(const std::atomic<bool>* closing) override { m_closing = closing; }
    const QString& path() const { return m_path; }

private:
    // Newer: the layout of a later version of the program, which this one reads but never writes.
    enum class Failure { None, Unreadable, Unwritable, Newer };

    Failure openFile();
    Failure openConnection(const QString& name, const QString& options);
    Failure checkReadable();
    Failure prepareForWriting();
    Failure migrate();
    bool upgradeLayout(QSqlQuery& query);
    std::optional<int> closeInterrupted(QSqlQuery& query);
    bool closeInterruptedOfOthers();
    bool holdOwnerLock();
    QStringList liveOwners() const;
    bool anotherRunHoldsTheLog() const;
    void closeFile();
    bool moveAside();
    template <typename Select>
    auto readOnly(Select select) -> decltype(select());
    QList<Attempt> selectAttempts();
    QList<Attempt> selectAttemptsWhere(const QString& condition, const QString& order,
                                       const QVariantList& values = {});
    QList<ProblemSet> selectSets();
    std::optional<qint64> insertSetRow(const ProblemSet& set);
    bool writeSetProblems(qint64 setId, const QList<SetProblem>& problems);
    void giveBackCache();
    bool selectEachAttempt(const AttemptFilter& filter, qsizetype pieceSize,
                           const std::function<bool(const QList<Attempt>&)>& piece);
    std::optional<qint64> selectCount(const AttemptFilter& filter);
    std::optional<qint64>
    insertImported(const std::function<ImportStep(QList<Attempt>& piece)>& nextPiece);
    sqlite3* connection() const;
    QList<Round> selectRounds();
    template <typename Whole, typename Problem>
    QList<Whole> selectWithProblems(const QString& wholes, Whole (*wholeAt)(const QSqlQuery&),
                                    const QString& problems,
                                    Problem (*problemAt)(const QSqlQuery&));
    bool insertWithIds(const QList<Attempt>& attempts);
    std::optional<qint64> insertRoundRow(const Round& round);
    template <typename Whole, typename Problem>
    std::optional<qint64>
    insertWithProblems(const Whole& whole,
                       std::optional<qint64> (SqliteAttemptStore::*insertRow)(const Whole&),
                       bool (SqliteAttemptStore::*writeProblems)(qint64, const QList<Problem>&),
                       QString (*wholeText)(const Whole&));
    bool writeRoundProblems(qint64 roundId, const QList<RoundProblem>& problems);
    std::optional<qint64> dataVersion();
    bool run(QSqlQuery& query, const QString& statement);
    bool run(QSqlQuery& query);
    bool waitingOutLocks(QSqlQuery& query, const std::function<bool()>& attempt);
    bool closing() const;
    bool write(QSqlQuery& query);
    bool reportUnwritten(const std::function<QString()>& what) const;
    Failure failureOf(const QSqlQuery& query) const;

    QString m_path;
    QString m_vfs;
    QString m_owner;
    std::unique_ptr<QLockFile> m_ownerLock;
    QString m_connectionName;
    QSqlDatabase m_database;
    bool m_open = false;
    // The layout of the file as last opened, for reading what that layout has.
    int m_fileLayout = 0;
    AttemptLogStatus m_status;
    const std::atomic<bool>* m_closing = nullptr;
    // What the last look at the file saw: SQLite's count of other connections' commits while the
    // log is open, the file's and its journal's sizes and times while it cannot be.
    std::optional<qint64> m_dataVersion;
    QString m_fileStamp;
};

// The factory that links the store into the program, as on Windows and in the tests.
std::unique_ptr<AttemptStore> makeSqliteAttemptStore(const QString& path);

} // namespace tavesko
