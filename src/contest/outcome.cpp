/*
 * Checks the outcome table at build time and picks an outcome's displayed name, Spanish for any
 * flag but EnglishFlag.
 */
#include "outcome.h"

#include "language/texttable.h"

namespace tavesko {

static_assert(everyValueOnceNamed(OutcomeTable), "each outcome has one row, a word and two names");

QString outcomeName(Outcome outcome, int LanguageFlag)
{
    const WordRow<Outcome>& row = rowOf(OutcomeTable, outcome);
    return (LanguageFlag == EnglishFlag ? row.english : row.spanish).toString();
}

} // namespace tavesko
