// The System Information launcher on the real Windows registry, file test and program start,
// run under Wine by run-under-wine.sh, which fills the registry and the C: drive first.
//   tst_windowsregistry layer               the registry layer, GetKeyValue and the file test
//   tst_windowsregistry starts COMMANDLINE  StartSysInfo starts exactly that command line
//   tst_windowsregistry unavailable         StartSysInfo says system information is unavailable
#include "plaincheck.h"
#include "registrycontract.h"
#include "sysinfofakes.h"

#include "hostsystem/hostsystem.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace tavesko;

namespace {

// Made by the script on the C: drive.
const std::string Folder = "C:\\Tavesko Pruebas";
const std::string RecordFile = Folder + "\\registro.txt";

const std::string Unavailable
    = "La información del sistema no está disponible en este momento | Tavesko";

void checkFileProbe(PlainCheck& check)
{
    struct FileCase {
        std::string path;
        bool ordinary;
        const char* what;
    };
    const FileCase cases[] = {
        {Folder + "\\Herramientas\\MSINFO32.EXE", true, "an ordinary file"},
        {Folder + "\\herramientas\\msinfo32.exe", true, "an ordinary file, named in another case"},
        {Folder + "\\A\xc3\xb1o\\MSINFO32.EXE", true,
         "an ordinary file in a folder whose name is not ASCII"},
        {Folder, false, "a directory"},
        {Folder + "\\Vacia\\MSINFO32.EXE", false, "a directory named MSINFO32.EXE"},
        {Folder + "\\Sin programa\\MSINFO32.EXE", false, "a missing file"},
        {Folder + "\\Herramientas\\MSINFO*.EXE", false, "a wildcard"},
    };
    const auto files = makeHostFileProbe();
    for (const FileCase& row : cases)
        check.verify(files->isOrdinaryFile(row.path) == row.ordinary, "file test", row.what);
}

// Room is counted in characters, as the 8-bit functions counted it: 600 Cyrillic letters take
// 1200 bytes in UTF-8, yet fit the buffer of 1024 and are read whole.
void checkLongTextOutsideCodePage(PlainCheck& check)
{
    const std::string where = "GetKeyValue: a text of 600 Cyrillic letters";
    std::string letters;
    for (int i = 0; i < 600; ++i)
        letters += "\xd0\xb6";
    const auto registry = makeHostRegistry();
    RecordingFiles files;
    RecordingStarter starter;
    SystemInfoLauncher launcher(*registry, files, starter);
    std::string keyVal;
    check.verify(launcher.GetKeyValue(HkeyLocalMachine, contract::Key, "Ancho", keyVal)
                     == KeyValueRead::Found,
                 where, "found");
    check.equal(keyVal, letters, where, "KeyVal");
}

int checkLayer()
{
    PlainCheck check;
    std::printf("system code page %u\n", GetACP());
    const auto registry = makeHostRegistry();
    checkRegistryLayer(*registry, check, "Windows");
    checkAccessRights(*registry, check, "Windows");
    checkGetKeyValueOn(*registry, check, "Windows");
    checkLongTextOutsideCodePage(check);
    checkFileProbe(check);
    return check.finish("tst_windowsregistry layer");
}

bool exists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string contentOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// The system's own program start, and whether each start it was asked for succeeded.
class WatchedStarter final : public ProgramStarter {
public:
    std::vector<std::string> results;

    bool start(const std::string& commandLine) override
    {
        const bool started = m_host->start(commandLine);
        results.push_back(started ? "started" : "failed to start");
        return started;
    }

private:
    std::unique_ptr<ProgramStarter> m_host = makeHostStarter();
};

// Runs StartSysInfo on the host's own layers and returns the command line the started program
// recorded, or nothing when no program recorded one within the time given.
std::string startSysInfo(RecordingMessages& messages, WatchedStarter& starter,
                         DWORD waitMilliseconds)
{
    DeleteFileA(RecordFile.c_str());
    SetEnvironmentVariableA("TAVESKO_RECORD_FILE", RecordFile.c_str());
    const auto registry = makeHostRegistry();
    const auto files = makeHostFileProbe();
    SystemInfoLauncher launcher(*registry, *files, starter);
    launcher.StartSysInfo(messages);
    const DWORD start = GetTickCount();
    while (!exists(RecordFile) && GetTickCount() - start < waitMilliseconds)
        Sleep(20);
    return exists(RecordFile) ? contentOf(RecordFile) : "<nothing started>";
}

int checkStarts(const std::string& commandLine)
{
    PlainCheck check;
    const std::string where = "StartSysInfo starting " + PlainCheck::shown(commandLine);
    RecordingMessages messages;
    WatchedStarter starter;
    // Only a bound for a start that never comes: a busy machine may take long to start it.
    check.equal(startSysInfo(messages, starter, 120000), commandLine, where,
                "command line recorded");
    check.equal(starter.results, {"started"}, where, "starts");
    check.equal(messages.shown, {}, where, "messages");
    return check.finish("tst_windowsregistry starts");
}

int checkUnavailable()
{
    PlainCheck check;
    const std::string where = "StartSysInfo with nothing to start";
    RecordingMessages messages;
    WatchedStarter starter;
    check.equal(startSysInfo(messages, starter, 0), "<nothing started>", where,
                "command line recorded");
    check.verify(starter.results.empty()
                     || starter.results == std::vector<std::string>{"failed to start"},
                 where, "no program started");
    check.equal(messages.shown, {Unavailable}, where, "messages");
    return check.finish("tst_windowsregistry unavailable");
}

// The arguments in UTF-8: the command line the script expects may hold any character.
std::vector<std::string> arguments()
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> utf8;
    for (int i = 1; i < count; ++i) {
        const int length
            = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string argument(static_cast<std::size_t>(length), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, argument.data(), length, nullptr, nullptr);
        argument.pop_back();
        utf8.push_back(argument);
    }
    LocalFree(wide);
    return utf8;
}

} // namespace

int main()
{
    const std::vector<std::string> args = arguments();
    const std::string mode = args.empty() ? "" : args[0];
    if (mode == "layer" && args.size() == 1)
        return checkLayer();
    if (mode == "starts" && args.size() == 2)
        return checkStarts(args[1]);
    if (mode == "unavailable" && args.size() == 1)
        return checkUnavailable();
    std::printf("usage: tst_windowsregistry layer | starts COMMANDLINE | unavailable\n");
    return 2;
}
