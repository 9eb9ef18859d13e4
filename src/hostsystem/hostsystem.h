#pragma once

#include "sysinfo/fileprobe.h"
#include "sysinfo/programstarter.h"
#include "sysinfo/registrylayer.h"
#include "sysinfo/systeminfolauncher.h"

#include <memory>

namespace tavesko {

// This operating system's own registry, file test and program start. On Windows they are the
// system's; elsewhere the registry is a stand-in that names the desktop's own system
// information program, found when it is made.
std::unique_ptr<RegistryLayer> makeHostRegistry();
std::unique_ptr<FileProbe> makeHostFileProbe();
std::unique_ptr<ProgramStarter> makeHostStarter();

// The System Information launcher on this operating system's own services.
class HostSystemInfo {
public:
    HostSystemInfo();

    SystemInfoLauncher& launcher() { return m_launcher; }

private:
    std::unique_ptr<RegistryLayer> m_registry;
    std::unique_ptr<FileProbe> m_files;
    std::unique_ptr<ProgramStarter> m_starter;
    SystemInfoLauncher m_launcher;
};

} // namespace tavesko
