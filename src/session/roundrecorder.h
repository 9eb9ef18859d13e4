#pragma once

#include "contest/round.h"

#include <QDateTime>
#include <functional>
#include <optional>

namespace tavesko {

class RoundSink;

// Follows one solving round at a time: planned, begun with the countdown its Start starts, each
// problem's split as it is done, and its close. The times given are the attempt's time used on
// the countdown's steady clock, so that a split leaves out the pauses between Stop and Resume as
// the attempt's time does; the wall clock only stamps when the round began.
class RoundRecorder {
public:
    using WallClock = std::function<QDateTime()>;

    // Null sink: nothing is recorded.
    explicit RoundRecorder(RoundSink* sink, WallClock wallClock = &QDateTime::currentDateTime);

    // The round the next countdown's Start begins.
    void plan(Round round);
    // A countdown of this length has started: the planned round, if any, begins with it.
    void begin(double lengthSeconds);
    // The next problem not yet done is done at this time used. True when it was the round's
    // last: the round is finished early and waits for its score.
    bool problemDone(double usedSeconds);
    // The round's time ran out at the alarm: all of its length is used, and it waits for its
    // score.
    void timeRanOut();
    // The score sheet's points and outcomes as they are being typed, kept for the round's close.
    void scoresTyped(const Round& scores);
    // The score sheet's points and outcomes: the round is finished.
    void scored(const Round& scores);
    // The round is cut short at this time used (the program ends, another countdown starts), or
    // its score sheet was never answered: it is finished with what it has.
    void end(double usedSeconds);

    const std::optional<Round>& current() const { return m_round; }
    // Whether the next countdown's Start begins a round.
    bool isPlanned() const { return m_plan.has_value(); }
    // Whether problems can be done: the round has begun and waits for no score.
    bool isRunning() const { return m_round && !m_awaitsScore; }
    bool awaitsScore() const { return m_round && m_awaitsScore; }

private:
    void finish();
    void send();

    RoundSink* m_sink;
    WallClock m_wallClock;
    std::optional<Round> m_plan;
    std::optional<Round> m_round;
    bool m_awaitsScore = false;
};

} // namespace tavesko
