/*
 * Keeps the option switches in an array indexed by the enum's value and mirrors them in a settings
 * store when there is one. The store is read once, in the constructor; afterwards isOn answers
 * from memory, and set changes memory first and then the store.
 */
#include "programoptions.h"

#include <QSettings>

namespace tavesko {

namespace {

// A saved choice is found again by these keys alone, so a changed key makes its option start as
// off.
QString keyOf(ProgramOption option)
{
    switch (option) {
    case ProgramOption::AlwaysOnTop:
        return QStringLiteral("options/alwaysOnTop");
    case ProgramOption::WarnBeforeEnd:
        return QStringLiteral("options/warnBeforeEnd");
    case ProgramOption::RepeatAlarm:
        return QStringLiteral("options/repeatAlarm");
    }
    return {};
}

// The enumerators count from 0, so OptionCount must grow with them to keep the index in range.
std::size_t indexOf(ProgramOption option)
{
    return static_cast<std::size_t>(option);
}

} // namespace

ProgramOptions::ProgramOptions(QSettings* store)
    : m_store(store)
{
    if (!m_store)
        return;
    // An option missing from this list would start as off, whatever the store holds.
    for (ProgramOption option :
         {ProgramOption::AlwaysOnTop, ProgramOption::WarnBeforeEnd, ProgramOption::RepeatAlarm})
        m_on[indexOf(option)] = m_store->value(keyOf(option), false).toBool();
}

bool ProgramOptions::isOn(ProgramOption option) const
{
    return m_on[indexOf(option)];
}

void ProgramOptions::set(ProgramOption option, bool on)
{
    m_on[indexOf(option)] = on;
    if (!m_store)
        return;
    m_store->setValue(keyOf(option), on);
    // Written at once: a program killed later still remembers the choice.
    m_store->sync();
}

} // namespace tavesko
