#pragma once

#include <functional>

class QWidget;

namespace tavesko::bench {

// Runs `then` once, just after the shown window has drawn and flushed its first frame: the
// frame is drawn while the first expose event is handled, and `then` runs from the event loop
// right after it.
void afterFirstFrame(QWidget* window, std::function<void()> then);

// The monotonic clock in nanoseconds, the one the probe times the program's start by.
long long monotonicNanoseconds();

} // namespace tavesko::bench
