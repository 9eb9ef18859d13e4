#pragma once

#include <QStringList>

namespace tavesko {

// The command a desktop session manager runs to bring the program back in a later session. Qt
// proposes the program and the session to restore, but none of the program's own options, so a
// program started with --user-settings would come back keeping pelmo.ini in the current
// directory; the settings place the program was started with is carried over. No command stays
// none: there is then nothing to restart.
QStringList sessionRestartCommand(const QStringList& startArguments,
                                  const QStringList& proposedCommand);

} // namespace tavesko
