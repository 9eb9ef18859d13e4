// GetKeyValue and StartSysInfo against a scripted registry: how each kind of value reads, where
// each failure leads, and that every key opened is closed once.
#include "plaincheck.h"
#include "sysinfofakes.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace tavesko;

namespace {

// The value PATH under this key is looked up first. The location key below is opened only if that
// lookup does not find the value.
const std::string CommandKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string LocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
// Text and title joined in the way `RecordingMessages` stores them.
const std::string Unavailable
    = "La información del sistema no está disponible en este momento | Tavesko";

// Adds the final NUL that a stored text normally has. It counts in the size, so "abc" becomes 4
// bytes; rows that want a text without it call `sz` directly.
std::string text(const std::string& value)
{
    return value + '\0';
}

// Taking `unsigned char` lets a row write 0xff in braces, which would be a narrowing error for a
// signed `char`.
std::string bytes(std::initializer_list<unsigned char> values)
{
    std::string data;
    for (const unsigned char value : values)
        data += static_cast<char>(value);
    return data;
}

ScriptedValue sz(std::string data)
{
    return storedAs(RegSz, std::move(data));
}

// The bytes are given in stored order, the lowest first, and their number is free, so that a row
// can script a DWORD that is too short or too long.
ScriptedValue dword(std::initializer_list<unsigned char> values)
{
    return storedAs(RegDword, bytes(values));
}

// A text of 1100 characters: a layer says it does not fit, or a faulty one claims it fitted.
ScriptedValue tooLong()
{
    // With its NUL the data has 1101 bytes: the scripted registry fills the whole buffer, reports
    // 1101 and returns the error.
    return sz(text(std::string(1100, 'x'))).failingWith(ErrorMoreData);
}

// The layer reports success with a size of 1025, one byte more than the buffer holds. This is the
// smallest size that cannot be true, and a reader that believed it would go past the end of the
// buffer.
ScriptedValue claimedPastBuffer()
{
    return sz(text(std::string(1100, 'x'))).reportingSize(1025);
}

// The launcher over a scripted registry and recording files and starter.
struct Launch {
    explicit Launch(std::map<std::string, ScriptedKey> keys) { registry.keys = std::move(keys); }

    // Every key opened is closed once, and every call keeps to the layer's rules.
    void checkRegistryUse(PlainCheck& check, const std::string& where) const
    {
        // Failed opens are counted here as well, so the launcher has to close the key after those
        // too.
        check.equal(registry.unbalancedKeys(), {}, where, "keys closed once per open");
        check.equal(registry.misuse, {}, where, "calls");
    }

    ScriptedRegistry registry;
    RecordingFiles files;
    RecordingStarter starter;
    // Must stay the last member: members are built in the order they are declared, and the
    // launcher is given the three above.
    SystemInfoLauncher launcher{registry, files, starter};
};

// ---- GetKeyValue: one value, read as text.

using Read = KeyValueRead;

// Turns an outcome into words, so that a failed comparison can be read. The switch has no default,
// and the text after it is reached only by a value outside the enumeration.
std::string nameOf(Read read)
{
    switch (read) {
    case Read::Found:
        return "found";
    case Read::NotFound:
        return "not found";
    case Read::NoData:
        return "gave up";
    }
    return "?";
}

// `read` and `keyVal` are what the call must return and what it must leave in the caller's string.
struct ReadCase {
    const char* name;
    std::map<std::string, ScriptedKey> keys;
    Read read;
    std::string keyVal;
};

const std::string Key = "SOFTWARE\\Tavesko";
// Put into KeyVal before each call, so that a row can tell a string left alone, still "before",
// from one that was cleared.
const std::string Before = "before";

// The rows fix what happens to KeyVal as well as the outcome. A value not found clears it, size 0
// leaves it alone, and a value of a type other than text or DWORD counts as found but also leaves
// it alone.
std::vector<ReadCase> readCases()
{
    // Puts the value under the key and the name V that `checkGetKeyValue` asks for.
    const auto value = [](ScriptedValue v) {
        return std::map<std::string, ScriptedKey>{{Key, {{"V", v}}}};
    };
    // A DWORD is read as a signed 32-bit number, lowest byte first: 78 56 34 12 is 0x12345678, or
    // 305419896, and 00 00 00 80 is -2147483648. Missing bytes count as zero, so ff ff gives 65535
    // even though ee ee follows in the buffer. For text, just one NUL at the very end is dropped:
    // the six bytes of "ab\0cd\0" become five, and 1024 times y loses nothing.
    return {
        {"text with its final NUL", value(sz(text("C:\\Tools\\msinfo32.exe"))), Read::Found,
         "C:\\Tools\\msinfo32.exe"},
        {"text without a final NUL keeps every character", value(sz("abc").followedBy("junk")),
         Read::Found, "abc"},
        {"text of UTF-8 passes untouched", value(sz(text("Informaci\xc3\xb3n"))), Read::Found,
         "Informaci\xc3\xb3n"},
        {"only the final NUL is trimmed", value(sz(std::string("ab\0cd\0", 6))), Read::Found,
         std::string("ab\0cd", 5)},
        {"empty text", value(sz(text(""))), Read::Found, ""},
        {"text that fills the buffer exactly", value(sz(std::string(1024, 'y'))), Read::Found,
         std::string(1024, 'y')},
        {"DWORD of four 0xFF bytes is -1", value(dword({0xff, 0xff, 0xff, 0xff})), Read::Found,
         "-1"},
        {"DWORD 1, whose last byte is NUL", value(dword({0x01, 0x00, 0x00, 0x00})), Read::Found,
         "1"},
        {"DWORD is little-endian", value(dword({0x78, 0x56, 0x34, 0x12})), Read::Found,
         "305419896"},
        {"DWORD largest positive", value(dword({0xff, 0xff, 0xff, 0x7f})), Read::Found,
         "2147483647"},
        {"DWORD smallest negative", value(dword({0x00, 0x00, 0x00, 0x80})), Read::Found,
         "-2147483648"},
        {"DWORD of two bytes is not read past its data",
         value(dword({0xff, 0xff}).followedBy(bytes({0xee, 0xee}))), Read::Found, "65535"},
        {"DWORD of one byte", value(dword({0x2a}).followedBy(bytes({0xee, 0xee, 0xee}))),
         Read::Found, "42"},
        {"DWORD of eight bytes reads the first four", value(dword({0x01, 0, 0, 0, 0x05, 0, 0, 0})),
         Read::Found, "1"},
        {"expandable text leaves KeyVal as it was",
         value(storedAs(RegExpandSz, text("%SystemRoot%\\x.exe"))), Read::Found, Before},
        {"binary data leaves KeyVal as it was", value(storedAs(RegBinary, "ABC")), Read::Found,
         Before},
        {"missing key", {}, Read::NotFound, ""},
        {"missing value", {{Key, {}}}, Read::NotFound, ""},
        {"query refused", value(sz(text("x")).failingWith(5)), Read::NotFound, ""},
        {"value longer than the buffer", value(tooLong()), Read::NotFound, ""},
        {"size past the buffer reported as success", value(claimedPastBuffer()), Read::NotFound,
         ""},
        {"size 0 gives up at once", value(sz("")), Read::NoData, Before},
    };
}

void checkGetKeyValue(PlainCheck& check)
{
    for (const ReadCase& row : readCases()) {
        const std::string where = std::string("GetKeyValue: ") + row.name;
        // Each row gets a new launcher and new records, so the calls of one row cannot show up in
        // another.
        Launch launch(row.keys);

        std::string keyVal = Before;
        const Read read = launch.launcher.GetKeyValue(HkeyLocalMachine, Key, "V", keyVal);
        check.equal(nameOf(read), nameOf(row.read), where, "outcome");
        check.equal(keyVal, row.keyVal, where, "KeyVal");
        // Exactly one open is expected in every row, including the one where the key is missing.
        check.equal(launch.registry.opened, {Key}, where, "keys opened");
        launch.checkRegistryUse(check, where);
    }
}

// ---- StartSysInfo: which lookups run, what is tested and started, and when the message shows.

enum class Starter { Works, Fails };

// The first four fields after the name's own line of thought set the scene: keys, existing files
// and whether a start works. The lists after them are expected in the order of the calls.
struct LaunchCase {
    const char* name;
    std::map<std::string, ScriptedKey> keys;
    std::set<std::string> files;
    Starter starter;
    // What the launcher did: the keys it opened, the files it tested, the commands it started,
    // and whether it showed the unavailable message.
    std::vector<std::string> opened;
    std::vector<std::string> tested;
    std::vector<std::string> started;
    bool unavailable;
};

// The location key is missing from this map, so a launcher that went on to the second lookup would
// fail to open it and would still be seen trying.
std::map<std::string, ScriptedKey> commandOf(ScriptedValue value)
{
    return {{CommandKey, {{"PATH", value}}}};
}

// The directory lookup holds C:\Tools\MSInfo, and the key of the command lookup is as given.
std::map<std::string, ScriptedKey> locationAnd(std::map<std::string, ScriptedKey> keys)
{
    // The map is taken by value, so the caller's is not changed. Rows whose command lookup settles
    // the matter also use this, to show that a usable directory is then left unused.
    keys[LocationKey] = {{"MSINFO", sz(text("C:\\Tools\\MSInfo"))}};
    return keys;
}

// The directory stored by `locationAnd`, a backslash and the file name: the launcher has to build
// this path itself.
const std::string Program = "C:\\Tools\\MSInfo\\MSINFO32.EXE";
// Started in quotes, since directories of programs often have blanks.
const std::string QuotedProgram = '"' + Program + '"';

// A PATH that is found is started as it stands, with no file test. If it is not found, the program
// in the location directory is tested and, if it exists, started in quotes. Size 0 in either
// lookup, an empty command, a missing file or a failed start ends in the message.
std::vector<LaunchCase> launchCases()
{
    // The order matters, because the recorded opens are compared as a list: the command key comes
    // first.
    const std::vector<std::string> both = {CommandKey, LocationKey};
    const std::vector<std::string> none;
    const std::vector<std::string> commandKeyOnly = {CommandKey};
    const std::vector<std::string> program = {Program};
    const std::vector<std::string> quoted = {QuotedProgram};
    // Carries an argument, so the rows also show that the whole value is passed on, not just the
    // program's path.
    const std::string nowhere = "C:\\Nowhere\\msinfo32.exe /report";
    // A PATH of type 2 counts as found but leaves the command empty, so the directory is not
    // tried. A PATH that does not fit the buffer counts as not found and the directory is tried,
    // since a command cut at 1024 bytes could start something else.
    return {
        {"PATH as text is started even though no such file exists",
         locationAnd(commandOf(sz(text(nowhere)))),
         {Program},
         Starter::Works,
         commandKeyOnly,
         none,
         {nowhere},
         false},
        {"PATH that cannot be started",
         commandOf(sz(text(nowhere))),
         {},
         Starter::Fails,
         commandKeyOnly,
         none,
         {nowhere},
         true},
        {"PATH absent, directory holding MSINFO32.EXE",
         locationAnd({{CommandKey, {}}}),
         {Program},
         Starter::Works,
         both,
         program,
         quoted,
         false},
        {"PATH key absent, directory holding MSINFO32.EXE",
         locationAnd({}),
         {Program},
         Starter::Works,
         both,
         program,
         quoted,
         false},
        {"directory without MSINFO32.EXE",
         locationAnd({}),
         {},
         Starter::Works,
         both,
         program,
         none,
         true},
        {"MSINFO32.EXE that cannot be started",
         locationAnd({}),
         {Program},
         Starter::Fails,
         both,
         program,
         quoted,
         true},
        {"PATH of type 2 leaves the command empty and stops there",
         locationAnd(commandOf(storedAs(RegExpandSz, text("%ProgramFiles%\\m.exe")))),
         {Program},
         Starter::Works,
         commandKeyOnly,
         none,
         none,
         true},
        {"PATH as empty text",
         locationAnd(commandOf(sz(text("")))),
         {Program},
         Starter::Works,
         commandKeyOnly,
         none,
         none,
         true},
        {"both absent", {}, {}, Starter::Works, both, none, none, true},
        {"PATH without a final NUL keeps every character",
         commandOf(sz("C:\\x\\msinfo32.exe").followedBy("junk")),
         {},
         Starter::Works,
         commandKeyOnly,
         none,
         {"C:\\x\\msinfo32.exe"},
         false},
        {"PATH as a DWORD of four 0xFF bytes is the command -1",
         commandOf(dword({0xff, 0xff, 0xff, 0xff})),
         {},
         Starter::Works,
         commandKeyOnly,
         none,
         {"-1"},
         false},
        {"PATH of size 0 goes straight to the message",
         locationAnd(commandOf(sz(""))),
         {Program},
         Starter::Works,
         commandKeyOnly,
         none,
         none,
         true},
        {"MSINFO of size 0 goes straight to the message",
         {{LocationKey, {{"MSINFO", sz("")}}}},
         {},
         Starter::Works,
         both,
         none,
         none,
         true},
        {"PATH longer than the buffer counts as absent, never cut short",
         locationAnd(commandOf(tooLong())),
         {Program},
         Starter::Works,
         both,
         program,
         quoted,
         false},
        {"PATH reported past the buffer counts as absent, never cut short",
         locationAnd(commandOf(claimedPastBuffer())),
         {Program},
         Starter::Works,
         both,
         program,
         quoted,
         false},
    };
}

void checkStartSysInfo(PlainCheck& check)
{
    for (const LaunchCase& row : launchCases()) {
        const std::string where = std::string("StartSysInfo: ") + row.name;
        Launch launch(row.keys);
        // The answers must be in place before `StartSysInfo` runs, because the doubles are asked
        // during that call.
        launch.files.existing = row.files;
        launch.starter.succeeds = row.starter == Starter::Works;
        RecordingMessages messages;

        launch.launcher.StartSysInfo(messages);

        check.equal(launch.registry.opened, row.opened, where, "keys opened");
        check.equal(launch.files.asked, row.tested, where, "files tested");
        check.equal(launch.starter.started, row.started, where, "commands started");
        // The whole list is compared, so showing the message twice fails a row just as not showing
        // it does.
        check.equal(messages.shown,
                    row.unavailable ? std::vector<std::string>{Unavailable}
                                    : std::vector<std::string>{},
                    where, "messages");
        launch.checkRegistryUse(check, where);
    }
}

} // namespace

// Both groups report to the same `check`, and what `finish` returns becomes the exit status of the
// process.
int main()
{
    PlainCheck check;
    checkGetKeyValue(check);
    checkStartSysInfo(check);
    return check.finish("tst_sysinfolauncher");
}
