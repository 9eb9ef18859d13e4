# The Windows installer, made on any machine by `cpack -G NSIS` in a build of the windows preset:
# the program into Program Files, a Start-menu shortcut and an uninstaller. Program Files is not
# writable for a standard user, so the shortcut starts the program with --user-settings, which
# keeps pelmo.ini in the user's own %APPDATA%\Tavesko: otherwise the language chosen there
# would never be remembered. A working folder per user would not do: the shortcut is made once
# for all users, and another user's folder does not exist until something makes it.
set(CPACK_GENERATOR NSIS)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${PROJECT_NAME})
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${PROJECT_NAME})
set(CPACK_NSIS_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_NSIS_DISPLAY_NAME ${PROJECT_NAME})
set(CPACK_NSIS_MUI_ICON ${TAVESKO_ICO_FILE})
set(CPACK_NSIS_MUI_UNIICON ${TAVESKO_ICO_FILE})
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\tavesko.exe")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# A 64-bit installer for a 64-bit program, which also runs where 32-bit programs cannot.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_PACKAGE_FILE_NAME tavesko-${PROJECT_VERSION}-win64)
set(CPACK_NSIS_CREATE_ICONS_EXTRA
    "CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\${PROJECT_NAME}.lnk' '$INSTDIR\\\\bin\\\\tavesko.exe' '--user-settings'")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete '$SMPROGRAMS\\\\$START_MENU\\\\${PROJECT_NAME}.lnk'")
# Beside it, the desktop entry's common lengths, each a shortcut that starts its own countdown at
# once: a jump list of tasks would need the shell's COM interfaces from the program itself.
foreach(minutes 1 3 5 10 20)
    set(shortcut "${PROJECT_NAME} - ${minutes} min.lnk")
    string(APPEND CPACK_NSIS_CREATE_ICONS_EXTRA
        "\nCreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\${shortcut}' '$INSTDIR\\\\bin\\\\tavesko.exe' '--user-settings --start ${minutes}:00'")
    string(APPEND CPACK_NSIS_DELETE_ICONS_EXTRA
        "\nDelete '$SMPROGRAMS\\\\$START_MENU\\\\${shortcut}'")
endforeach()
