/*
 * Holds registry layers to one shared set of expected answers, first through direct calls and then
 * through the launcher's GetKeyValue. The filling function puts the values into a memory registry,
 * and the checks expect those same values in whatever layer they are given, so the layer must be
 * filled before they run. For the launcher, a wrapper around the layer logs opens and closes,
 * which shows whether each open was matched by a close. A failed check is counted and the run goes
 * on.
 */
#include "registrycontract.h"

#include "sysinfofakes.h"

#include "sysinfo/memoryregistry.h"
#include "sysinfo/systeminfolauncher.h"

#include <vector>

using namespace tavesko;

namespace {

// Passes every call on and counts opens and closes, with the results the layer gave.
class CountingRegistry final : public RegistryLayer {
public:
    explicit CountingRegistry(RegistryLayer& inner)
        : m_inner(inner)
    {
    }

    // In call order, so comparing the whole list also proves that the close came after the open.
    std::vector<std::string> calls;

    RegistryResult openKey(RegistryRoot root, const std::string& subKey, std::uint32_t access,
                           RegistryHandle& key) override
    {
        const RegistryResult result = m_inner.openKey(root, subKey, access, key);
        calls.push_back(result == ErrorSuccess ? "open" : "open failed");
        return result;
    }

    // Leaves no entry in the log, so a read between an open and a close still gives just "open",
    // "close".
    RegistryResult queryValue(RegistryHandle key, const std::string& valueName, std::uint32_t& type,
                              std::string& buffer, std::uint32_t& size) override
    {
        return m_inner.queryValue(key, valueName, type, buffer, size);
    }

    RegistryResult closeKey(RegistryHandle key) noexcept override
    {
        const RegistryResult result = m_inner.closeKey(key);
        // The handle 0 is named before the result is looked at, which keeps the close after a
        // failed open apart from a close that went wrong.
        calls.push_back(key == 0 ? "close 0" : result == ErrorSuccess ? "close" : "close failed");
        return result;
    }

private:
    // Not owned: the wrapped layer must outlive this object.
    RegistryLayer& m_inner;
};

// What one query gave back. The size is kept on failure too, as it then tells how much room the
// value needs.
struct Answer {
    RegistryResult result;
    std::uint32_t type;
    std::uint32_t size;
    std::string data;
};

// Reads a value into a buffer of the given room, which is also the size passed in. On success the
// data is cut to the size the layer reports: "Binario" fills 3 of 1024 bytes and comes back as
// "ABC". A text keeps its closing NUL.
Answer query(RegistryLayer& registry, RegistryHandle key, const std::string& name,
             std::uint32_t room = 1024)
{
    std::string buffer(room, '\0');
    std::uint32_t size = room;
    std::uint32_t type = 0;
    const RegistryResult result = registry.queryValue(key, name, type, buffer, size);
    const std::string data = result == ErrorSuccess ? buffer.substr(0, size) : std::string();
    return {result, type, size, data};
}

// Takes unsigned values so that 0xff can stand in a braced list even where char is signed.
std::string bytes(std::initializer_list<unsigned char> values)
{
    std::string data;
    for (const unsigned char value : values)
        data += static_cast<char>(value);
    return data;
}

// The answer expected from a query with the default room of 1024 bytes.
struct ValueCase {
    const char* name;
    RegistryResult result;
    std::uint32_t type;
    std::uint32_t size;
    std::string data;
};

// Must stay in step with fillContractValues. Sizes count the closing NUL: "Justo" has 1023
// characters and fills the 1024 bytes exactly, while "Largo" has 1100, needs 1101 and so gets only
// its size.
std::vector<ValueCase> valueCases()
{
    const std::string text = contract::Text + '\0';
    return {
        {"Texto", ErrorSuccess, RegSz, static_cast<std::uint32_t>(text.size()), text},
        // Names are compared without regard to case.
        {"TEXTO", ErrorSuccess, RegSz, static_cast<std::uint32_t>(text.size()), text},
        {"Expandible", ErrorSuccess, RegExpandSz, 28,
         std::string("%ProgramFiles%\\msinfo32.exe") + '\0'},
        {"Numero", ErrorSuccess, RegDword, 4, bytes({0xff, 0xff, 0xff, 0xff})},
        {"Corto", ErrorSuccess, RegDword, 2, bytes({0xff, 0xff})},
        {"Binario", ErrorSuccess, RegBinary, 3, "ABC"},
        {"Justo", ErrorSuccess, RegSz, 1024, std::string(1023, 'y') + '\0'},
        {"Largo", ErrorMoreData, RegSz, 1101, ""},
    };
}

} // namespace

// Texts given to setText have no closing NUL here, though the checks expect one when reading them
// back; setValue gets its bytes with the NUL written out. "Ausente" and contract::MissingKey must
// never be added, since the checks rely on their absence.
void fillContractValues(MemoryRegistry& registry)
{
    registry.setText(contract::Key, "Texto", contract::Text);
    registry.setValue(contract::Key, "Expandible", RegExpandSz,
                      std::string("%ProgramFiles%\\msinfo32.exe") + '\0');
    registry.setValue(contract::Key, "Numero", RegDword, bytes({0xff, 0xff, 0xff, 0xff}));
    registry.setValue(contract::Key, "Corto", RegDword, bytes({0xff, 0xff}));
    registry.setValue(contract::Key, "Binario", RegBinary, "ABC");
    registry.setText(contract::Key, "Largo", std::string(1100, 'x'));
    registry.setText(contract::Key, "Justo", std::string(1023, 'y'));
    registry.setText(contract::AccentedKey, "Versi\xc3\xb3n", "1.0");
    registry.setText(contract::WideKey, contract::WideName, contract::WideText);
}

// Opens, reads and closes three keys in turn, then tries a missing one. The steps depend on each
// other: if an open fails, the queries on its handle are still made and reported as further
// failures.
void checkRegistryLayer(RegistryLayer& registry, PlainCheck& check, const std::string& layer)
{
    const std::string where = layer + " layer";
    RegistryHandle key = 0;
    check.equal(registry.openKey(HkeyLocalMachine, "software\\TAVESKO pruebas", KeyQueryValue, key),
                ErrorSuccess, where, "open the test key, names in another case");
    check.verify(key != 0, where, "the open key is not 0");
    for (const ValueCase& row : valueCases()) {
        const std::string what = std::string("value ") + row.name;
        const Answer answer = query(registry, key, row.name);
        check.equal(answer.result, row.result, where, what + ": result");
        check.equal(answer.type, row.type, where, what + ": type");
        check.equal(answer.size, row.size, where, what + ": size");
        check.equal(answer.data, row.data, where, what + ": data");
    }
    check.equal(query(registry, key, "Ausente").result, ErrorFileNotFound, where,
                "a missing value");
    // With a room of 0 even a short text cannot fit, so this asks for the size alone.
    const Answer unroomed = query(registry, key, "Texto", 0);
    check.equal(unroomed.result, ErrorMoreData, where, "value Texto with no room: result");
    check.equal(unroomed.size, static_cast<long long>(contract::Text.size() + 1), where,
                "value Texto with no room: the size it needs");
    check.equal(registry.closeKey(key), ErrorSuccess, where, "close the test key");

    RegistryHandle accented = 0;
    check.equal(registry.openKey(HkeyLocalMachine, contract::AccentedKey, KeyQueryValue, accented),
                ErrorSuccess, where, "open a key whose name is not ASCII");
    const Answer version = query(registry, accented, "Versi\xc3\xb3n");
    check.equal(version.result, ErrorSuccess, where, "value whose name is not ASCII: result");
    check.equal(version.data, std::string("1.0") + '\0', where,
                "value whose name is not ASCII: data");
    check.equal(registry.closeKey(accented), ErrorSuccess, where, "close the key not in ASCII");

    RegistryHandle wide = 0;
    check.equal(registry.openKey(HkeyLocalMachine, contract::WideKey, KeyQueryValue, wide),
                ErrorSuccess, where, "open a key named outside the code page");
    const Answer path = query(registry, wide, contract::WideName);
    check.equal(path.result, ErrorSuccess, where, "value named outside the code page: result");
    check.equal(path.data, contract::WideText + '\0', where,
                "value named outside the code page: data");
    // Counted in bytes of UTF-8 plus the NUL, not in characters, so a caller can use it directly
    // as a buffer length.
    check.equal(path.size, static_cast<long long>(contract::WideText.size() + 1), where,
                "value named outside the code page: size in UTF-8");
    check.equal(registry.closeKey(wide), ErrorSuccess, where,
                "close the key outside the code page");

    // Starts as something other than 0, so the check below proves that the failed open itself
    // cleared it.
    RegistryHandle missing = 0x1234;
    check.equal(registry.openKey(HkeyLocalMachine, contract::MissingKey, KeyQueryValue, missing),
                ErrorFileNotFound, where, "open a missing key");
    check.equal(static_cast<long long>(missing), 0, where, "the handle of a failed open");
    check.equal(registry.closeKey(0), ErrorInvalidHandle, where, "close the handle 0");
}

// Needs a layer in which contract::Key grants reading only. A request is refused as a whole when
// it includes a right to write: 0x2003F and 0xF003F both contain the bits 0x0002 and 0x0004, which
// are also refused on their own.
void checkAccessRights(RegistryLayer& registry, PlainCheck& check, const std::string& layer)
{
    struct AccessCase {
        const char* name;
        std::uint32_t access;
        RegistryResult result;
    };
    const std::vector<AccessCase> cases = {
        {"the right to query values", KeyQueryValue, ErrorSuccess},
        {"every right to read", KeyRead, ErrorSuccess},
        {"the lookup's former rights, which include setting values and creating keys", 0x2003F,
         ErrorAccessDenied},
        {"only the right to set values", 0x0002, ErrorAccessDenied},
        {"only the right to create sub-keys", 0x0004, ErrorAccessDenied},
        {"every right", 0xF003F, ErrorAccessDenied},
    };
    for (const AccessCase& row : cases) {
        const std::string where
            = layer + " layer, the key that may only be read, asking for " + row.name;
        RegistryHandle key = 0x1234;
        check.equal(registry.openKey(HkeyLocalMachine, contract::Key, row.access, key), row.result,
                    where, "result");
        // Catches both mistakes: a success without a handle, and a refusal that leaves 0x1234 or
        // another handle behind.
        check.verify((key != 0) == (row.result == ErrorSuccess), where,
                     "a key only when the open succeeded");
        if (key != 0)
            check.equal(registry.closeKey(key), ErrorSuccess, where, "close");
    }
}

// Each row gets its own launcher and log, so the calls compared belong to one lookup alone.
void checkGetKeyValueOn(RegistryLayer& registry, PlainCheck& check, const std::string& layer)
{
    struct ReadCase {
        std::string key;
        const char* name;
        bool found;
        std::string keyVal;
        std::vector<std::string> calls;
    };
    const std::vector<std::string> opened = {"open", "close"};
    // GetKeyValue is expected to close even when the open failed, and then with the handle 0.
    const std::vector<std::string> failed = {"open failed", "close 0"};
    // Numbers come back as signed 32-bit decimals: four bytes of 0xff give -1, while the two of
    // "Corto" count as 0x0000ffff and give 65535. "Expandible" and "Binario" are found, yet leave
    // the caller's text alone because of their types. A failed lookup empties it.
    const std::vector<ReadCase> cases = {
        {contract::Key, "Texto", true, contract::Text, opened},
        {contract::Key, "Numero", true, "-1", opened},
        {contract::Key, "Corto", true, "65535", opened},
        {contract::Key, "Expandible", true, "before", opened},
        {contract::Key, "Binario", true, "before", opened},
        {contract::Key, "Justo", true, std::string(1023, 'y'), opened},
        {contract::Key, "Largo", false, "", opened},
        {contract::Key, "Ausente", false, "", opened},
        {contract::AccentedKey, "Versi\xc3\xb3n", true, "1.0", opened},
        {contract::WideKey, contract::WideName.c_str(), true, contract::WideText, opened},
        {contract::MissingKey, "Texto", false, "", failed},
    };
    for (const ReadCase& row : cases) {
        const std::string where = layer + " GetKeyValue: " + row.key + " " + row.name;
        CountingRegistry counting(registry);
        RecordingFiles files;
        RecordingStarter starter;
        SystemInfoLauncher launcher(counting, files, starter);
        // A marker that tells an untouched text from one that was emptied.
        std::string keyVal = "before";
        // Any result other than Found counts as not found, so the rows do not tell the kinds of
        // failure apart.
        check.verify((launcher.GetKeyValue(HkeyLocalMachine, row.key, row.name, keyVal)
                      == KeyValueRead::Found)
                         == row.found,
                     where, row.found ? "found" : "not found");
        check.equal(keyVal, row.keyVal, where, "KeyVal");
        check.equal(counting.calls, row.calls, where, "opens and closes");
    }
}
