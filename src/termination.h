#pragma once

namespace tavesko {

class Form1;

// A logout or shutdown ends the program without closing its window the usual way. These make such
// an end write the settings just as a close does.

// Catches the operating system's request to end from the very start of the program, so that one
// arriving before the window exists is not lost. Call first in main.
void catchTerminationRequests();

// From now on a request to end closes the window, and the desktop session's last call before
// logout writes the settings.
void closeOnTerminationRequest(Form1& window);

} // namespace tavesko
