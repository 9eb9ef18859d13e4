#pragma once

#include "setreading.h"

#include <QByteArray>

namespace tavesko {

// A table with a header row: the column headed "label" or "problem" ("etiqueta", "problema") gives
// each problem's label, the one headed "genre" ("género") its genre, by its stored word, its name
// in either language or a stipulation; without that column, or in an empty cell, the genre is
// other. Fields are parted by commas, semicolons or tabs, whichever the header row uses, and may
// be quoted as RFC 4180 quotes them. Blank rows are skipped. A row's fault is told at the line it
// begins on.
SetReading problemsFromCsv(const QByteArray& bytes);

} // namespace tavesko
