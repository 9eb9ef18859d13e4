#pragma once

#include "problem.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <optional>

namespace tavesko {

// One problem of a round as the round went.
struct RoundProblem {
    Problem problem;
    // The round's time used when the solver said the problem was done; none if never said.
    std::optional<double> splitSeconds;
    // From 0 to 5, to two decimals; none until scored.
    std::optional<double> points;

    friend bool operator==(const RoundProblem&, const RoundProblem&) = default;
};

// A round of a contest, timed as one countdown whose time the solver shares among its problems.
struct Round {
    // The log's own number for it; 0 until the log has stored it.
    qint64 id = 0;
    // The attempt the round ran as; 0 until known.
    qint64 attemptId = 0;
    // Empty for a round of one's own.
    QString presetKey;
    // The preset's name at the time, or the user's own.
    QString name;
    QDateTime began;
    double lengthSeconds = 0.0;
    // The countdown's running time, as the attempt's.
    double usedSeconds = 0.0;
    // The score sheet was filled in, or the round was cut short.
    bool finished = false;
    QList<RoundProblem> problems;

    // The problems' points added up; a problem not scored counts none.
    double points() const;

    friend bool operator==(const Round&, const Round&) = default;
};

// As contests rank them: more points first; on equal points, less time used first; then the
// older first. Points are compared to the hundredth they are given in, so that sums of the same
// scores in another order rank equal.
QList<Round> ranked(QList<Round> rounds);

// The personal best of each preset: the first of ranked() among its finished rounds. Rounds of
// one's own have no preset to compare within and are left out.
QMap<QString, Round> bestPerPreset(const QList<Round>& rounds);

} // namespace tavesko

Q_DECLARE_METATYPE(tavesko::Round)
