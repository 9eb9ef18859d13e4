# Gives a library an include root that holds its own folder and nothing else, so that
# "<folder>/<file>.h" resolves in the library and in what links it, and nowhere else: an include
# against the direction of the dependencies fails to build instead of working by accident.
function(tavesko_include_root target folder)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    # Laid anew at each configure, so that a folder the library no longer owns does not linger in
    # an old build tree; this removes the links, never what they point to.
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_LIST_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
