# This operating system's own registry, file test and program start for the System Information
# launcher, chosen here and nowhere else; the Windows side also builds with mingw-w64 alone.
set(hostsystem_dir ${CMAKE_CURRENT_LIST_DIR})

add_library(tavesko_sysinfo_host STATIC)
target_sources(tavesko_sysinfo_host PRIVATE
    ${hostsystem_dir}/hostsystem.cpp ${hostsystem_dir}/hostsystem.h)
if(WIN32)
    target_sources(tavesko_sysinfo_host PRIVATE
        ${hostsystem_dir}/platform/fileprobe_windows.cpp
        ${hostsystem_dir}/platform/registry_windows.cpp
        ${hostsystem_dir}/platform/starter_windows.cpp
        ${hostsystem_dir}/platform/systemtext_windows.cpp
        ${hostsystem_dir}/platform/systemtext_windows.h)
    target_link_libraries(tavesko_sysinfo_host PRIVATE advapi32)
else()
    target_sources(tavesko_sysinfo_host PRIVATE
        ${hostsystem_dir}/platform/fileprobe_linux.cpp
        ${hostsystem_dir}/platform/registry_linux.cpp
        ${hostsystem_dir}/platform/starter_linux.cpp)
    target_link_libraries(tavesko_sysinfo_host PRIVATE Qt6::Core tavesko_strict_strings)
endif()
tavesko_include_root(tavesko_sysinfo_host hostsystem)
target_link_libraries(tavesko_sysinfo_host PUBLIC tavesko_sysinfo PRIVATE tavesko_compile_options)
