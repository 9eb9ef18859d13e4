# The Windows installer, made on any machine by `cpack -G NSIS` in a build of the windows preset:
# the program into Program Files, a Start-menu shortcut and an uninstaller. Program Files is not
# writable for a standard user, so the shortcut starts the program with its settings file in the
# user's own folder: otherwise the language chosen would never be remembered.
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
set(CPACK_PACKAGE_FILE_NAME tavesko-${PROJECT_VERSION}-win64)
set(CPACK_NSIS_CREATE_ICONS_EXTRA
    "CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\${PROJECT_NAME}.lnk' '$INSTDIR\\\\bin\\\\tavesko.exe' '${TAVESKO_SHORTCUT_ARGUMENTS}'")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete '$SMPROGRAMS\\\\$START_MENU\\\\${PROJECT_NAME}.lnk'")
