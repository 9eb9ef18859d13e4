// Runs a program in the Windows time zone alone, and exits with its exit code. Wine sets the
// Windows zone from TZ, yet also hands TZ itself to the program, whose C runtime then reads it in
// its own form, a name, an offset and the United States' summer rules: "Europe/Madrid" reads as
// UTC with American summer time, and Qt's local time follows it. Taken out of the program's
// Windows environment, TZ is gone for the C runtime as on a real Windows, while Wine's own side of
// the program, which inherits this one's, still has it and keeps the Windows zone. The rest of
// the command line is handed on as it stands.
//   systemzone PROGRAM [ARGUMENT...]
#include <windows.h>

#include <cstdio>

namespace {

// The command line after this program's own name, which is quoted or ends at a blank.
wchar_t* commandAfterOwnName()
{
    wchar_t* rest = GetCommandLineW();
    if (*rest == L'"') {
        ++rest;
        while (*rest && *rest != L'"')
            ++rest;
        if (*rest)
            ++rest;
    } else {
        while (*rest && *rest != L' ' && *rest != L'\t')
            ++rest;
    }
    while (*rest == L' ' || *rest == L'\t')
        ++rest;
    return rest;
}

} // namespace

int wmain()
{
    wchar_t* command = commandAfterOwnName();
    if (!*command) {
        std::fputs("usage: systemzone PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    SetEnvironmentVariableW(L"TZ", nullptr);
    // The program ends with this one, also when this one is killed for hanging: it is in a job
    // that ends with this program's handle to it, before it runs.
    const HANDLE job = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command, nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr,
                        nullptr, &startup, &process)) {
        std::fprintf(stderr, "systemzone: cannot start %ls (error %lu)\n", command, GetLastError());
        return 2;
    }
    AssignProcessToJobObject(job, process.hProcess);
    ResumeThread(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    return static_cast<int>(exitCode);
}
