/*
 * Turns a text script into direct calls on a countdown, with no window or timer: time moves only
 * at a wait step, and the countdown is ticked only by a tick step. What it does lands in the
 * recorders, which a test reads between scripts.
 */
#pragma once

#include "countdown/countdownclock.h"
#include "fakeclock.h"
#include "recordingdisplay.h"
#include "recordingevents.h"

#include <QStringList>

// A countdown on a fake clock, driven by a small script such as "type 300; start; wait 0.1; tick".
class CountdownHarness {
public:
    CountdownHarness()
    {
        // Text set on the display comes back as a changed entry, as from a real text field.
        display.onEntryTextSet = [this](const QString& text) {
            countdown.EntryChanged(text);
        };
        auto& vars = countdown.variables();
        vars.EntryValue = 300.0;
        vars.MsgNeedNumber = QStringLiteral("need number");
        vars.TitleError = QStringLiteral("error");
        vars.MsgExpired = QStringLiteral("expired");
        vars.TitleWarning = QStringLiteral("warning");
    }

    void run(const QString& script)
    {
        // Only wholly empty parts are skipped: "start;" is fine, but a blank after that last
        // semicolon makes an unknown step.
        for (const QString& step : script.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            runStep(step.trimmed());
    }

    FakeClock clock;
    RecordingDisplay display;
    RecordingEvents events;
    // Declared last, since it is built from the three members above.
    tavesko::CountdownClock countdown{clock, display, &events};

private:
    void runStep(const QString& step)
    {
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        const QString argument = step.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("type")) {
            countdown.EntryChanged(argument == QLatin1String("<empty>") ? QString() : argument);
        } else if (verb == QLatin1String("start")) {
            countdown.StartCountdown();
        } else if (verb == QLatin1String("stop")) {
            countdown.StopCountdown();
        } else if (verb == QLatin1String("resume")) {
            countdown.ResumeCountdown();
        } else if (verb == QLatin1String("tick")) {
            countdown.Tick();
        } else if (verb == QLatin1String("wait")) {
            // Moves the clock without ticking: "wait 0.1" takes it from 1000.0 to 1000.1.
            clock.advance(argument.toDouble());
        } else if (verb == QLatin1String("clear")) {
            display.log.clear();
            events.log.clear();
        } else {
            // Ends the whole test program, not just the current test.
            qFatal("unknown step %s", qPrintable(step));
        }
    }
};
