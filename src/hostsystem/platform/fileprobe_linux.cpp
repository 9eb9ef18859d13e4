/*
 * Tests for a regular file through the standard library, following symbolic links.
 */
#include "../hostsystem.h"

#include <filesystem>
#include <system_error>

namespace tavesko {

namespace {

class PosixFileProbe final : public FileProbe {
public:
    bool isOrdinaryFile(const std::string& path) override
    {
        std::error_code error;
        // With the error code, a missing or unreachable path gives false instead of throwing.
        return std::filesystem::is_regular_file(path, error);
    }
};

} // namespace

std::unique_ptr<FileProbe> makeHostFileProbe()
{
    return std::make_unique<PosixFileProbe>();
}

} // namespace tavesko
