# Warnings, sanitizers and Qt defines shared by every target of the project.
add_library(tavesko_compile_options INTERFACE)

if(MSVC)
    target_compile_options(tavesko_compile_options INTERFACE /W4 /utf-8 /permissive-)
    if(TAVESKO_WARNINGS_AS_ERRORS)
        target_compile_options(tavesko_compile_options INTERFACE /WX)
    endif()
else()
    target_compile_options(tavesko_compile_options INTERFACE
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
        -Wnon-virtual-dtor -Woverloaded-virtual)
    if(TAVESKO_WARNINGS_AS_ERRORS)
        target_compile_options(tavesko_compile_options INTERFACE -Werror)
    endif()
endif()

target_compile_definitions(tavesko_compile_options INTERFACE
    QT_NO_KEYWORDS QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)

# Program code spells out every text's encoding; tests may use plain literals for readability.
add_library(tavesko_strict_strings INTERFACE)
target_compile_definitions(tavesko_strict_strings INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING)

if(TAVESKO_SANITIZE)
    target_compile_options(tavesko_compile_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(tavesko_compile_options INTERFACE -fsanitize=address,undefined)
endif()
