// The attempt log's store on any content of the log file, as a failing disk, a crash or another
// program may leave it: every file is read, or read and left as it is, or moved aside with its
// content kept whole for a new log to begin, and never crashes the store or hangs it.

#include "fuzzsupport.h"

#include "sqlitestore/sqliteattemptstore.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace tavesko;
using tavesko::fuzz::expect;

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeContent(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::NewOnly) && file.write(content) == content.size();
}

Attempt newAttempt()
{
    Attempt attempt;
    attempt.began = QDateTime(QDate(2026, 12, 19), QTime(10, 0), Qt::UTC);
    attempt.lengthSeconds = 300.0;
    attempt.usedSeconds = 12.5;
    return attempt;
}

Round newRound(qint64 attemptId)
{
    Round round;
    round.attemptId = attemptId;
    round.presetKey = QStringLiteral("wcsc-1");
    round.name = QStringLiteral("World championship, round 1: three mates in 2");
    round.began = newAttempt().began;
    round.lengthSeconds = 1200.0;
    round.problems << RoundProblem{.problem = {}, .splitSeconds = 100.5, .points = 2.75};
    return round;
}

ProblemSet newSet()
{
    ProblemSet set;
    set.name = QStringLiteral("Set A");
    set.created = newAttempt().began;
    set.problems << SetProblem{.label = QStringLiteral("1"), .genre = Genre::MateIn2};
    return set;
}

// Every other call the log's thread makes, on what the store read.
void useEveryCall(SqliteAttemptStore& store, const QList<Attempt>& attempts,
                  const QList<Round>& rounds, const QList<ProblemSet>& sets)
{
    store.changedElsewhere();
    for (const Attempt& attempt : attempts) {
        store.update(attempt);
        store.setNote(attempt.id, QStringLiteral("seen"));
        store.setProblem(attempt.id, attempt.problem ? std::nullopt : std::optional(Problem{}));
    }
    if (!attempts.isEmpty()) {
        store.remove({attempts.front().id});
        store.restore({attempts.front()});
    }
    for (Round round : rounds) {
        round.finished = !round.finished;
        round.problems.append(RoundProblem{});
        store.updateRound(round);
    }
    if (!rounds.isEmpty())
        store.removeRounds({rounds.front().id});
    for (ProblemSet set : sets) {
        store.attemptsOfSet(set.id);
        set.scheduleDays = {1};
        store.updateSet(set);
    }
    if (!sets.isEmpty())
        store.removeSet(sets.front().id);
    store.changedElsewhere();
}

void checkLog(const QString& path, const QByteArray& content, const QString& input)
{
    SqliteAttemptStore store(path);
    const bool opened = store.open();
    const QList<Attempt> attempts = store.attempts();
    const QList<Round> rounds = store.rounds();
    const QList<ProblemSet> sets = store.sets();
    const AttemptLogStatus status = store.status();

    expect(opened == status.writable, "a log is written exactly when it opened", input);
    if (!status.movedAsideTo.isEmpty()) {
        expect(!status.readable, "only an unreadable file is moved aside", input);
        expect(contentOf(status.movedAsideTo) == content,
               "the file moved aside keeps its content whole", input);
        expect(opened && attempts.isEmpty(), "a new log begins in its place", input);
    } else {
        expect(QFileInfo::exists(path), "a file not moved aside stays where it was", input);
    }
    if (!status.readable)
        expect(attempts.isEmpty() && rounds.isEmpty() && sets.isEmpty(),
               "nothing is shown of an unreadable file", input);

    useEveryCall(store, attempts, rounds, sets);
    const std::optional<qint64> added = store.insert(newAttempt());
    store.insertRound(newRound(added.value_or(0)));
    store.insertSet(newSet());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt SQL finds its SQLite driver through the application's plugin paths.
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString input = QStringLiteral("%1 bytes").arg(content.size());
    // A folder of its own each time, so that no journal, lock or moved file of an earlier input
    // is seen.
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("attempts.sqlite"));
    expect(writeContent(path, content), "the fuzzer writes the log file", input);
    checkLog(path, content, input);
    return 0;
}
