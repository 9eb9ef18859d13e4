/*
 * Fills the title text with a problem's place, counted from 1: position 11 of 300 shows as 12/300.
 */
#include "setplacetext.h"

#include "setwindowtexts.h"

namespace tavesko {

QString setPlaceText(const ProblemSet& set, const SetPlace& place, int LanguageFlag)
{
    return setWindowText(SetWindowText::TitlePlace, LanguageFlag)
        .arg(set.name)
        .arg(place.position + 1)
        .arg(set.problems.size())
        .arg(place.cycle);
}

} // namespace tavesko
