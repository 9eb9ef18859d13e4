#pragma once

#include <QString>

namespace tavesko {

// The attempt log's file in the user's data folder: ~/.local/share/tavesko/attempts.sqlite on
// Linux (after $XDG_DATA_HOME), the roaming application-data folder on Windows. Neither the
// folder nor the file is made here: the log makes them when it first opens.
QString attemptLogPath();

} // namespace tavesko
