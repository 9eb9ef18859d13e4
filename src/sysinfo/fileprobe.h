#pragma once

#include <string>

namespace tavesko {

// Whether a path names an ordinary file: one that exists and is neither a directory nor a device.
class FileProbe {
public:
    virtual ~FileProbe() = default;
    virtual bool isOrdinaryFile(const std::string& path) = 0;
};

} // namespace tavesko
