# The staged install holds exactly the files of installed-files.txt: nothing missing, nothing
# left over. Run with -DSTAGE_DIR=... -DEXPECTED=...
cmake_path(ABSOLUTE_PATH STAGE_DIR NORMALIZE)
file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${STAGE_DIR} ${STAGE_DIR}/*)
list(SORT found)
file(STRINGS ${EXPECTED} expected REGEX "^[^#]")
list(SORT expected)

set(missing ${expected})
list(REMOVE_ITEM missing ${found})
set(unexpected ${found})
list(REMOVE_ITEM unexpected ${expected})
if(missing OR unexpected)
    list(JOIN missing "\n  " missing)
    list(JOIN unexpected "\n  " unexpected)
    message(FATAL_ERROR "The staged install differs from ${EXPECTED}.\n"
        "Missing:\n  ${missing}\nNot expected:\n  ${unexpected}")
endif()
list(LENGTH found count)
message(STATUS "The staged install holds the ${count} expected files.")
