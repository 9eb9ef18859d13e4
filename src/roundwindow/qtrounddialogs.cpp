/*
 * Creates each dialog for one call, runs it modally and reads its result by value before it goes
 * out of scope.
 */
#include "rounddialog.h"
#include "rounddialogs.h"
#include "scoresheet.h"

#include <utility>

namespace tavesko {

std::optional<Round> QtRoundDialogs::chooseRound(QWidget* owner, int LanguageFlag)
{
    RoundDialog dialog(LanguageFlag, owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.plan();
}

Round QtRoundDialogs::scoreRound(QWidget* owner, const Round& round, int LanguageFlag,
                                 ScoresTyped typed)
{
    ScoreSheet sheet(round, LanguageFlag, owner);
    // Connected before exec, which returns only once the sheet is closed.
    QObject::connect(&sheet, &ScoreSheet::scoresChanged, &sheet, std::move(typed));
    sheet.exec();
    return sheet.round();
}

} // namespace tavesko
