// The stand-in registry answers as the Windows registry does for the same content (the Windows
// test runs the same checks on the real one), and keeps its open keys apart.
#include "plaincheck.h"
#include "registrycontract.h"

#include "sysinfo/memoryregistry.h"

using namespace tavesko;

namespace {

// Opens one key twice and shows that the two handles live apart: once the first is closed, it is
// refused for a query and for another close, while the second still answers.
void checkHandles(PlainCheck& check)
{
    const std::string where = "open keys";
    MemoryRegistry registry;
    registry.setText("SOFTWARE\\A", "V", "a");
    RegistryHandle first = 0;
    RegistryHandle second = 0;
    registry.openKey(HkeyLocalMachine, "SOFTWARE\\A", KeyQueryValue, first);
    registry.openKey(HkeyLocalMachine, "SOFTWARE\\A", KeyQueryValue, second);
    check.verify(first != second, where, "each open gives its own key");
    check.equal(registry.closeKey(first), ErrorSuccess, where, "close the first");
    std::string buffer(1024, '\0');
    // Goes in as the length of the buffer, which the query may fill.
    std::uint32_t size = 1024;
    std::uint32_t type = 0;
    check.equal(registry.queryValue(first, "V", type, buffer, size), ErrorInvalidHandle, where,
                "query a closed key");
    check.equal(registry.closeKey(first), ErrorInvalidHandle, where, "close it again");
    check.equal(registry.queryValue(second, "V", type, buffer, size), ErrorSuccess, where,
                "the second stays open");
    check.equal(registry.closeKey(second), ErrorSuccess, where, "close the second");

    RegistryHandle other = 0;
    // The same sub-key does exist under HKEY_LOCAL_MACHINE, so only the root can make this open
    // fail.
    check.equal(registry.openKey(0x80000001u, "SOFTWARE\\A", KeyQueryValue, other),
                ErrorFileNotFound, where, "no key under another root");
}

} // namespace

// The first three checks share one filled store, while `checkHandles` makes its own. What `finish`
// returns becomes the exit status of the process.
int main()
{
    PlainCheck check;
    MemoryRegistry registry;
    fillContractValues(registry);
    checkRegistryLayer(registry, check, "stand-in");
    checkAccessRights(registry, check, "stand-in");
    checkGetKeyValueOn(registry, check, "stand-in");
    checkHandles(check);
    return check.finish("tst_memoryregistry");
}
