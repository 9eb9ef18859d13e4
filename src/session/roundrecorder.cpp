/*
 * Takes one round from its plan to its close and reports the steps to the sink. begin() makes the
 * plan the current round, problemDone() or timeRanOut() sets it waiting for its score, and
 * scored() or end() closes it through finish(). m_round and m_awaitsScore together hold the state.
 */
#include "roundrecorder.h"

#include "attemptlog/roundsink.h"

#include <algorithm>
#include <utility>

namespace tavesko {

RoundRecorder::RoundRecorder(RoundSink* sink, WallClock wallClock)
    : m_sink(sink)
    , m_wallClock(std::move(wallClock))
{
}

void RoundRecorder::plan(Round round)
{
    m_plan = std::move(round);
}

void RoundRecorder::begin(double lengthSeconds)
{
    if (!m_plan)
        return;
    // Emptying the plan keeps a later countdown from beginning the same round again. A round still
    // current is replaced without a last report, so end() has to come first.
    m_round = std::exchange(m_plan, std::nullopt);
    m_round->began = m_wallClock();
    m_round->lengthSeconds = lengthSeconds;
    m_round->usedSeconds = 0.0;
    m_round->finished = false;
    // A split left over from the plan would make problemDone() skip that problem.
    for (RoundProblem& problem : m_round->problems) {
        problem.splitSeconds.reset();
        problem.points.reset();
    }
    m_awaitsScore = false;
    if (m_sink)
        m_sink->roundBegun(*m_round);
}

bool RoundRecorder::problemDone(double usedSeconds)
{
    if (!isRunning())
        return false;
    auto next = std::ranges::find_if(
        m_round->problems, [](const RoundProblem& problem) { return !problem.splitSeconds; });
    if (next == m_round->problems.end())
        return false;
    next->splitSeconds = usedSeconds;
    m_round->usedSeconds = usedSeconds;
    const bool last = std::next(next) == m_round->problems.end();
    m_awaitsScore = last;
    send();
    return last;
}

void RoundRecorder::timeRanOut()
{
    if (!isRunning())
        return;
    // A late tick may find the attempt's time a little past the length; the round had no more.
    m_round->usedSeconds = m_round->lengthSeconds;
    m_awaitsScore = true;
    send();
}

void RoundRecorder::scoresTyped(const Round& scores)
{
    if (!awaitsScore())
        return;
    // The smaller count keeps the index inside both lists.
    const qsizetype count = std::min(m_round->problems.size(), scores.problems.size());
    for (qsizetype i = 0; i < count; ++i) {
        RoundProblem& problem = m_round->problems[i];
        problem.points = scores.problems.at(i).points;
        problem.problem.outcome = scores.problems.at(i).problem.outcome;
    }
}

void RoundRecorder::scored(const Round& scores)
{
    if (!awaitsScore())
        return;
    scoresTyped(scores);
    finish();
}

void RoundRecorder::end(double usedSeconds)
{
    if (!m_round)
        return;
    // A round waiting for its score already has its time, from the last split or the full length;
    // the attempt's time may have run on since.
    if (!m_awaitsScore)
        m_round->usedSeconds = usedSeconds;
    finish();
}

void RoundRecorder::finish()
{
    m_round->finished = true;
    // Sent before the reset, because send() dereferences m_round.
    send();
    m_round.reset();
    m_awaitsScore = false;
}

void RoundRecorder::send()
{
    if (m_sink)
        m_sink->roundChanged(*m_round);
}

} // namespace tavesko
