#pragma once

#include "countdown/countdowndisplay.h"

#include <QStringList>
#include <functional>

// Logs every request of the countdown in order, so a test can compare the whole sequence.
class RecordingDisplay final : public tavesko::CountdownDisplay {
public:
    QStringList log;
    // The window raises the entry's change again when the text is set from code.
    std::function<void(const QString&)> onEntryTextSet;
    // Runs while a message is "open", as the modal box's event loop would.
    std::function<void()> whileMessageOpen;

    void showSecondsFigure(const QString& text) override
    {
        log << QStringLiteral("seconds ") + text;
    }
    void showMinutesFigure(const QString& text) override
    {
        log << QStringLiteral("minutes ") + text;
    }
    void setEntryText(const QString& text) override
    {
        log << QStringLiteral("entry text ") + text;
        if (onEntryTextSet)
            onEntryTextSet(text);
    }
    void setTicksEnabled(bool enabled) override
    {
        log << (enabled ? QStringLiteral("ticks on") : QStringLiteral("ticks off"));
    }
    void setEntryEnabled(bool enabled) override
    {
        log << (enabled ? QStringLiteral("entry on") : QStringLiteral("entry off"));
    }
    void beep() override { log << QStringLiteral("beep"); }
    void message(const QString& text, const QString& title) override
    {
        log << QStringLiteral("message %1 | %2").arg(text, title);
        if (whileMessageOpen)
            whileMessageOpen();
        log << QStringLiteral("message closed");
    }
    void alarmMessage(const QString& text, const QString& title) override { message(text, title); }
};
