#pragma once

#include "setreading.h"

#include <QByteArray>
#include <QString>

namespace tavesko {

// A set's file read by the reader its suffix names, in any case: ".csv" a table, ".pgn" games,
// anything else a list of one problem a line.
SetReading readSetFile(const QString& fileName, const QByteArray& bytes);

} // namespace tavesko
