#pragma once

#include "setproblem.h"

#include <QList>
#include <QMetaType>
#include <optional>

namespace tavesko {

// Why a set's source was refused. Each has its text in both languages (setsourcetexts.h).
enum class SetSourceFault {
    // Nothing to make a set of: a blank range, an empty file, a header row alone.
    NoProblems,
    // A control character, as in a file that holds no text.
    NotText,
    TooManyProblems,
    LabelTooLong,
    EmptyLabel,
    // The typed range is not "first–last" with an optional text before.
    RangeNotUnderstood,
    RangeReversed,
    // CSV: the header row names no column of labels.
    NoLabelColumn,
    UnknownGenre,
    UnclosedQuote,
    TextAfterQuote,
    // PGN: a header that is not [Name "value"].
    BadHeader,
    UnclosedComment,
};

// Where and why: the line counts from 1; 0 when the fault lies in no one line (a typed range,
// a source with nothing in it).
struct SetSourceError {
    int line = 0;
    SetSourceFault fault = SetSourceFault::NoProblems;

    friend bool operator==(const SetSourceError&, const SetSourceError&) = default;
};

// What a source gave: its problems in order, or, when it was refused, the first fault and no
// problems, so that a bad file never makes half a set.
struct SetReading {
    QList<SetProblem> problems;
    std::optional<SetSourceError> error;

    friend bool operator==(const SetReading&, const SetReading&) = default;
};

} // namespace tavesko

Q_DECLARE_METATYPE(tavesko::SetSourceError)
Q_DECLARE_METATYPE(tavesko::SetReading)
