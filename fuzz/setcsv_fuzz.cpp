// A table of problems with a header row, read from any bytes: it keeps every promise of a set's
// source.

#include "setreadingpromises.h"

#include "training/csvsource.h"

using namespace tavesko;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    fuzz::expectSetReading(problemsFromCsv(bytes), bytes);
    return 0;
}
