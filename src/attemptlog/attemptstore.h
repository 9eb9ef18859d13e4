#pragma once

#include "attempt.h"
#include "attemptfilter.h"
#include "attemptlogstatus.h"
#include "contest/problem.h"
#include "contest/round.h"
#include "training/problemset.h"

#include <QList>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace tavesko {

// The attempt log's file, read and written in the calling thread: the window's thread reaches it
// only through AttemptLog, which keeps it on a thread of its own. Every change is committed at
// once. Nothing is opened when a store is made: it opens at the first call.
class AttemptStore {
public:
    virtual ~AttemptStore() = default;
    AttemptStore(const AttemptStore&) = delete;
    AttemptStore& operator=(const AttemptStore&) = delete;

    // Opens the file; one that cannot be read is moved aside and a new log begins, unless another
    // run of the program holds it; a log of a newer version is read, never written. Tried again
    // at every later call until it succeeds.
    virtual bool open() = 0;

    // The new attempt's id, or none when it could not be written.
    virtual std::optional<qint64> insert(const Attempt& attempt) = 0;
    // Writes the time used, result, overtime, problem and set place of the attempt with the given
    // id.
    virtual bool update(const Attempt& attempt) = 0;
    virtual bool setNote(qint64 id, const QString& note) = 0;
    // None takes the problem away: the attempt becomes a plain countdown again.
    virtual bool setProblem(qint64 attemptId, const std::optional<Problem>& problem) = 0;
    virtual bool remove(const QList<qint64>& ids) = 0;
    // Puts removed attempts back as they were, each under its own id.
    virtual bool restore(const QList<Attempt>& attempts) = 0;
    virtual bool clear() = 0;
    // Newest first; read even where the log cannot be written, as it stands.
    virtual QList<Attempt> attempts() = 0;
    // The attempts the filter takes, newest first, handed to `piece` at most pieceSize at a time,
    // so that a log of any size is read in the same memory; read even where the log cannot be
    // written. False when the log could not be read, or `piece` said to stop by returning false.
    virtual bool forEachAttempt(const AttemptFilter& filter, qsizetype pieceSize,
                                const std::function<bool(const QList<Attempt>&)>& piece)
        = 0;
    // How many attempts the filter takes; none when the log could not be read.
    virtual std::optional<qint64> countAttempts(const AttemptFilter& filter) = 0;
    // What an import's next piece is: More, more come after it; Last, none does; Abandon, the
    // import is given up and nothing of it kept.
    enum class ImportStep { More, Last, Abandon };
    // Adds the attempts that `nextPiece` fills its list with, each as a new attempt (its id
    // ignored), piece after piece until it says Last, all in one transaction: what another copy
    // of the program writes meanwhile waits for it, and nothing is kept unless every piece was
    // written. An attempt the log has already, or that an earlier one of the import added, is
    // passed over: the same beginning to the millisecond, length, time used and result, where a
    // beginning without milliseconds, as files written before they were kept have it, is the
    // same as any within its second. `nextPiece` may read the log meanwhile (forEachAttempt),
    // within the transaction. How many were passed over; none when nothing was kept.
    virtual std::optional<qint64>
    importAttempts(const std::function<ImportStep(QList<Attempt>& piece)>& nextPiece) = 0;

    // The new round's id, with its problems written, or none when it could not be written.
    virtual std::optional<qint64> insertRound(const Round& round) = 0;
    // Writes the time used, whether it is finished and every problem's fields of the round with
    // the given id.
    virtual bool updateRound(const Round& round) = 0;
    // Newest first, each with its problems in order; read even where the log cannot be written.
    virtual QList<Round> rounds() = 0;
    virtual bool removeRounds(const QList<qint64>& ids) = 0;

    // The new set's id, with its problems written, or none when it could not be written.
    virtual std::optional<qint64> insertSet(const ProblemSet& set) = 0;
    // Writes the name and schedule of the set with the given id: its problems are fixed once made.
    virtual bool updateSet(const ProblemSet& set) = 0;
    // Oldest first, each with its problems in order; read even where the log cannot be written.
    virtual QList<ProblemSet> sets() = 0;
    // Its attempts stay in the log, no longer part of a set.
    virtual bool removeSet(qint64 id) = 0;
    // The attempts done as part of the set, of every cycle, oldest first; read even where the log
    // cannot be written.
    virtual QList<Attempt> attemptsOfSet(qint64 setId) = 0;

    virtual const AttemptLogStatus& status() const = 0;

    // Whether another connection changed the file since the store opened or last looked, or a
    // copy of the program that died since left an attempt open, now closed as interrupted, or a
    // round unfinished, now finished. Opens nothing.
    virtual bool changedElsewhere() = 0;
    // Once the flag is set, from any thread, the store no longer waits for another copy's lock:
    // what cannot be written at once is given up, and said on standard error, as the program is
    // ending and no window is left to say it. The flag outlives the store.
    virtual void setClosingFlag(const std::atomic<bool>* closing) = 0;

protected:
    AttemptStore() = default;
};

// Makes the store of the log file at the given path, on the log's own thread; none when the
// store's code cannot be had.
using AttemptStoreFactory = std::function<std::unique_ptr<AttemptStore>(const QString& path)>;

} // namespace tavesko
