#pragma once

#include "genre.h"
#include "outcome.h"

#include <QMetaType>
#include <QString>
#include <optional>

namespace tavesko {

// A chess problem timed as one attempt.
struct Problem {
    // Where it comes from and its number, as "Problemist 2024, 123".
    QString label;
    Genre genre = Genre::Other;
    Outcome outcome = Outcome::NotMarked;

    friend bool operator==(const Problem&, const Problem&) = default;
};

// The label numbered on by itself: the number at its end counts up, in as many digits as it had
// at least ("Problemist 2024, 17" -> "Problemist 2024, 18", "Set A 9" -> "Set A 10", "007" ->
// "008"), however long it is; a label with no number at its end gets " 2", as the one before it
// was the first. An empty label stays empty: there is nothing to number.
QString nextLabel(const QString& label);

} // namespace tavesko

Q_DECLARE_METATYPE(tavesko::Problem)
Q_DECLARE_METATYPE(std::optional<tavesko::Problem>)
