/*
 * Holds each option's state in an array, filled once from the settings store when the object is
 * built. Reads come from the array alone, while a change goes to the array and then to the store.
 * Enum values index both the array and the key table.
 */
#include "programoptions.h"

#include <QSettings>

namespace tavesko {

namespace {

std::size_t indexOf(ProgramOption option)
{
    return static_cast<std::size_t>(option);
}

constexpr bool rowsFollowTheEnum()
{
    for (std::size_t row = 0; row < ProgramOptionKeys.size(); ++row) {
        if (static_cast<std::size_t>(ProgramOptionKeys[row].option) != row)
            return false;
    }
    return true;
}
static_assert(rowsFollowTheEnum(), "each option's row stands where the enum counts it");

QString keyOf(ProgramOption option)
{
    return QLatin1String(ProgramOptionKeys[indexOf(option)].key);
}

} // namespace

ProgramOptions::ProgramOptions(QSettings* store)
    : m_store(store)
{
    if (!m_store)
        return;
    for (const ProgramOptionKey& row : ProgramOptionKeys)
        m_on[indexOf(row.option)] = m_store->value(QLatin1String(row.key), false).toBool();
}

bool ProgramOptions::isOn(ProgramOption option) const
{
    return m_on[indexOf(option)];
}

void ProgramOptions::set(ProgramOption option, bool on)
{
    // Set before the store is looked at, so without one the choice still holds for this run.
    m_on[indexOf(option)] = on;
    if (!m_store)
        return;
    m_store->setValue(keyOf(option), on);
    // Written at once: a program killed later still remembers the choice.
    m_store->sync();
}

} // namespace tavesko
