#pragma once

#include "wordtable.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace tavesko {

// What became of a problem: not marked until the solver says.
enum class Outcome { NotMarked, Solved, NotSolved };

// Every outcome once, in the order a list offers them.
inline constexpr std::array<WordRow<Outcome>, 3> OutcomeTable{{
    {Outcome::NotMarked, u"not marked", u"not marked", u"sin marcar"},
    {Outcome::Solved, u"solved", u"solved", u"resuelto"},
    {Outcome::NotSolved, u"not solved", u"not solved", u"no resuelto"},
}};

// Inline, as the store module that the Linux program loads has them from here, not from a copy of
// this library.
inline QString outcomeWord(Outcome outcome)
{
    return rowOf(OutcomeTable, outcome).word.toString();
}

inline std::optional<Outcome> outcomeFromWord(QStringView word)
{
    return valueOfWord(OutcomeTable, word);
}

// The outcome's name in the language that LanguageFlag selects.
QString outcomeName(Outcome outcome, int LanguageFlag);

} // namespace tavesko
