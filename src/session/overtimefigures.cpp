#include "overtimefigures.h"

#include "countdown/formattwodigits.h"

namespace tavesko {

// Minutes are not carried into hours: 3700 seconds gives 61 and 40.
OvertimeFigures overtimeFigures(int seconds)
{
    return {QLatin1Char('+') + FormatTwoDigits(seconds / 60), FormatTwoDigits(seconds % 60)};
}

} // namespace tavesko
