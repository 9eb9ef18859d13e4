#pragma once

namespace tavesko {

// Why a countdown came to its alarm.
enum class ExpiryCause {
    // The time left came down through zero.
    TimeRanOut,
    // A Resume that followed no Stop of this countdown went on from a pause that was not its own:
    // from 0 seconds where nothing was ever stopped, so that the alarm came at once, however much
    // of the length was left.
    ResumedWithoutStop,
};

// What the countdown tells whoever follows it, each as it happens; the seconds left are a fresh
// reading of the clock against the end time.
class CountdownEvents {
public:
    virtual ~CountdownEvents() = default;

    // A Start that starts a countdown of this length.
    virtual void countdownStarted(double lengthSeconds) = 0;
    virtual void countdownStopped() = 0;
    virtual void countdownResumed(double secondsLeft) = 0;
    // A tick that did not end the countdown.
    virtual void countdownTicked(double secondsLeft) = 0;
    // The alarm, just before the time-expired message shows.
    virtual void countdownExpired(double secondsLeft, ExpiryCause cause) = 0;
    // The user has closed the time-expired message.
    virtual void expiryAcknowledged() = 0;
};

} // namespace tavesko
