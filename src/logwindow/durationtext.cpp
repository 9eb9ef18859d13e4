#include "durationtext.h"

#include <cmath>

namespace tavesko {

QString durationText(double seconds)
{
    // Counted in doubles, whose whole numbers are exact far past any length typed, so that no
    // length overflows a count of tenths; beyond them the tenths no longer show.
    const double tenths = std::round(std::abs(seconds) * 10);
    const double whole = std::floor(tenths / 10);
    const double hours = std::floor(whole / 3600);
    const auto minutes = static_cast<int>(std::fmod(std::floor(whole / 60), 60));
    const auto secondsLeft = static_cast<int>(std::fmod(whole, 60));
    const auto tenthLeft = static_cast<int>(tenths - whole * 10);
    const QLatin1Char zero('0');
    QString text = seconds < 0 && tenths > 0 ? QStringLiteral("-") : QString();
    if (hours > 0)
        text += QStringLiteral("%1:%2")
                    .arg(QString::number(hours, 'f', 0))
                    .arg(minutes, 2, 10, zero);
    else
        text += QString::number(minutes);
    text += QStringLiteral(":%1").arg(secondsLeft, 2, 10, zero);
    if (tenthLeft > 0 && tenthLeft < 10)
        text += QStringLiteral(".%1").arg(tenthLeft);
    return text;
}

} // namespace tavesko
