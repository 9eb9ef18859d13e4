/*
 * Keeps the attempt log's store on a thread of its own, so that slow disk work never blocks the
 * window. A public call posts a job to that thread, jobs run one by one in the order posted, and
 * their results come back as queued calls that emit the signals on this object's thread. The
 * store, the watch timer and the ids of the running attempt and round are used by jobs alone,
 * which is why they need no lock; only the cancel and closing flags are set from outside while a
 * job runs.
 */
#include "attemptlog.h"

#include "freedmemory.h"
#include "unavailableattemptstore.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <utility>

namespace tavesko {

namespace {

// Long enough for a commit on a slow disk, short enough that a program asked to end is seen to.
constexpr int FinalWaitMs = 3000;
// How often the store is asked for changes made elsewhere, while watching is on.
constexpr int WatchIntervalMs = 1000;
// More than a screen's rows; then pieces large enough to be few, small enough that the window
// takes each in a fraction of a frame.
constexpr qsizetype FirstPiece = 200;
// The store is read in pieces of FirstPiece, which are gathered until there are this many.
constexpr qsizetype LaterPiece = 20'000;

} // namespace

// Ends a job that writes. The status is queued before the report, so receivers learn of a changed
// status first. A write that failed gets no report, and shows only through the status.
template <typename Report>
void AttemptLog::afterChange(AttemptStore& store, bool written, Report report)
{
    afterJob(store);
    if (written)
        QMetaObject::invokeMethod(this, std::move(report), Qt::QueuedConnection);
}

// Starts no thread and opens no file: the first job posted does both.
AttemptLog::AttemptLog(QString path, AttemptStoreFactory makeStore, QObject* parent)
    : QObject(parent)
    , m_path(std::move(path))
    , m_makeStore(std::move(makeStore))
{
    // Registered so that signals with these types can also be connected across threads by queued
    // connections.
    qRegisterMetaType<QList<Attempt>>();
    qRegisterMetaType<AttemptLogStatus>();
    qRegisterMetaType<QList<Round>>();
    qRegisterMetaType<std::optional<Problem>>();
    qRegisterMetaType<QList<ProblemSet>>();
    qRegisterMetaType<ImportOutcome>();
    qRegisterMetaType<ExportOutcome>();
}

AttemptLog::~AttemptLog()
{
    if (!m_thread)
        return;
    // The connection to the file belongs to the log's thread: it is closed there, last. The
    // thread ends itself after that job, since a quit from here would leave the jobs before it
    // that its loop has not reached yet undone.
    post([this](AttemptStore&) {
        // The timer lives in the log's thread and has to be deleted there, as the store has.
        watch(false);
        m_store.reset();
        m_thread->quit();
    });
    // Past the bound the store gives up its waits for another copy's lock, and each job left
    // then tries once: the thread ends soon after, and is never left running into the exit.
    if (!m_thread->wait(QDeadlineTimer(FinalWaitMs))) {
        m_closing = true;
        m_thread->wait();
    }
    // Safe only now that its thread has ended. Jobs still queued for it go with it, as do reports
    // still queued for this object.
    delete m_worker;
}

// Blocks until the jobs posted so far have run, but for FinalWaitMs at most; the caller is not
// told which of the two it was.
void AttemptLog::waitForWrites()
{
    if (!m_thread)
        return;
    // Shared with the job, which may release it after this wait has run out and returned.
    const auto written = std::make_shared<QSemaphore>();
    post([written](AttemptStore&) { written->release(); });
    written->tryAcquire(1, FinalWaitMs);
}

void AttemptLog::requestAttempts()
{
    post([this](AttemptStore& store) {
        QList<Attempt> attempts = store.attempts();
        afterJob(store);
        QMetaObject::invokeMethod(
            this, [this, attempts = std::move(attempts)] { Q_EMIT attemptsLoaded(attempts); },
            Qt::QueuedConnection);
    });
    // Has to come after the post above, for its place in the queue.
    returnMemoryOnceAnswered();
}

void AttemptLog::requestAttemptsInPieces()
{
    post([this](AttemptStore& store) {
        bool first = true;
        QList<Attempt> gathered;
        // Sends the first batch as attemptsLoaded, which starts the list, and later ones as
        // olderAttemptsLoaded, which add to it. It clears `first` itself, so the callback below
        // begins to gather from the second piece on.
        const auto handOver = [this, &store, &first](QList<Attempt> attempts) {
            if (!std::exchange(first, false)) {
                QMetaObject::invokeMethod(
                    this,
                    [this, attempts = std::move(attempts)] {
                        Q_EMIT olderAttemptsLoaded(attempts);
                    },
                    Qt::QueuedConnection);
                return;
            }
            // The status goes ahead of the first batch, so that an empty answer from an unreadable
            // log can be told from an empty log.
            afterJob(store);
            QMetaObject::invokeMethod(
                this, [this, attempts = std::move(attempts)] { Q_EMIT attemptsLoaded(attempts); },
                Qt::QueuedConnection);
        };
        store.forEachAttempt({}, FirstPiece, [&](const QList<Attempt>& piece) {
            if (first) {
                handOver(piece);
                return true;
            }
            gathered << piece;
            // With full pieces, a log of 20,500 attempts arrives as 200, then 20,000, then the
            // remaining 300 after the loop.
            if (gathered.size() >= LaterPiece)
                handOver(std::exchange(gathered, {}));
            return true;
        });
        // A log without attempts, or one that cannot be read, still answers.
        if (first || !gathered.isEmpty())
            handOver(std::move(gathered));
        // Reports a status that changed while the older pieces were read.
        afterJob(store);
    });
    returnMemoryOnceAnswered();
}

// Goes through the log's thread only to keep the order: posted after the job that answers, it
// queues the call behind that job's signals, when the window has taken the data.
void AttemptLog::returnMemoryOnceAnswered()
{
    post([this](AttemptStore&) {
        QMetaObject::invokeMethod(this, &returnFreedMemory, Qt::QueuedConnection);
    });
}

void AttemptLog::setNote(qint64 id, const QString& note)
{
    post([this, id, note](AttemptStore& store) {
        afterChange(store, store.setNote(id, note),
                    [this, id, note] { Q_EMIT noteStored(id, note); });
    });
}

void AttemptLog::setProblem(qint64 attemptId, const std::optional<Problem>& problem)
{
    post([this, attemptId, problem](AttemptStore& store) {
        const bool written = store.setProblem(attemptId, problem);
        // The running attempt's later changes bring a problem of their own, so the edit is noted
        // here for attemptChanged to take into account.
        if (written && m_currentId == attemptId)
            m_runningProblem.edited(problem);
        afterChange(store, written,
                    [this, attemptId, problem] { Q_EMIT problemStored(attemptId, problem); });
    });
}

void AttemptLog::remove(const QList<qint64>& ids)
{
    post([this, ids](AttemptStore& store) {
        afterChange(store, store.remove(ids), [this, ids] { Q_EMIT attemptsRemoved(ids); });
    });
}

void AttemptLog::restore(const QList<Attempt>& attempts)
{
    post([this, attempts](AttemptStore& store) {
        afterChange(store, store.restore(attempts),
                    [this, attempts] { Q_EMIT attemptsRestored(attempts); });
    });
}

void AttemptLog::clear()
{
    post([this](AttemptStore& store) {
        afterChange(store, store.clear(), [this] { Q_EMIT cleared(); });
    });
}

void AttemptLog::requestRounds()
{
    post([this](AttemptStore& store) {
        QList<Round> rounds = store.rounds();
        afterJob(store);
        QMetaObject::invokeMethod(
            this, [this, rounds = std::move(rounds)] { Q_EMIT roundsLoaded(rounds); },
            Qt::QueuedConnection);
    });
    returnMemoryOnceAnswered();
}

void AttemptLog::removeRounds(const QList<qint64>& ids)
{
    post([this, ids](AttemptStore& store) {
        afterChange(store, store.removeRounds(ids), [this, ids] { Q_EMIT roundsRemoved(ids); });
    });
}

void AttemptLog::requestSets()
{
    post([this](AttemptStore& store) {
        QList<ProblemSet> sets = store.sets();
        afterJob(store);
        QMetaObject::invokeMethod(
            this, [this, sets = std::move(sets)] { Q_EMIT setsLoaded(sets); },
            Qt::QueuedConnection);
    });
}

void AttemptLog::addSet(const ProblemSet& set)
{
    post([this, set](AttemptStore& store) {
        // The store gives the id, so the set is reported back with it; receivers need it to update
        // or remove the set.
        const std::optional<qint64> id = store.insertSet(set);
        ProblemSet stored = set;
        stored.id = id.value_or(0);
        afterChange(store, id.has_value(), [this, stored] { Q_EMIT setAdded(stored); });
    });
}

void AttemptLog::updateSet(const ProblemSet& set)
{
    post([this, set](AttemptStore& store) {
        afterChange(store, store.updateSet(set), [this, set] { Q_EMIT setUpdated(set); });
    });
}

void AttemptLog::removeSet(qint64 id)
{
    post([this, id](AttemptStore& store) {
        afterChange(store, store.removeSet(id), [this, id] { Q_EMIT setRemoved(id); });
    });
}

void AttemptLog::requestAttemptsOfSet(qint64 setId)
{
    post([this, setId](AttemptStore& store) {
        QList<Attempt> attempts = store.attemptsOfSet(setId);
        afterJob(store);
        QMetaObject::invokeMethod(
            this,
            [this, setId, attempts = std::move(attempts)] {
                Q_EMIT attemptsOfSetLoaded(setId, attempts);
            },
            Qt::QueuedConnection);
    });
    returnMemoryOnceAnswered();
}

void AttemptLog::importCsv(const QString& fileName)
{
    // Cleared here and not in the job, so that a cancel made while the job still waits in the
    // queue is not lost.
    m_cancelTransfer = false;
    post([this, fileName](AttemptStore& store) {
        const ImportOutcome outcome
            = importAttemptFile(store, fileName, m_cancelTransfer, transferReport());
        afterJob(store);
        QMetaObject::invokeMethod(
            this, [this, outcome] { Q_EMIT importFinished(outcome); }, Qt::QueuedConnection);
        // The added attempts are not reported one by one; the log is loaded anew. This posts from
        // the log's own thread, so the new job runs after this one and its answer follows
        // importFinished.
        if (outcome.added > 0)
            requestAttempts();
    });
}

void AttemptLog::exportCsv(const QString& fileName, const AttemptFilter& filter, CsvForm form)
{
    m_cancelTransfer = false;
    post([this, fileName, filter, form](AttemptStore& store) {
        const ExportOutcome outcome
            = exportAttemptFile(store, fileName, filter, form, m_cancelTransfer, transferReport());
        afterJob(store);
        QMetaObject::invokeMethod(
            this, [this, outcome] { Q_EMIT exportFinished(outcome); }, Qt::QueuedConnection);
    });
}

void AttemptLog::cancelTransfer()
{
    // Set directly and not posted: a job would wait behind the very transfer it is to stop.
    m_cancelTransfer = true;
}

// Each piece's progress, handed to the window's thread.
TransferProgress AttemptLog::transferReport()
{
    return [this](qint64 done, qint64 total) {
        QMetaObject::invokeMethod(
            this, [this, done, total] { Q_EMIT transferProgress(done, total); },
            Qt::QueuedConnection);
    };
}

// Turning the watch off before any job was posted does nothing, rather than start a thread for it.
void AttemptLog::setWatching(bool watching)
{
    if (!m_thread && !watching)
        return;
    post([this, watching](AttemptStore&) { watch(watching); });
}

// Runs on the log's thread only. Asking twice for the same state changes nothing.
void AttemptLog::watch(bool watching)
{
    if (!watching) {
        delete m_watch;
        m_watch = nullptr;
        return;
    }
    if (m_watch)
        return;
    // Made on the log's thread with the worker as parent, so its timeouts fire there, between
    // jobs, and may use the store.
    m_watch = new QTimer(m_worker);
    m_watch->setInterval(WatchIntervalMs);
    connect(m_watch, &QTimer::timeout, m_worker, [this] { lookForOthersChanges(); });
    m_watch->start();
}

void AttemptLog::lookForOthersChanges()
{
    if (m_store && m_store->changedElsewhere())
        QMetaObject::invokeMethod(this, &AttemptLog::changed, Qt::QueuedConnection);
}

void AttemptLog::attemptBegun(const Attempt& attempt)
{
    post([this, attempt](AttemptStore& store) {
        // Stays empty when the insert fails, and then attemptChanged leaves the log alone until
        // another attempt begins.
        m_currentId = store.insert(attempt);
        m_runningProblem.begun(attempt.problem);
        Attempt stored = attempt;
        stored.id = m_currentId.value_or(0);
        afterChange(store, m_currentId.has_value(),
                    [this, stored] { Q_EMIT attemptAdded(stored); });
    });
}

void AttemptLog::attemptChanged(const Attempt& attempt)
{
    post([this, attempt](AttemptStore& store) {
        // Its beginning was not written: there is nothing to change.
        if (!m_currentId)
            return;
        // The caller's attempt does not carry the id the store gave, so it is filled in for both
        // the update and the signal.
        Attempt stored = attempt;
        stored.id = *m_currentId;
        stored.problem = m_runningProblem.changed(attempt.problem);
        afterChange(store, store.update(stored), [this, stored] { Q_EMIT attemptUpdated(stored); });
    });
}

void AttemptLog::roundBegun(const Round& round)
{
    post([this, round](AttemptStore& store) {
        Round stored = round;
        // The attempt is the one current when this job runs, so attemptBegun has to be called
        // before its roundBegun; without a stored attempt the round gets 0.
        stored.attemptId = m_currentId.value_or(0);
        m_currentRoundId = store.insertRound(stored);
        // Kept apart from m_currentId, so that a later change of this round still names its own
        // attempt if another has begun since.
        m_currentRoundAttemptId = stored.attemptId;
        stored.id = m_currentRoundId.value_or(0);
        afterChange(store, m_currentRoundId.has_value(),
                    [this, stored] { Q_EMIT roundAdded(stored); });
    });
}

void AttemptLog::roundChanged(const Round& round)
{
    post([this, round](AttemptStore& store) {
        // Its beginning was not written: there is nothing to change.
        if (!m_currentRoundId)
            return;
        Round stored = round;
        stored.id = *m_currentRoundId;
        stored.attemptId = m_currentRoundAttemptId;
        afterChange(store, store.updateRound(stored),
                    [this, stored] { Q_EMIT roundUpdated(stored); });
    });
}

// Starts the thread on first use, then queues the job behind those already posted.
void AttemptLog::post(Job job)
{
    if (!m_thread)
        startThread();
    QMetaObject::invokeMethod(
        m_worker,
        [this, job = std::move(job)] {
            // The store is gone once the destructor's job has run; a job after it is skipped.
            if (m_store)
                job(*m_store);
        },
        Qt::QueuedConnection);
}

void AttemptLog::startThread()
{
    m_thread = std::make_unique<QThread>();
    m_thread->setObjectName(QStringLiteral("attempt log"));
    // Has no parent, since an object with one cannot be moved to another thread. What is invoked
    // on it runs in the log's thread.
    m_worker = new QObject;
    m_worker->moveToThread(m_thread.get());
    m_thread->start();
    // The first job of all, so that loading the store's code never holds up the window's thread.
    QMetaObject::invokeMethod(
        m_worker, [this] { makeStore(); }, Qt::QueuedConnection);
}

void AttemptLog::makeStore()
{
    m_store = m_makeStore(m_path);
    if (!m_store)
        m_store = std::make_unique<UnavailableAttemptStore>();
    // The store keeps a pointer into this object, which holds because the destructor waits for the
    // thread to end.
    m_store->setClosingFlag(&m_closing);
}

// Queues a status only when it differs from the last one queued. m_reportedStatus belongs to the
// log's thread and m_status to the window's, so neither thread reads the other's copy.
void AttemptLog::afterJob(AttemptStore& store)
{
    if (store.status() != m_reportedStatus) {
        m_reportedStatus = store.status();
        QMetaObject::invokeMethod(
            this, [this, status = m_reportedStatus] { reportStatus(status); },
            Qt::QueuedConnection);
    }
}

void AttemptLog::reportStatus(const AttemptLogStatus& status)
{
    m_status = status;
    Q_EMIT statusChanged(status);
}

} // namespace tavesko
