#include "timeaxis.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tavesko {

namespace {

constexpr double Longest = 1e15;
constexpr int MostSteps = 5;
constexpr double Day = 86400;
// Steps a clock reads easily, up to a day; longer ones are 1, 2 or 5 times a power of ten days.
constexpr std::array<double, 21> RoundSteps{0.1,  0.2,  0.5,  1,     2,     5,     10,
                                            15,   30,   60,   120,   300,   600,   900,
                                            1800, 3600, 7200, 10800, 21600, 43200, Day};

double stepFor(double highest)
{
    for (double step : RoundSteps)
        if (highest / step <= MostSteps)
            return step;
    const double days = highest / Day / MostSteps;
    const double power = std::pow(10.0, std::floor(std::log10(days)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= days)
            return factor * power * Day;
    return 10 * power * Day;
}

// A little room above the longest bar; a second when there is nothing to show.
double highestShown(double longestUsedSeconds)
{
    if (!(longestUsedSeconds > 0))
        return 1.0;
    return std::min(longestUsedSeconds * 1.05, Longest);
}

} // namespace

TimeAxis::TimeAxis(double longestUsedSeconds)
    : m_step(stepFor(highestShown(longestUsedSeconds)))
    , m_top(std::ceil(highestShown(longestUsedSeconds) / m_step) * m_step)
{
}

QList<double> TimeAxis::ticks() const
{
    QList<double> ticks;
    const auto steps = static_cast<int>(std::lround(m_top / m_step));
    for (int i = 0; i <= steps; ++i)
        ticks << m_step * i;
    return ticks;
}

TimeAxis::Place TimeAxis::placeOf(double seconds) const
{
    if (seconds > m_top)
        return Place::AboveTop;
    return seconds < 0 ? Place::BelowZero : Place::Within;
}

double TimeAxis::heightOf(double seconds) const
{
    if (std::isnan(seconds))
        return 0;
    return std::clamp(seconds / m_top, 0.0, 1.0);
}

} // namespace tavesko
