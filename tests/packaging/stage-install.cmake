# Installs the build as its Debian package does, under /usr, into an empty staging directory.
# Run with -DBUILD_DIR=... -DSTAGE_DIR=...
file(REMOVE_RECURSE ${STAGE_DIR})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE_DIR}
            ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
    COMMAND_ERROR_IS_FATAL ANY)
