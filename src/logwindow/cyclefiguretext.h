#pragma once

#include <QString>

namespace tavesko {

// A share as the language writes a percentage: "60%" in English, "60 %" in Spanish.
QString shareText(double share, int LanguageFlag);

// A number with one decimal in the language's decimal mark: "18.6", "18,6".
QString oneDecimalText(double value, int LanguageFlag);

// A change of a duration with its sign always shown: "+0:30", "-1:02.5", "+0:00".
QString signedDurationText(double seconds);

// A change in whole units with its sign always shown, as percentage points: "+20", "-5".
QString signedWholeText(double value);

// A change of a number with its sign always shown, in the language's decimal mark.
QString signedDecimalText(double value, int LanguageFlag);

} // namespace tavesko
