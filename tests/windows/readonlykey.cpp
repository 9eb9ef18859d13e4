// Leaves keys under HKEY_LOCAL_MACHINE with only the rights to read them, for everyone, as that
// root grants them to a user who is not an administrator. Fails when a key can still be opened
// for writing afterwards, so that a Wine that ignored the rights could not pass the tests.
//   readonlykey SUBKEY...
#include <windows.h>
// After windows.h, which they need.
#include <sddl.h>
#include <shellapi.h>

#include <cstdio>

namespace {

bool makeReadOnly(const wchar_t* subKey)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, subKey, 0, WRITE_DAC, &key) != ERROR_SUCCESS)
        return false;
    PSECURITY_DESCRIPTOR readOnly = nullptr;
    // Protected, so that nothing is inherited from the parent key: everyone may read, no more.
    const bool made
        = ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;;KR;;;WD)", SDDL_REVISION_1,
                                                               &readOnly, nullptr)
          && RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, readOnly) == ERROR_SUCCESS;
    LocalFree(readOnly);
    RegCloseKey(key);
    return made;
}

bool opensForWriting(const wchar_t* subKey)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, subKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

} // namespace

int main()
{
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    int failures = count < 2 ? 1 : 0;
    for (int i = 1; i < count; ++i) {
        if (!makeReadOnly(args[i]) || opensForWriting(args[i])) {
            std::printf("readonlykey: argument %d could not be made read-only\n", i);
            ++failures;
        }
    }
    LocalFree(args);
    return failures == 0 ? 0 : 1;
}
