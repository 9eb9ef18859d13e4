#pragma once

#include "setproblem.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

namespace tavesko {

// A named set of problems, solved again and again: each pass through it is a cycle.
struct ProblemSet {
    // The log's own number for it; 0 until the log has stored it.
    qint64 id = 0;
    QString name;
    QDateTime created;
    // A problem's place in the set is its index here (0-based; shown 1-based). Fixed once made.
    QList<SetProblem> problems;
    // The days each cycle is given, the first cycle's first; the last repeats for every later one.
    QList<int> scheduleDays{28, 14, 7, 4, 2, 1};

    friend bool operator==(const ProblemSet&, const ProblemSet&) = default;
};

} // namespace tavesko

Q_DECLARE_METATYPE(tavesko::ProblemSet)
