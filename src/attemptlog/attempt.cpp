/*
 * Maps each attempt result to its word and back through one table, so that both directions agree.
 */
#include "attempt.h"

#include <array>
#include <utility>

namespace tavesko {

namespace {

// A new result needs a row here, or resultWord returns an empty string for it. Reading matches
// exactly, case included.
constexpr std::array<std::pair<AttemptResult, QStringView>, 4> ResultWords{{
    {AttemptResult::Open, u"open"},
    {AttemptResult::InTime, u"in time"},
    {AttemptResult::OverTime, u"over time"},
    {AttemptResult::Interrupted, u"interrupted"},
}};

} // namespace

QString resultWord(AttemptResult result)
{
    for (const auto& [known, word] : ResultWords) {
        if (known == result)
            return word.toString();
    }
    return {};
}

std::optional<AttemptResult> resultFromWord(QStringView word)
{
    for (const auto& [result, known] : ResultWords) {
        if (known == word)
            return result;
    }
    return std::nullopt;
}

} // namespace tavesko
