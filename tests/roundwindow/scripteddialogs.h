#pragma once

#include "roundwindow/rounddialog.h"
#include "roundwindow/rounddialogs.h"
#include "roundwindow/scoresheet.h"

#include <QList>
#include <functional>

// The real round dialog and score sheet, shown without a modal loop of their own: each is handed
// to the test's script, which types into it as the user would and closes it.
class ScriptedRoundDialogs final : public tavesko::RoundDialogs {
public:
    std::function<void(tavesko::RoundDialog&)> choose;
    std::function<void(tavesko::ScoreSheet&)> score;
    // Every round a score sheet was shown for, as it was given.
    QList<tavesko::Round> sheets;

    std::optional<tavesko::Round> chooseRound(QWidget* owner, int LanguageFlag) override
    {
        tavesko::RoundDialog dialog(LanguageFlag, owner);
        dialog.show();
        if (choose)
            choose(dialog);
        if (dialog.result() != QDialog::Accepted)
            return std::nullopt;
        return dialog.plan();
    }

    tavesko::Round scoreRound(QWidget* owner, const tavesko::Round& round, int LanguageFlag,
                              ScoresTyped typed) override
    {
        sheets << round;
        tavesko::ScoreSheet sheet(round, LanguageFlag, owner);
        QObject::connect(&sheet, &tavesko::ScoreSheet::scoresChanged, &sheet, typed);
        sheet.show();
        if (score)
            score(sheet);
        return sheet.round();
    }
};
