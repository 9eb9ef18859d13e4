#pragma once

namespace tavesko {

struct Attempt;

// Where the recorder sends each change of the attempt it follows, as it happens.
class AttemptSink {
public:
    virtual ~AttemptSink() = default;

    // A new attempt: it becomes the one every later change is about.
    virtual void attemptBegun(const Attempt& attempt) = 0;
    // The current attempt as it now stands.
    virtual void attemptChanged(const Attempt& attempt) = 0;
};

} // namespace tavesko
