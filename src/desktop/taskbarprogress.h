#pragma once

#include <QString>
#include <memory>

namespace tavesko {

// The progress bar that a task bar or dock draws on the program's button: the share of the
// countdown still to run, from 1 down to 0. Hiding what is not shown does nothing. Where the
// desktop draws no such bar, nothing happens.
class TaskbarProgress {
public:
    virtual ~TaskbarProgress() = default;

    virtual void show(double fraction) = 0;
    virtual void hide() = 0;
};

// This operating system's task-bar progress for the program whose desktop entry is given (its
// file name without ".desktop"); null where there is none. Call it, show and hide on the window
// thread.
std::unique_ptr<TaskbarProgress> makeTaskbarProgress(const QString& desktopEntry);

} // namespace tavesko
