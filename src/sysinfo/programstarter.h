#pragma once

#include <string>

namespace tavesko {

// Starts another program from a command line, in a normal window that takes the focus, without
// waiting for it and without a shell in between.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // False when the program could not be started.
    virtual bool start(const std::string& commandLine) = 0;
};

} // namespace tavesko
