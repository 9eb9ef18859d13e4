#pragma once

#include "attemptlog/attempt.h"
#include "training/problemset.h"

#include <QList>
#include <QObject>

namespace tavesko {

class AttemptLog;

// Reads a set and its attempts from the log's thread, as a run that remembers the set it worked
// through needs them, and hands them on once.
class SetLoader final : public QObject {
    Q_OBJECT

public:
    explicit SetLoader(AttemptLog& log, QObject* parent = nullptr);

    void load(qint64 setId);

Q_SIGNALS:
    void loaded(const tavesko::ProblemSet& set, const QList<tavesko::Attempt>& attempts);
    // No set of that id is in the log any more.
    void missing(qint64 setId);

private:
    void setsLoaded(const QList<ProblemSet>& sets);
    void attemptsLoaded(qint64 setId, const QList<Attempt>& attempts);

    AttemptLog& m_log;
    qint64 m_wanted = 0;
    std::optional<ProblemSet> m_set;
};

} // namespace tavesko
