#pragma once

namespace tavesko {

// The program's beep as a sound the user hears. Playing returns at once and never shows anything;
// where no sound can be made it does nothing.
class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void play() = 0;
};

} // namespace tavesko
