/*
 * Splits a single rounded count of tenths into hours, minutes, seconds and a tenth, and puts the
 * sign in front.
 */
#include "durationtext.h"

#include <cmath>

namespace tavesko {

QString durationText(double seconds)
{
    // Rounding comes before splitting so that it carries over: 59.96 gives 600 tenths and reads
    // "1:00", not "0:60".
    const auto tenths = static_cast<qint64>(std::llround(std::abs(seconds) * 10));
    const qint64 whole = tenths / 10;
    const qint64 hours = whole / 3600;
    const qint64 minutes = whole / 60 % 60;
    const QLatin1Char zero('0');
    // -0.04 rounds to no tenths and reads "0:00" without a sign.
    QString text = seconds < 0 && tenths > 0 ? QStringLiteral("-") : QString();
    if (hours > 0)
        text += QStringLiteral("%1:%2").arg(hours).arg(minutes, 2, 10, zero);
    else
        text += QString::number(minutes);
    text += QStringLiteral(":%1").arg(whole % 60, 2, 10, zero);
    if (tenths % 10 != 0)
        text += QStringLiteral(".%1").arg(tenths % 10);
    return text;
}

} // namespace tavesko
