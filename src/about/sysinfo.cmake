# The System Information launcher, in two libraries that also build for Windows with mingw-w64:
# its portable logic, which must never need Qt, and this operating system's own registry, file
# test and program start, chosen here and nowhere else.
set(sysinfo_dir ${CMAKE_CURRENT_LIST_DIR})

add_library(tavesko_sysinfo STATIC)
target_sources(tavesko_sysinfo PRIVATE
    ${sysinfo_dir}/fileprobe.h
    ${sysinfo_dir}/memoryregistry.cpp ${sysinfo_dir}/memoryregistry.h
    ${sysinfo_dir}/messageshower.h
    ${sysinfo_dir}/programstarter.h
    ${sysinfo_dir}/registrylayer.h
    ${sysinfo_dir}/systeminfocandidates.cpp ${sysinfo_dir}/systeminfocandidates.h
    ${sysinfo_dir}/systeminfolauncher.cpp ${sysinfo_dir}/systeminfolauncher.h)
tavesko_include_root(tavesko_sysinfo about)
target_link_libraries(tavesko_sysinfo PRIVATE tavesko_version tavesko_compile_options)

add_library(tavesko_sysinfo_host STATIC)
target_sources(tavesko_sysinfo_host PRIVATE
    ${sysinfo_dir}/hostsystem.cpp ${sysinfo_dir}/hostsystem.h)
if(WIN32)
    target_sources(tavesko_sysinfo_host PRIVATE
        ${sysinfo_dir}/platform/fileprobe_windows.cpp
        ${sysinfo_dir}/platform/registry_windows.cpp
        ${sysinfo_dir}/platform/starter_windows.cpp
        ${sysinfo_dir}/platform/systemtext_windows.cpp
        ${sysinfo_dir}/platform/systemtext_windows.h)
    target_link_libraries(tavesko_sysinfo_host PRIVATE advapi32)
else()
    target_sources(tavesko_sysinfo_host PRIVATE
        ${sysinfo_dir}/platform/fileprobe_linux.cpp
        ${sysinfo_dir}/platform/registry_linux.cpp
        ${sysinfo_dir}/platform/starter_linux.cpp)
    target_link_libraries(tavesko_sysinfo_host PRIVATE Qt6::Core tavesko_strict_strings)
endif()
target_link_libraries(tavesko_sysinfo_host PUBLIC tavesko_sysinfo PRIVATE tavesko_compile_options)
