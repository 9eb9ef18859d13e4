#pragma once

#include "attemptresult.h"
#include "contest/problem.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <optional>

namespace tavesko {

// Where an attempt stands in a set of problems: the set, the pass through it (from 1) and the
// problem's place in the set (from 0).
struct SetPlace {
    qint64 setId = 0;
    int cycle = 1;
    int position = 0;

    friend bool operator==(const SetPlace&, const SetPlace&) = default;
};

// One countdown the user ran, from its Start to the next Start or the end of the program.
struct Attempt {
    // The log's own number for it; 0 until the log has stored it.
    qint64 id = 0;
    QDateTime began;
    // The length the countdown started from.
    double lengthSeconds = 0.0;
    // Running time only: the pauses between a Stop and a Resume do not count.
    double usedSeconds = 0.0;
    AttemptResult result = AttemptResult::Open;
    // How far the time used went past the length; 0 unless over time.
    double overtimeSeconds = 0.0;
    QString note;
    // The problem it timed; none for a plain countdown.
    std::optional<Problem> problem;
    // The contest round it ran as; 0 for none.
    qint64 roundId = 0;
    // None unless it was done as part of a set.
    std::optional<SetPlace> setPlace;

    friend bool operator==(const Attempt&, const Attempt&) = default;
};

} // namespace tavesko

Q_DECLARE_METATYPE(tavesko::Attempt)
