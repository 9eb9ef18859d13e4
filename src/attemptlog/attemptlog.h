#pragma once

#include "attempt.h"
#include "attemptexport.h"
#include "attemptfilter.h"
#include "attemptimport.h"
#include "attemptlogstatus.h"
#include "attemptsink.h"
#include "attemptstore.h"
#include "contest/problem.h"
#include "contest/round.h"
#include "roundsink.h"
#include "runningproblem.h"
#include "training/problemset.h"

#include <QList>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QThread;
class QTimer;

namespace tavesko {

// The window thread's face of the attempt log. Every read and write runs in order on a thread of
// its own, so that a slow or stuck disk never delays a tick or the alarm; each call here only
// hands the work over and returns. Nothing is opened until the first call: the program's start
// never touches the file, nor makes the store, which the log's thread makes with the factory
// given; a store that cannot be made leaves a log that cannot be opened.
class AttemptLog final : public QObject, public AttemptSink, public RoundSink {
    Q_OBJECT

public:
    AttemptLog(QString path, AttemptStoreFactory makeStore, QObject* parent = nullptr);
    // Waits for the changes handed over so far to be written, for a few seconds at most: after
    // that the store stops waiting for another copy's lock, and what it cannot write at once is
    // said on standard error.
    ~AttemptLog() override;

    const QString& path() const { return m_path; }
    // As last reported by the log's thread; all well until the file has been tried.
    const AttemptLogStatus& status() const { return m_status; }

    // Answered with attemptsLoaded, newest first.
    void requestAttempts();
    // Answered as requestAttempts is, but a long log a piece at a time: attemptsLoaded with the
    // newest, more than a screenful, as soon as they are read, then olderAttemptsLoaded with the
    // rest, older and older, so that a window shows the log at once, however long it is.
    void requestAttemptsInPieces();
    void setNote(qint64 id, const QString& note);
    void setProblem(qint64 attemptId, const std::optional<Problem>& problem);
    void remove(const QList<qint64>& ids);
    // Puts removed attempts back under their own ids.
    void restore(const QList<Attempt>& attempts);
    void clear();
    // Answered with roundsLoaded, newest first.
    void requestRounds();
    void removeRounds(const QList<qint64>& ids);
    // Answered with setsLoaded, oldest first.
    void requestSets();
    void addSet(const ProblemSet& set);
    // Its name and schedule.
    void updateSet(const ProblemSet& set);
    void removeSet(qint64 id);
    // Answered with attemptsOfSetLoaded, oldest first.
    void requestAttemptsOfSet(qint64 setId);
    // Adds the attempts of the CSV file to the log, in one transaction on the log's thread (see
    // importAttempts); answered with importFinished, after transferProgress in bytes of the file.
    void importCsv(const QString& fileName);
    // Writes the attempts the filter takes to the file, newest first, a piece at a time on the
    // log's thread (see exportAttemptFile); answered with exportFinished, after transferProgress
    // in attempts.
    void exportCsv(const QString& fileName, const AttemptFilter& filter, CsvForm form);
    // The import or export under way stops after its current piece, and keeps nothing.
    void cancelTransfer();
    // While on, the log's thread looks about once a second whether another copy of the program
    // changed the file, and emits changed() if it did; off until asked, so that an idle program
    // never wakes for it.
    void setWatching(bool watching);
    // Waits until the changes handed over so far are written, or the final wait's few seconds
    // have passed: the desktop may end the program at once after its session's last call.
    void waitForWrites();

    void attemptBegun(const Attempt& attempt) override;
    void attemptChanged(const Attempt& attempt) override;
    // The round belongs to the attempt begun last before it, whose id the log's thread fills in.
    void roundBegun(const Round& round) override;
    void roundChanged(const Round& round) override;

Q_SIGNALS:
    void attemptsLoaded(const QList<tavesko::Attempt>& attempts);
    // Attempts older than every one loaded before them since attemptsLoaded, newest first.
    void olderAttemptsLoaded(const QList<tavesko::Attempt>& attempts);
    void statusChanged(const tavesko::AttemptLogStatus& status);
    // What this log wrote, once it is written, so that a window changes only the rows concerned.
    // An attempt begun, with its id.
    void attemptAdded(const tavesko::Attempt& attempt);
    // The time used, result, overtime and problem of the attempt with that id were written (and
    // nothing else of it). Said also of an attempt deleted meanwhile, which no row is left for.
    void attemptUpdated(const tavesko::Attempt& attempt);
    void noteStored(qint64 id, const QString& note);
    void problemStored(qint64 attemptId, const std::optional<tavesko::Problem>& problem);
    void attemptsRemoved(const QList<qint64>& ids);
    void attemptsRestored(const QList<tavesko::Attempt>& attempts);
    void cleared();
    void roundsLoaded(const QList<tavesko::Round>& rounds);
    // A round begun, with its id and its attempt's.
    void roundAdded(const tavesko::Round& round);
    // Everything of the round with that id but its name, preset and beginning was written. Said
    // also of a round deleted meanwhile, which nothing is written back for.
    void roundUpdated(const tavesko::Round& round);
    void roundsRemoved(const QList<qint64>& ids);
    void setsLoaded(const QList<tavesko::ProblemSet>& sets);
    // A set made, with its id.
    void setAdded(const tavesko::ProblemSet& set);
    void setUpdated(const tavesko::ProblemSet& set);
    // Its attempts are kept, no longer part of a set.
    void setRemoved(qint64 id);
    void attemptsOfSetLoaded(qint64 setId, const QList<tavesko::Attempt>& attempts);
    void transferProgress(qint64 done, qint64 total);
    // Once it is over: an import that added attempts is followed by a reading of the log
    // (attemptsLoaded).
    void importFinished(const tavesko::ImportOutcome& outcome);
    void exportFinished(const tavesko::ExportOutcome& outcome);
    // The log's content changed in a way the signals above do not tell, such as another copy of
    // the program writing it: an open log window reads it again.
    void changed();

private:
    using Job = std::function<void(AttemptStore& store)>;

    void post(Job job);
    // Once the answer to a long read is taken in and freed, the heap gives the system back the
    // room it took, which it would otherwise keep for the program's life.
    void returnMemoryOnceAnswered();
    void startThread();
    void makeStore();
    void watch(bool watching);
    void lookForOthersChanges();
    void afterJob(AttemptStore& store);
    // Reports the change once it is written, on the window's thread.
    template <typename Report>
    void afterChange(AttemptStore& store, bool written, Report report);
    void reportStatus(const AttemptLogStatus& status);
    TransferProgress transferReport();

    QString m_path;
    AttemptStoreFactory m_makeStore;
    AttemptLogStatus m_status;
    std::unique_ptr<QThread> m_thread;
    // Lives on the log's thread: jobs are posted to it.
    QObject* m_worker = nullptr;
    // Used only on the log's thread, and destroyed there.
    std::unique_ptr<AttemptStore> m_store;
    // The log's id of the attempt the recorder follows; only the log's thread touches it.
    std::optional<qint64> m_currentId;
    // Its problem, kept against the recorder's copy; only the log's thread touches it.
    RunningProblem m_runningProblem;
    // The log's id of the round the recorder follows, and of the attempt it ran as; only the log's
    // thread touches them.
    std::optional<qint64> m_currentRoundId;
    qint64 m_currentRoundAttemptId = 0;
    // The status the log's thread last reported; only the log's thread touches it.
    AttemptLogStatus m_reportedStatus;
    // Lives on the log's thread while the file is watched.
    QTimer* m_watch = nullptr;
    // Set from the window's thread to stop an import or export, read on the log's thread.
    std::atomic<bool> m_cancelTransfer{false};
    // Set once the final wait has run out; read by the store on the log's thread.
    std::atomic<bool> m_closing{false};
};

} // namespace tavesko
