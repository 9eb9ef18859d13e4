#pragma once

#include "cycleattempts.h"
#include "cyclesample.h"
#include "problemset.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <optional>

namespace tavesko {

// What one pass through a set came to, counted over the attempt that stands for each position
// done (the last of its cycle).
struct CycleFigures {
    int cycle = 1;
    // The set's size, and how many of its positions are done in this cycle.
    int problems = 0;
    int done = 0;
    int solved = 0;
    // The time used of the attempts counted, the pauses left out as in every attempt.
    double totalSeconds = 0.0;
    // Of the times counted, a problem not solved as infinitely long: none when half or more of
    // those done were not solved.
    std::optional<double> medianSeconds;
    QDateTime began;
    // When every position is done: the end of the attempt that finished it (its start and its
    // time used). None while any is left.
    std::optional<QDateTime> finished;
    // The positions left at the pace of those done so far; none once finished or before any.
    std::optional<double> secondsToFinish;
    // The local day the schedule suggests for the next cycle: this one's first day and its days.
    QDate nextCycle;

    // Of those done; none before any is.
    std::optional<double> shareSolved() const;
    // Problems done per hour of time used; none before any time is.
    std::optional<double> problemsPerHour() const;

    friend bool operator==(const CycleFigures&, const CycleFigures&) = default;
};

// The days the schedule gives a cycle (1-based): its own, or the last one's past its end.
int scheduleDaysOf(const QList<int>& scheduleDays, int cycle);

CycleFigures figuresOf(const ProblemSet& set, const QList<CycleSample>& samples,
                       const CycleAttempts& cycle);

// The figures of every cycle the samples reach, the first first.
QList<CycleFigures> cycleFigures(const ProblemSet& set, const QList<CycleSample>& samples);

} // namespace tavesko
