#pragma once

namespace tavesko {

struct Round;

// Where the round's recorder sends each change of the round it follows, as it happens. A round
// belongs to the attempt begun last before it (its countdown's): the sink knows that attempt's
// id, the recorder does not, so the round is begun once its attempt is.
class RoundSink {
public:
    virtual ~RoundSink() = default;

    // A new round: it becomes the one every later change is about.
    virtual void roundBegun(const Round& round) = 0;
    // The current round as it now stands: its time used, whether it is finished, and each
    // problem's split, outcome and points.
    virtual void roundChanged(const Round& round) = 0;
};

} // namespace tavesko
