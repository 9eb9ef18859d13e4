#pragma once

#include <QString>
#include <memory>

namespace tavesko {

// Keeps the desktop from blanking the screen or locking it: someone timing a task at a board does
// not touch the mouse for minutes. Holding twice is holding once; releasing what is not held does
// nothing; destroying a holder releases. Where the desktop offers no way to ask, nothing happens.
class ScreenAwake {
public:
    virtual ~ScreenAwake() = default;

    virtual void hold() = 0;
    virtual void release() = 0;
};

// This operating system's way of asking, on behalf of the named application for the reason given
// (both may be shown to the user by the desktop). Call it, hold and release on the window thread.
std::unique_ptr<ScreenAwake> makeScreenAwake(const QString& applicationName, const QString& reason);

} // namespace tavesko
