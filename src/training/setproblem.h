#pragma once

#include "contest/genre.h"

#include <QString>

namespace tavesko {

// One problem of a set, as a set's source gives it: what it is called and its genre.
struct SetProblem {
    QString label;
    Genre genre = Genre::Other;

    friend bool operator==(const SetProblem&, const SetProblem&) = default;
};

} // namespace tavesko
