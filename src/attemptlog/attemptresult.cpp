/*
 * Checks the header's result table while compiling: two constexpr walks feed the static_asserts,
 * so a missing, doubled or wordless row stops the build, and nothing here runs in the program.
 */
#include "attemptresult.h"

#include <algorithm>
#include <string_view>

namespace tavesko {

namespace {

constexpr bool everyResultOnce()
{
    // This list is kept by hand: a result added to the enum must be added here too, or its missing
    // row goes unnoticed.
    for (auto result : {AttemptResult::Open, AttemptResult::InTime, AttemptResult::OverTime,
                        AttemptResult::Interrupted}) {
        const auto rows
            = std::ranges::count_if(AttemptResultTable, [result](const AttemptResultRow& row) {
                  return row.result == result;
              });
        if (rows != 1)
            return false;
    }
    return true;
}

// QStringView's own comparison is not constexpr.
constexpr bool sameWord(QStringView one, QStringView other)
{
    return std::u16string_view(one.utf16(), std::size_t(one.size()))
           == std::u16string_view(other.utf16(), std::size_t(other.size()));
}

constexpr bool everyWordOnce()
{
    for (auto row = AttemptResultTable.begin(); row != AttemptResultTable.end(); ++row) {
        if (row->word.isEmpty())
            return false;
        const auto wordOfRow = [row](const AttemptResultRow& other) {
            return sameWord(other.word, row->word);
        };
        // Looking only at later rows compares each pair once. Were two words equal, resultFromWord
        // would give the earlier row's result for both.
        if (std::any_of(row + 1, AttemptResultTable.end(), wordOfRow))
            return false;
    }
    return true;
}

static_assert(everyResultOnce(), "each result has one row");
static_assert(everyWordOnce(), "each result is kept as a word of its own");

} // namespace

} // namespace tavesko
