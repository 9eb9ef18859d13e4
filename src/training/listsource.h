#pragma once

#include "setreading.h"

#include <QByteArray>

namespace tavesko {

// One problem a line, its label the line without the blanks around it; blank lines are skipped.
// The genre is left as other: a list names none.
SetReading problemsFromList(const QByteArray& bytes);

} // namespace tavesko
