# The System Information launcher's portable logic, which must never need Qt and also builds for
# Windows with mingw-w64: the lookup, its registry layer and the in-memory registry.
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
tavesko_include_root(tavesko_sysinfo sysinfo)
target_link_libraries(tavesko_sysinfo PRIVATE tavesko_version tavesko_compile_options)
