# In a cross build, the tavesko_iconmaker target is the icon maker built for the build machine
# by a build of its own, since a program built for the target system cannot run here.
include(ExternalProject)
set(host_build ${CMAKE_CURRENT_BINARY_DIR}/iconmaker-host)
set(host_iconmaker ${host_build}/iconmaker/tavesko-iconmaker)
ExternalProject_Add(tavesko_iconmaker_host
    SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/host
    BINARY_DIR ${host_build}
    CMAKE_ARGS
        -DCMAKE_BUILD_TYPE=Release
        -DTAVESKO_WARNINGS_AS_ERRORS=${TAVESKO_WARNINGS_AS_ERRORS}
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${host_iconmaker}
    INSTALL_COMMAND "")
add_executable(tavesko_iconmaker IMPORTED GLOBAL)
set_target_properties(tavesko_iconmaker PROPERTIES IMPORTED_LOCATION ${host_iconmaker})
add_dependencies(tavesko_iconmaker tavesko_iconmaker_host)
