#pragma once

#include "contest/round.h"

#include <functional>
#include <optional>

class QWidget;

namespace tavesko {

// The round dialog and the score sheet behind one seam, as the message box is, so that tests
// fill them in from the keyboard without blocking on a modal dialog.
class RoundDialogs {
public:
    virtual ~RoundDialogs() = default;

    // Modal over the owner window: the round chosen, or none if cancelled.
    virtual std::optional<Round> chooseRound(QWidget* owner, int LanguageFlag) = 0;
    // Tells each change of the points and outcomes as it is typed, so that an end of the program
    // that closes the sheet finds them.
    using ScoresTyped = std::function<void(const Round& round)>;

    // Modal over the owner window: the round with the points and outcomes typed, however the
    // sheet was left.
    virtual Round scoreRound(QWidget* owner, const Round& round, int LanguageFlag,
                             ScoresTyped typed)
        = 0;
};

// The dialogs themselves, each run in its own event loop until closed.
class QtRoundDialogs final : public RoundDialogs {
public:
    std::optional<Round> chooseRound(QWidget* owner, int LanguageFlag) override;
    Round scoreRound(QWidget* owner, const Round& round, int LanguageFlag,
                     ScoresTyped typed) override;
};

} // namespace tavesko
