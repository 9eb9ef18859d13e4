/*
 * Makes the three services before the launcher, which is built from them.
 */
#include "hostsystem.h"

namespace tavesko {

HostSystemInfo::HostSystemInfo()
    : m_registry(makeHostRegistry())
    , m_files(makeHostFileProbe())
    , m_starter(makeHostStarter())
    , m_launcher(*m_registry, *m_files, *m_starter)
{
}

} // namespace tavesko
