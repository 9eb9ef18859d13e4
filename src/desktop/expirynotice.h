#pragma once

#include <QString>
#include <memory>

namespace tavesko {

// Tells the desktop that time is up, for a user who is looking at another window: a notice the
// desktop shows in its own way (a pop-up, a list of notifications). Showing again replaces the
// notice; withdrawing takes it away once the user has answered the alarm. Where the desktop
// offers no way to tell it, nothing happens.
class ExpiryNotice {
public:
    virtual ~ExpiryNotice() = default;

    virtual void show(const QString& title, const QString& text) = 0;
    virtual void withdraw() = 0;
};

// This operating system's notices, on behalf of the named application whose desktop entry (and
// icon of the same name) is given; null where the system has none the program uses. Call it,
// show and withdraw on the window thread.
std::unique_ptr<ExpiryNotice> makeExpiryNotice(const QString& applicationName,
                                               const QString& desktopEntry);

} // namespace tavesko
