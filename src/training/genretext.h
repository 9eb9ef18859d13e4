#pragma once

#include "contest/genre.h"

#include <QStringView>
#include <optional>

namespace tavesko {

// The genre a source names: its stored word or its name in either language, in any case
// ("Mate in 2", "mate ayudado"), or a stipulation as problemists write it ("#2", "h#3", "s#5",
// "Mate in 4", "+" or "=" for a study). None for anything else.
std::optional<Genre> genreFromText(QStringView text);

} // namespace tavesko
