#pragma once

#include <QString>

namespace tavesko {

// What the countdown asks of the window that shows it.
class CountdownDisplay {
public:
    virtual ~CountdownDisplay() = default;

    virtual void showSecondsFigure(const QString& text) = 0;
    virtual void showMinutesFigure(const QString& text) = 0;
    // Setting the entry text raises the entry's change again, as typing does.
    virtual void setEntryText(const QString& text) = 0;
    virtual void setTicksEnabled(bool enabled) = 0;
    virtual void setEntryEnabled(bool enabled) = 0;
    virtual void beep() = 0;
    // Modal: returns once the user has closed the message.
    virtual void message(const QString& text, const QString& title) = 0;
    // The time-expired message: a message like the others, which the window may also make seen.
    virtual void alarmMessage(const QString& text, const QString& title) = 0;
};

} // namespace tavesko
