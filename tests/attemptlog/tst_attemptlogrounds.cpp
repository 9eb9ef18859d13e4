/*
 * Drives the log as the window does: calls go into AttemptLog on the test's thread, the work is
 * done on the log's own thread, and the answers come back as signals that spies collect.
 * LogFixture hands the log a WatchedStore, which forwards to the real SQLite store and counts
 * calls made on the test's thread, so a test can end by checking that this count is zero. Calls
 * are mostly issued back to back without waiting; a test waits for the last answer it needs and
 * then reads the earlier ones. Where an id is needed for the next call, it has to wait for the
 * signal that brings it.
 */
#include "attemptlog/attemptlog.h"
#include "logfile.h"
#include "sqlitestore/sqliteattemptstore.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>

using namespace tavesko;

namespace {

// Long enough for the log's thread to open the file on a busy machine; it only bounds a failure.
constexpr int AnswerTimeout = 20000;

// The SQLite store, counting every call that reaches it on the thread given: the window's, where
// none may come.
class WatchedStore final : public AttemptStore {
public:
    // The thread and the counter are borrowed, not owned, so both must outlive the store. Only the
    // path is passed on to the SQLite store.
    WatchedStore(const QString& path, QThread* forbidden, std::atomic<int>* callsThere)
        : m_store(path)
        , m_forbidden(forbidden)
        , m_callsThere(callsThere)
    {
    }

    // The comma runs seen() first and drops its void result, then returns the store's own answer.
    // The call is therefore counted even when the store fails, and the same form serves the
    // methods below.
    bool open() override { return seen(), m_store.open(); }
    std::optional<qint64> insert(const Attempt& a) override { return seen(), m_store.insert(a); }
    bool update(const Attempt& a) override { return seen(), m_store.update(a); }
    bool setNote(qint64 id, const QString& note) override
    {
        return seen(), m_store.setNote(id, note);
    }
    bool setProblem(qint64 id, const std::optional<Problem>& problem) override
    {
        return seen(), m_store.setProblem(id, problem);
    }
    bool remove(const QList<qint64>& ids) override { return seen(), m_store.remove(ids); }
    bool restore(const QList<Attempt>& a) override { return seen(), m_store.restore(a); }
    bool clear() override { return seen(), m_store.clear(); }
    QList<Attempt> attempts() override { return seen(), m_store.attempts(); }
    bool forEachAttempt(const AttemptFilter& filter, qsizetype size,
                        const std::function<bool(const QList<Attempt>&)>& piece) override
    {
        // Counted once for the whole walk, however many pieces the store hands to the callback.
        return seen(), m_store.forEachAttempt(filter, size, piece);
    }
    std::optional<qint64> countAttempts(const AttemptFilter& filter) override
    {
        return seen(), m_store.countAttempts(filter);
    }
    std::optional<qint64>
    importAttempts(const std::function<ImportStep(QList<Attempt>&)>& nextPiece) override
    {
        return seen(), m_store.importAttempts(nextPiece);
    }
    std::optional<qint64> insertRound(const Round& r) override
    {
        return seen(), m_store.insertRound(r);
    }
    bool updateRound(const Round& r) override { return seen(), m_store.updateRound(r); }
    QList<Round> rounds() override { return seen(), m_store.rounds(); }
    bool removeRounds(const QList<qint64>& ids) override
    {
        return seen(), m_store.removeRounds(ids);
    }
    std::optional<qint64> insertSet(const ProblemSet& set) override
    {
        return seen(), m_store.insertSet(set);
    }
    bool updateSet(const ProblemSet& set) override { return seen(), m_store.updateSet(set); }
    QList<ProblemSet> sets() override { return seen(), m_store.sets(); }
    bool removeSet(qint64 id) override { return seen(), m_store.removeSet(id); }
    QList<Attempt> attemptsOfSet(qint64 setId) override
    {
        return seen(), m_store.attemptsOfSet(setId);
    }
    // Forwarded without seen(), so reading the status on the window's thread leaves the count at
    // zero.
    const AttemptLogStatus& status() const override { return m_store.status(); }
    bool changedElsewhere() override { return seen(), m_store.changedElsewhere(); }
    void setClosingFlag(const std::atomic<bool>* closing) override
    {
        // Not counted either: like status(), this call may come from the window's thread without
        // failing a test.
        m_store.setClosingFlag(closing);
    }

private:
    // Can be const although it counts, because the counter lies outside the object and only the
    // pointer to it is a member.
    void seen() const
    {
        if (QThread::currentThread() == m_forbidden)
            ++*m_callsThere;
    }

    SqliteAttemptStore m_store;
    QThread* m_forbidden;
    std::atomic<int>* m_callsThere;
};

// The log as the window's thread holds it: the thread the test runs on.
struct LogFixture {
    // The order of these members matters. Each is initialised from those above it, and they are
    // destroyed in reverse, so the log goes first, while the counter its store points to and the
    // folder holding its file still exist.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    // Taken when the fixture is built, so a fixture must be built on the thread that then runs the
    // test; otherwise the wrong thread would be watched.
    QThread* windowThread = QThread::currentThread();
    std::atomic<int> windowThreadCalls{0};
    // The log is given a way to make its store, not a finished store. The lambda captures this and
    // reads the members above when it is called, so the fixture has to stay where it was built.
    AttemptLog log{path, [this](const QString& logPath) {
                       return std::make_unique<WatchedStore>(logPath, windowThread,
                                                             &windowThreadCalls);
                   }};
};

// Each call gives an equal value with a fixed UTC start, so tests can call it again just to get
// the same beginning for a round.
Attempt roundAttempt()
{
    Attempt attempt;
    attempt.began = QDateTime(QDate(2026, 12, 19), QTime(10, 0), Qt::UTC);
    attempt.lengthSeconds = 1200;
    return attempt;
}

// Neither the round's id nor its attempt's is set here; tests take both from what the log sends
// back.
Round plannedRound(const QDateTime& began)
{
    Round round;
    round.presetKey = QStringLiteral("national-2");
    round.name = QStringLiteral("National final, round 2: two mates in 3");
    round.began = began;
    round.lengthSeconds = 2400;
    for (const QString& label : {QStringLiteral("A"), QStringLiteral("B")})
        round.problems << RoundProblem{
            .problem = {.label = label, .genre = Genre::MateIn3, .outcome = Outcome::NotMarked},
            .splitSeconds = std::nullopt,
            .points = std::nullopt};
    return round;
}

// Asks for the rounds and waits for the answer. A timeout also gives an empty list, so an empty
// result alone does not show that the log answered.
QList<Round> roundsOf(AttemptLog& log)
{
    // The spy has to exist before the request, or an early answer would go unrecorded.
    QSignalSpy answer(&log, &AttemptLog::roundsLoaded);
    log.requestRounds();
    if (!answer.wait(AnswerTimeout))
        return {};
    return answer.at(0).at(0).value<QList<Round>>();
}

} // namespace

// Each test builds its own log in its own temporary folder, so no test depends on what another
// wrote or on the order they run in.
class TestAttemptLogRounds : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundFollowsItsAttempt();
    void roundLastsBeyondTheNextStart();
    void roundWhoseBeginningWasNotWrittenChangesNothing();
    void problemsAndRoundsEditedFromTheLogWindow();
    void problemEditedWhileItsAttemptRunsStands();
    void setsAndTheirAttemptsThroughTheLogsThread();
};

// The round the recorder begins gets its id and its attempt's on the log's thread; each change
// comes back with both, and the file holds what the last one said.
void TestAttemptLogRounds::roundFollowsItsAttempt()
{
    LogFixture f;
    QSignalSpy attemptAdded(&f.log, &AttemptLog::attemptAdded);
    QSignalSpy roundAdded(&f.log, &AttemptLog::roundAdded);
    QSignalSpy roundUpdated(&f.log, &AttemptLog::roundUpdated);

    // The attempt has to begin before the round, since the round is tied to the attempt running
    // when it begins.
    f.log.attemptBegun(roundAttempt());
    Round round = plannedRound(roundAttempt().began);
    f.log.roundBegun(round);
    round.problems[0].splitSeconds = 600.5;
    // This copy still has no id: nothing has been waited for, so the log itself must know which
    // stored round the change belongs to.
    f.log.roundChanged(round);
    round.usedSeconds = 1500.25;
    round.finished = true;
    round.problems[0].points = 5;
    round.problems[0].problem.outcome = Outcome::Solved;
    round.problems[1].points = 1.5;
    f.log.roundChanged(round);

    // Two changes must give two updates, not one merged. Once the second has arrived, the attempt
    // and round added before it can be read from their spies without a wait of their own.
    QTRY_COMPARE_WITH_TIMEOUT(roundUpdated.size(), 2, AnswerTimeout);
    const qint64 attemptId = attemptAdded.at(0).at(0).value<Attempt>().id;
    QVERIFY(attemptId > 0);
    const Round added = roundAdded.at(0).at(0).value<Round>();
    QVERIFY(added.id > 0);
    QCOMPARE(added.attemptId, attemptId);
    // The local copy gets the two ids only now, so that the comparisons below cover the whole
    // round, the 600.5 second split from the first change included.
    round.id = added.id;
    round.attemptId = attemptId;
    QCOMPARE(roundUpdated.at(1).at(0).value<Round>(), round);
    QCOMPARE(roundsOf(f.log), QList<Round>{round});
    QCOMPARE(f.windowThreadCalls.load(), 0);
}

// A new Start closes the round after its own attempt has begun: the round keeps the attempt it
// ran as.
void TestAttemptLogRounds::roundLastsBeyondTheNextStart()
{
    LogFixture f;
    QSignalSpy attemptAdded(&f.log, &AttemptLog::attemptAdded);
    QSignalSpy roundUpdated(&f.log, &AttemptLog::roundUpdated);
    f.log.attemptBegun(roundAttempt());
    Round round = plannedRound(roundAttempt().began);
    f.log.roundBegun(round);
    Attempt next = roundAttempt();
    // 900 seconds after 10:00 is 10:15, while the first attempt's 1200 seconds would run until
    // 10:20, so the new start cuts into it.
    next.began = next.began.addSecs(900);
    f.log.attemptBegun(next);
    round.finished = true;
    // By now the latest attempt is the second one. A log that looked up the running attempt at
    // each change, not just at the round's beginning, would store the wrong id here.
    f.log.roundChanged(round);

    QTRY_COMPARE_WITH_TIMEOUT(roundUpdated.size(), 1, AnswerTimeout);
    QCOMPARE(attemptAdded.size(), 2);
    const qint64 first = attemptAdded.at(0).at(0).value<Attempt>().id;
    QCOMPARE(roundUpdated.at(0).at(0).value<Round>().attemptId, first);
    QCOMPARE(roundsOf(f.log).front().attemptId, first);
}

// A log that cannot be written: neither the round nor any change of it is said to be written.
void TestAttemptLogRounds::roundWhoseBeginningWasNotWrittenChangesNothing()
{
    QTemporaryDir dir;
    // A plain file takes the name that the log's path needs as a folder, so attempts.sqlite can't
    // be created beneath it.
    writeFile(dir.filePath(QStringLiteral("tavesko")), "not a folder");
    AttemptLog log(dir.filePath(QStringLiteral("tavesko/attempts.sqlite")),
                   &makeSqliteAttemptStore);
    QSignalSpy roundAdded(&log, &AttemptLog::roundAdded);
    QSignalSpy roundUpdated(&log, &AttemptLog::roundUpdated);
    Round round = plannedRound(roundAttempt().began);
    log.attemptBegun(roundAttempt());
    log.roundBegun(round);
    round.finished = true;
    log.roundChanged(round);

    // The request is made after the other calls, so its answer also shows that they have been
    // dealt with. Without this wait the two zero counts below would hold simply because nothing
    // had happened yet.
    QCOMPARE(roundsOf(log), QList<Round>());
    QVERIFY(!log.status().writable);
    QCOMPARE(roundAdded.size(), 0);
    QCOMPARE(roundUpdated.size(), 0);
}

// Makes one attempt and two rounds, then edits the attempt's problem and removes one round by id.
// Each edit is checked both in the signal that reports it and in what is stored afterwards.
void TestAttemptLogRounds::problemsAndRoundsEditedFromTheLogWindow()
{
    LogFixture f;
    QSignalSpy attemptAdded(&f.log, &AttemptLog::attemptAdded);
    QSignalSpy roundAdded(&f.log, &AttemptLog::roundAdded);
    f.log.attemptBegun(roundAttempt());
    f.log.roundBegun(plannedRound(roundAttempt().began));
    // A day later than the first round, so the expected order is certain: this one must come back
    // as rounds[0].
    f.log.roundBegun(plannedRound(roundAttempt().began.addDays(1)));
    QTRY_COMPARE_WITH_TIMEOUT(roundAdded.size(), 2, AnswerTimeout);
    const qint64 attemptId = attemptAdded.at(0).at(0).value<Attempt>().id;

    QSignalSpy problemStored(&f.log, &AttemptLog::problemStored);
    const Problem problem{.label = QStringLiteral("Problemist 2024, 18"),
                          .genre = Genre::Selfmate,
                          .outcome = Outcome::NotSolved};
    f.log.setProblem(attemptId, problem);
    QVERIFY(problemStored.wait(AnswerTimeout));
    QCOMPARE(problemStored.at(0).at(0).toLongLong(), attemptId);
    QCOMPARE(problemStored.at(0).at(1).value<std::optional<Problem>>(), problem);
    // Reads the table directly with SQL, past the log and its store, to pin the stored form: genre
    // and outcome are kept as words, such as selfmate and not solved.
    LogFile file(f.path);
    QCOMPARE(file.value(QStringLiteral("SELECT problem_label || ', ' || genre || ', ' || outcome"
                                       " FROM attempts")),
             "Problemist 2024, 18, selfmate, not solved");

    // Newest first.
    const QList<Round> rounds = roundsOf(f.log);
    // Must come before the indexing below: a failed comparison ends the test here instead of
    // reading past the end of the list.
    QCOMPARE(rounds.size(), 2);
    QVERIFY(rounds[0].began > rounds[1].began);

    QSignalSpy removed(&f.log, &AttemptLog::roundsRemoved);
    f.log.removeRounds({rounds[0].id});
    QVERIFY(removed.wait(AnswerTimeout));
    QCOMPARE(removed.at(0).at(0).value<QList<qint64>>(), QList<qint64>{rounds[0].id});
    QCOMPARE(roundsOf(f.log), QList<Round>{rounds[1]});
    QCOMPARE(f.windowThreadCalls.load(), 0);
}

// The user retypes the running attempt's problem in the log window; the recorder's next writes
// (its time every ten seconds, then the outcome's key) carry its own older copy. The edit stands,
// with the outcome marked after it; the next attempt starts from the recorder's problem again.
void TestAttemptLogRounds::problemEditedWhileItsAttemptRunsStands()
{
    LogFixture f;
    QSignalSpy added(&f.log, &AttemptLog::attemptAdded);
    QSignalSpy updated(&f.log, &AttemptLog::attemptUpdated);
    const Problem recorded{.label = QStringLiteral("Problemist 2024, 17"),
                           .genre = Genre::MateIn2,
                           .outcome = Outcome::NotMarked};
    Attempt running = roundAttempt();
    running.problem = recorded;
    f.log.attemptBegun(running);
    // The edit below names the attempt by its id, which is known only once this signal has come.
    QVERIFY(added.wait(AnswerTimeout));
    const qint64 id = added.at(0).at(0).value<Attempt>().id;

    const Problem retyped{.label = QStringLiteral("Problemist 2024, 71"),
                          .genre = Genre::MateIn3,
                          .outcome = Outcome::NotMarked};
    f.log.setProblem(id, retyped);
    running.usedSeconds = 10;
    // The copy sent here still says 17 and MateIn2, though the stored problem is now 71 and
    // MateIn3. Only the used time may change.
    f.log.attemptChanged(running);
    running.problem->outcome = Outcome::Solved;
    f.log.attemptChanged(running);
    QTRY_COMPARE_WITH_TIMEOUT(updated.size(), 2, AnswerTimeout);

    // The expected mix: label 71 and MateIn3 from the edit, Solved from the recorder's later mark.
    Problem marked = retyped;
    marked.outcome = Outcome::Solved;
    QCOMPARE(updated.at(0).at(0).value<Attempt>().problem, std::optional(retyped));
    QCOMPARE(updated.at(1).at(0).value<Attempt>().problem, std::optional(marked));
    // A second store on the same path, while the log still has it open, shows that the merged
    // problem reached the file and not just the signal.
    SqliteAttemptStore file(f.path);
    QCOMPARE(file.attempts().front().problem, std::optional(marked));

    Attempt next = roundAttempt();
    next.problem = recorded;
    f.log.attemptBegun(next);
    next.usedSeconds = 10;
    f.log.attemptChanged(next);
    // The spy has counted since the test began, so the new attempt's first update is the third, at
    // index 2. It must say 17 again: an edit holds for its own attempt only.
    QTRY_COMPARE_WITH_TIMEOUT(updated.size(), 3, AnswerTimeout);
    QCOMPARE(updated.at(2).at(0).value<Attempt>().problem, std::optional(recorded));
}

// A set made, an attempt recorded in it, the set renamed and removed: each said once written, with
// the set's id filled in on the log's thread, and nothing done on the window's.
void TestAttemptLogRounds::setsAndTheirAttemptsThroughTheLogsThread()
{
    LogFixture f;
    QSignalSpy setAdded(&f.log, &AttemptLog::setAdded);
    ProblemSet set;
    set.name = QStringLiteral("Set A");
    set.created = roundAttempt().began;
    set.problems = {{.label = QStringLiteral("1"), .genre = Genre::MateIn2},
                    {.label = QStringLiteral("2"), .genre = Genre::Study}};
    f.log.addSet(set);
    QVERIFY(setAdded.wait(AnswerTimeout));
    set.id = setAdded.at(0).at(0).value<ProblemSet>().id;
    QVERIFY(set.id > 0);

    Attempt attempt = roundAttempt();
    attempt.problem = Problem{.label = QStringLiteral("2"), .genre = Genre::Study};
    // Positions count from zero: 1 is the second of the set's problems, labelled 2, which is the
    // one this attempt records.
    attempt.setPlace = SetPlace{.setId = set.id, .cycle = 2, .position = 1};
    QSignalSpy attemptUpdated(&f.log, &AttemptLog::attemptUpdated);
    f.log.attemptBegun(attempt);
    attempt.usedSeconds = 80;
    attempt.result = AttemptResult::InTime;
    f.log.attemptChanged(attempt);
    QVERIFY(attemptUpdated.wait(AnswerTimeout));
    // The rest of the attempt is the test's own copy, so the comparison below also checks that the
    // set, cycle and position survive storing.
    attempt.id = attemptUpdated.at(0).at(0).value<Attempt>().id;

    QSignalSpy attemptsOfSet(&f.log, &AttemptLog::attemptsOfSetLoaded);
    f.log.requestAttemptsOfSet(set.id);
    QVERIFY(attemptsOfSet.wait(AnswerTimeout));
    QCOMPARE(attemptsOfSet.at(0).at(0).toLongLong(), set.id);
    QCOMPARE(attemptsOfSet.at(0).at(1).value<QList<Attempt>>(), QList<Attempt>{attempt});

    QSignalSpy setUpdated(&f.log, &AttemptLog::setUpdated);
    set.name = QStringLiteral("Set B");
    set.scheduleDays = {7};
    f.log.updateSet(set);
    QVERIFY(setUpdated.wait(AnswerTimeout));
    QSignalSpy setsLoaded(&f.log, &AttemptLog::setsLoaded);
    f.log.requestSets();
    QVERIFY(setsLoaded.wait(AnswerTimeout));
    // Comparing whole sets shows that the new name and schedule were stored and that the problems
    // and creation time were kept.
    QCOMPARE(setsLoaded.at(0).at(0).value<QList<ProblemSet>>(), QList<ProblemSet>{set});

    QSignalSpy setRemoved(&f.log, &AttemptLog::setRemoved);
    f.log.removeSet(set.id);
    QVERIFY(setRemoved.wait(AnswerTimeout));
    QCOMPARE(setRemoved.at(0).at(0).toLongLong(), set.id);
    LogFile file(f.path);
    // Removing a set keeps its attempts: the one recorded in it is still there, with its link to
    // the set emptied.
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM attempts WHERE set_id IS NULL")), 1);
    QCOMPARE(f.windowThreadCalls.load(), 0);
}

// No windows are needed, but the spies' waits need an event loop, which the core application made
// here provides.
QTEST_GUILESS_MAIN(TestAttemptLogRounds)
#include "tst_attemptlogrounds.moc"
