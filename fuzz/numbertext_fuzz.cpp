// The text-to-number conversion in every form it takes (the user's locale, the C form, m:ss and
// h:mm:ss), through a loose value as the countdown uses it, in each of several users' locales.

#include "fuzzsupport.h"

#include "countdown/clocktext.h"
#include "countdown/formattwodigits.h"
#include "countdown/loosevalue.h"
#include "countdown/numbertext.h"

#include <cmath>

using namespace tavesko;
using tavesko::fuzz::expect;

namespace {

void checkNumberOf(const QString& text)
{
    const std::optional<double> number = textToNumber(text);
    expect(number == LooseValue(text).toNumber(), "a text in a loose value reads as itself", text);
    if (!number)
        return;
    expect(std::isfinite(*number), "a text converts only to a finite number", text);

    // What the countdown shows of a number it read must itself read back, as its expiry test
    // reads the seconds figure.
    const QString figure = FormatTwoDigits(*number);
    expect(!figure.isEmpty(), "a number that converts formats as a figure", text);
    const std::optional<double> figureNumber = textToNumber(figure);
    expect(figureNumber.has_value(), "the figure of a number reads back as a number", text);
    expect(std::fabs(*figureNumber) == std::fabs(std::round(*number)),
           "the figure reads back as the rounded number", text);
}

void checkClockText(const QString& text)
{
    const std::optional<double> seconds = clockTextToSeconds(text);
    if (!seconds)
        return;
    expect(std::isfinite(*seconds), "a clock text converts only to a finite number", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzz::textOf(data, size);
    checkClockText(text);
    for (const QLocale& locale : fuzz::userLocales()) {
        QLocale::setDefault(locale);
        checkNumberOf(text);
    }
    return 0;
}
