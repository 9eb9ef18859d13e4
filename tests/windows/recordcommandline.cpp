// Stands in for the System Information program under Wine: writes the command line it was
// started with, in UTF-8, to the file that TAVESKO_RECORD_FILE names. The file appears whole or
// not at all.
#include <windows.h>

#include <string>

namespace {

std::string utf8Of(const wchar_t* wide)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), length, nullptr, nullptr);
    text.pop_back();
    return text;
}

} // namespace

int main()
{
    wchar_t target[MAX_PATH];
    if (GetEnvironmentVariableW(L"TAVESKO_RECORD_FILE", target, MAX_PATH) == 0)
        return 2;
    const std::wstring partial = std::wstring(target) + L".partial";
    const HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 3;
    const std::string line = utf8Of(GetCommandLineW());
    DWORD written = 0;
    const BOOL wrote
        = WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(file);
    if (!wrote || written != line.size())
        return 4;
    return MoveFileExW(partial.c_str(), target, MOVEFILE_REPLACE_EXISTING) ? 0 : 5;
}
