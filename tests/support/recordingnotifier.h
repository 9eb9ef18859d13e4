#pragma once

#include "toolkit/notifier.h"

#include <QDialog>
#include <QStringList>
#include <functional>

// Records message boxes and beeps instead of blocking on a modal box.
class RecordingNotifier final : public tavesko::Notifier {
public:
    QStringList log;
    // The window each message box was shown over.
    QList<const QWidget*> owners;
    // Runs while a message box is "open", as the box's own event loop would.
    std::function<void()> whileOpen;
    // Whether an open box stands where the real one does: a dialog of the owner window's, on the
    // stack of this call until it returns.
    bool boxOnStack = false;

    void messageBox(QWidget* owner, const QString& text, const QString& title) override
    {
        owners << owner;
        log << QStringLiteral("message %1 | %2").arg(text, title);
        auto run = std::exchange(whileOpen, nullptr);
        if (!run)
            return;
        if (boxOnStack) {
            const QDialog box(owner);
            run();
        } else {
            run();
        }
    }
    bool confirm(QWidget* owner, const QString& text, const QString& title) override
    {
        owners << owner;
        log << QStringLiteral("confirm %1 | %2").arg(text, title);
        return confirmAnswer;
    }
    void beep() override { log << QStringLiteral("beep"); }

    // What the user answers to a question.
    bool confirmAnswer = true;
};
