#include "../hostsystem.h"
#include "systemtext_windows.h"

#include <windows.h>

namespace tavesko {

namespace {

class WindowsStarter final : public ProgramStarter {
public:
    bool start(const std::string& commandLine) override
    {
        if (commandLine.empty())
            return false;
        // The system splits the line itself, trying the longest existing program name first
        // when the path has blanks and no quotes; it may write into the line while it does.
        std::wstring line = utf8ToWide(commandLine);
        STARTUPINFOW startup{};
        startup.cb = static_cast<DWORD>(sizeof startup);
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION process{};
        if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &process))
            return false;
        // Started and left to run on its own.
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return true;
    }
};

} // namespace

std::unique_ptr<ProgramStarter> makeHostStarter()
{
    return std::make_unique<WindowsStarter>();
}

} // namespace tavesko
