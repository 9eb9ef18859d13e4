#include "../hostsystem.h"
#include "systemtext_windows.h"

#include <windows.h>

namespace tavesko {

namespace {

class WindowsFileProbe final : public FileProbe {
public:
    bool isOrdinaryFile(const std::string& path) override
    {
        // By attributes, not by a directory listing, so that wildcards in the path match nothing.
        const DWORD attributes = GetFileAttributesW(utf8ToWide(path).c_str());
        return attributes != INVALID_FILE_ATTRIBUTES
               && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
    }
};

} // namespace

std::unique_ptr<FileProbe> makeHostFileProbe()
{
    return std::make_unique<WindowsFileProbe>();
}

} // namespace tavesko
