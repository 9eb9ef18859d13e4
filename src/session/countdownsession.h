#pragma once

#include "attemptlog/attemptrecorder.h"
#include "countdown/alarmrepeat.h"
#include "countdown/countdownevents.h"
#include "countdown/endwarning.h"
#include "desktop/countdownprogress.h"
#include "roundrecorder.h"
#include "setwork.h"

#include <QObject>

namespace tavesko {

class AttemptSink;
class Clock;
class ProgramOptions;
enum class ProgramOption;
class RoundSink;
class TaskbarProgress;

// Everything that follows from the countdown's events: the attempt they make, the warning as the
// end nears, the alarm sounded again while its message is open, the progress on the task bar. The
// window shows and sounds what this asks for, and tells it when the repeat timer fires.
class CountdownSession final : public QObject, public CountdownEvents {
    Q_OBJECT

public:
    struct Services {
        const Clock& clock;
        const ProgramOptions& options;
        // Null: nothing is recorded.
        AttemptSink* attemptLog = nullptr;
        // Null: no round is recorded.
        RoundSink* roundLog = nullptr;
        // Null: there is no task bar to show the progress on.
        TaskbarProgress* taskbar = nullptr;
    };

    // After the alarm the time goes on counting with no tick to read the clock: a timer of the
    // window's reads it this often, so that the time written falls behind by little more than
    // AttemptRecorder::CheckpointSeconds.
    static constexpr int CheckpointTimerMilliseconds = 1000;

    // With the option on, after the alarm the overtime shown is read this often, as the figures
    // were while the countdown ran.
    static constexpr int OvertimeTimerMilliseconds = 100;

    explicit CountdownSession(Services services, QObject* parent = nullptr);

    void countdownStarted(double lengthSeconds) override;
    void countdownStopped() override;
    void countdownResumed(double secondsLeft) override;
    void countdownTicked(double secondsLeft) override;
    void countdownExpired(double secondsLeft, ExpiryCause cause) override;
    void expiryAcknowledged() override;

    // The repeat timer the window runs at AlarmRepeat::IntervalMilliseconds has fired.
    void repeatTimerFired();
    // The checkpoint timer the window runs at CheckpointTimerMilliseconds has fired.
    void checkpointTimerFired();
    // The overtime timer the window runs at OvertimeTimerMilliseconds has fired.
    void overtimeTimerFired();
    // An option was turned on or off.
    void optionsChanged();
    // The program ends, whichever way: the running attempt and round are closed, and only once.
    void end();

    // The next Start begins this round; any other Start, or the end, closes the round.
    void startRound(Round plan);
    // The round's next problem is done now; the last one finishes the round early.
    void problemDone();
    // The score sheet's points and outcomes so far, which an end before its answer keeps.
    void roundScoresTyped(const Round& scores);
    // The score sheet's answer for the round scoreSheetDue gave.
    void roundScored(const Round& scores);
    // The problem the next Start times, numbered on by itself at each Start; none: no problem.
    void setNextProblem(std::optional<Problem> problem);
    const std::optional<Problem>& nextProblem() const { return m_attempts.nextProblem(); }
    // The current attempt's problem, after the alarm or a Stop, was solved or not.
    void markOutcome(Outcome outcome);
    // From now on each Start that times a problem times the set's next one, from the given cycle;
    // the set's attempts so far, of any cycle, tell what is done.
    void workThroughSet(ProblemSet set, int cycle, const QList<Attempt>& attemptsOfSet);
    // The next Start times again the problem set for it before the set was on.
    void stopWorkingThroughSet();
    // A set was renamed or given another schedule in the log.
    void setChanged(const ProblemSet& set);
    const SetWork& setWork() const { return m_setWork; }
    // The current attempt's place in the set worked through, or else the one the next Start
    // times; none while no set is on.
    std::optional<SetPlace> setPlaceInHand() const;

Q_SIGNALS:
    void warningColourChanged(bool shown);
    void warningToneDue();
    // The repeat timer is to run, or to stop.
    void alarmRepeatChanged(bool running);
    void alarmRepeatBeepDue();
    // The checkpoint timer is to run, or to stop.
    void checkpointTimerChanged(bool running);
    // The overtime timer is to run, or to stop.
    void overtimeTimerChanged(bool running);
    // The figures show the attempt's overtime, in the alarm's colour, or again the countdown's.
    void overtimeShownChanged(bool shown);
    // The attempt's whole seconds past its length, to show while overtimeShownChanged holds.
    void overtimeTicked(int seconds);
    // Problems can be done, or no longer.
    void roundRunningChanged(bool running);
    // The round has ended, at its alarm once the time-expired message is closed, or with its last
    // problem done: its points and outcomes are to be asked for, and given back to roundScored.
    void scoreSheetDue(const tavesko::Round& round);
    void nextProblemChanged(const std::optional<Problem>& problem);
    // The current attempt's problem, its outcome included; none without an attempt or a problem.
    void currentProblemChanged(const std::optional<Problem>& problem);
    // Whether an outcome can be marked now.
    void outcomeMarkableChanged(bool markable);
    // A set was turned on or off, or its place in hand moved.
    void setPlaceChanged();

private:
    double now() const;
    bool isOn(ProgramOption option) const;
    void showWarningColour();
    void stopAlarmRepeat();
    void setTicking(bool ticking);
    void runCheckpointTimer();
    void countOvertime(bool counting);
    void showOvertime(bool shown);
    double timeUsed() const;
    void endRound();
    void announceRound();
    void showProblems();
    void chooseSetProblem();

    Services m_services;
    AttemptRecorder m_attempts;
    EndWarning m_endWarning;
    AlarmRepeat m_alarmRepeat;
    CountdownProgress m_progress;
    RoundRecorder m_rounds;
    SetWork m_setWork;
    // The problem the next Start timed before the set was turned on.
    std::optional<Problem> m_problemBeforeSet;
    bool m_warningShown = false;
    bool m_repeating = false;
    bool m_ticking = false;
    bool m_checkpointTimerRuns = false;
    bool m_overtimeCounting = false;
    bool m_overtimeShown = false;
    bool m_roundRunning = false;
    // The problems as the window was last told of them.
    std::optional<Problem> m_nextProblemShown;
    std::optional<Problem> m_currentProblemShown;
    bool m_outcomeMarkable = false;
    std::optional<SetPlace> m_setPlaceShown;
    std::optional<qint64> m_setShown;
};

} // namespace tavesko
