#include "rounddialog.h"
#include "rounddialogs.h"
#include "scoresheet.h"

namespace tavesko {

std::optional<Round> QtRoundDialogs::chooseRound(QWidget* owner, int LanguageFlag)
{
    RoundDialog dialog(LanguageFlag, owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.plan();
}

Round QtRoundDialogs::scoreRound(QWidget* owner, const Round& round, int LanguageFlag)
{
    ScoreSheet sheet(round, LanguageFlag, owner);
    sheet.exec();
    return sheet.round();
}

} // namespace tavesko
