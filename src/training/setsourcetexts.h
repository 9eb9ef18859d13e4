#pragma once

#include "setreading.h"

#include <QString>

namespace tavesko {

// The fault in the language that LanguageFlag selects, as one sentence.
QString setSourceFaultText(SetSourceFault fault, int LanguageFlag);

// The fault with its line in front, when it has one: "Line 12: A header is not ...".
QString setSourceErrorText(const SetSourceError& error, int LanguageFlag);

} // namespace tavesko
