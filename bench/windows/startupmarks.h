// Time marks for the start-up phases of a measuring copy of a Windows program: each mark keeps the
// wall clock's time, and the first frame writes them with the process's creation time to
// startup-marks.txt in the current folder, then ends the process.
#pragma once

namespace tavesko::bench {

void startupMark(const char* phase);

// Marks the first frame, the first expose of a window painted and flushed; call it after the
// application object exists.
void markFirstFrame();

} // namespace tavesko::bench
