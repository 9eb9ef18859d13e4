/*
 * Turns each countdown event into one line of text, kept in arrival order in a single list, so a
 * test can check what happened and in which order with one comparison.
 */
#pragma once

#include "countdown/countdownevents.h"

#include <QStringList>

// Logs every event of the countdown in order, the seconds to a tenth.
class RecordingEvents final : public tavesko::CountdownEvents {
public:
    QStringList log;

    void countdownStarted(double lengthSeconds) override
    {
        // Fixed notation with one decimal: 300 is logged as "300.0", and 299.96 gives the same
        // text, so smaller differences do not show.
        log << QStringLiteral("started %1").arg(lengthSeconds, 0, 'f', 1);
    }
    void countdownStopped() override { log << QStringLiteral("stopped"); }
    void countdownResumed(double secondsLeft) override
    {
        log << QStringLiteral("resumed %1").arg(secondsLeft, 0, 'f', 1);
    }
    void countdownTicked(double secondsLeft) override
    {
        log << QStringLiteral("ticked %1").arg(secondsLeft, 0, 'f', 1);
    }
    void countdownExpired(double secondsLeft, tavesko::ExpiryCause cause) override
    {
        // Two causes are told apart: whatever is not TimeRanOut is logged as "resumed without
        // stop".
        const bool ranOut = cause == tavesko::ExpiryCause::TimeRanOut;
        log << QStringLiteral("expired %1 %2")
                   .arg(secondsLeft, 0, 'f', 1)
                   .arg(ranOut ? QStringLiteral("time ran out")
                               : QStringLiteral("resumed without stop"));
    }
    void expiryAcknowledged() override { log << QStringLiteral("acknowledged"); }
};
