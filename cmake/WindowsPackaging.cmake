# The Windows installer and the portable archive, made by CPack in the windows build:
#   cmake --build --preset windows --target package
# gives build/windows/vendaro-<version>-win64.exe (NSIS, Debian's makensis) and
# build/windows/vendaro-<version>-win64.zip (the two executables, nothing to install).
#
# The installer puts vendaro.exe and vendaro-calc.exe in Program Files\Vendaro, a Start-menu
# shortcut "Vendaro", an uninstaller and its entry in the list of installed programs (and no
# "Uninstall" shortcut: a program is removed from that list). It is a 64-bit installer
# (NSIS's amd64-unicode target), like the programs it carries. It runs silently with /S, shows
# no license page and never touches PATH. Its pages show the program's own pictures and its
# icon (resources/setup/, drawn by tools/picturegen).

install(TARGETS vendaro vendaro-calc RUNTIME DESTINATION .)
# The shortcut "Vendaro" to vendaro.exe, with the executable's own icon (MAINICON), and the
# same icon in the list of installed programs.
set(CPACK_NSIS_CREATE_ICONS_EXTRA
    "CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\Vendaro.lnk\" \"$INSTDIR\\vendaro.exe\" \"\" \"$INSTDIR\\vendaro.exe\" 0")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete \"$SMPROGRAMS\\$MUI_TEMP\\Vendaro.lnk\"")
set(CPACK_NSIS_INSTALLED_ICON_NAME vendaro.exe)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME vendaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${VENDARO_COMPANY}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Vendaro, print layout planner")
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_FILE_NAME ${VENDARO_PACKAGE_FILE_NAME})
set(CPACK_STRIP_FILES ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
# The zip unpacks into a folder of its own, vendaro-<version>-win64.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

# Program Files\Vendaro, the Start-menu folder Vendaro, registry key ...\Uninstall\Vendaro.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Vendaro)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Vendaro)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_PACKAGE_NAME "Vendaro ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
set(CPACK_NSIS_DISPLAY_NAME "Vendaro ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
set(CPACK_NSIS_CONTACT "${VENDARO_CONTACT}")
# The setup's icon (16 to 256 px) for the installer and the uninstaller, not the program's
# MAINICON; the welcome and finish pages' side picture (164 x 314) and the other pages'
# header picture (150 x 57).
set(setup_pictures ${PROJECT_SOURCE_DIR}/resources/setup)
set(CPACK_NSIS_MUI_ICON ${setup_pictures}/setup.ico)
set(CPACK_NSIS_MUI_UNIICON ${setup_pictures}/setup.ico)
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP ${setup_pictures}/welcome.bmp)
set(CPACK_NSIS_MUI_UNWELCOMEFINISHPAGE_BITMAP ${setup_pictures}/welcome.bmp)
set(CPACK_NSIS_MUI_HEADERIMAGE ${setup_pictures}/header.bmp)
set(CPACK_NSIS_MODIFY_PATH OFF)
set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# makensis builds a 32-bit installer unless told otherwise. The Start-menu folder is
# "Vendaro", not the installer's title.
string(CONCAT CPACK_NSIS_DEFINES
  "Target amd64-unicode\n"
  "  !define MUI_STARTMENUPAGE_DEFAULTFOLDER \"${CPACK_PACKAGE_INSTALL_DIRECTORY}\"")
# The uninstaller removes the key that remembers the installation folder, but would leave its
# parent, the maker's key, behind; remove both (the parent only when nothing else is in it).
string(CONCAT CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
  "DeleteRegKey SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}\"\n"
  "  DeleteRegKey /ifempty SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\"")
# Every value reaches CPack exactly as written here (quotes and backslashes included).
set(CPACK_VERBATIM_VARIABLES ON)

# CMake's own NSIS script always adds an "Uninstall" shortcut to the Start-menu folder, which
# Windows programs no longer have. CPack takes the script from CMAKE_MODULE_PATH first, so a
# copy made here from CMake's, with that one line left out, takes its place; a CMake whose
# script no longer holds the line stops the configure step rather than go on unnoticed.
set(nsis_template ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
file(READ ${nsis_template} template)
set(uninstall_shortcut
    "  CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\Uninstall.lnk\" \"$INSTDIR\\@CPACK_NSIS_UNINSTALL_NAME@.exe\"\n")
string(FIND "${template}" "${uninstall_shortcut}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${nsis_template} no longer creates the Uninstall shortcut as expected; "
                      "see cmake/WindowsPackaging.cmake")
endif()
string(REPLACE "${uninstall_shortcut}" "" template "${template}")
file(WRITE ${PROJECT_BINARY_DIR}/cpack-templates/NSIS.template.in "${template}")
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_BINARY_DIR}/cpack-templates)
include(CPack)

# The installer's test (label "installer"): a fresh Wine prefix, silent install, checks,
# silent uninstall; and the portable archive's contents. They need the package built first,
# so the test preset "windows" leaves them out and the workflow preset "windows-installer"
# builds the package, then runs them.
if(VENDARO_BUILD_TESTS)
  add_test(NAME installer
    COMMAND ${VENDARO_WINE_ENV} fresh ${PROJECT_BINARY_DIR}/wine-installer
            bash ${PROJECT_SOURCE_DIR}/tests/windows_build/installer.sh
            ${PROJECT_BINARY_DIR}/${VENDARO_PACKAGE_FILE_NAME}.exe "${VENDARO_COMPANY}")
  set_tests_properties(installer PROPERTIES LABELS installer TIMEOUT 300)
  add_test(NAME portable_zip
    COMMAND ${CMAKE_COMMAND} -DZIP=${PROJECT_BINARY_DIR}/${VENDARO_PACKAGE_FILE_NAME}.zip
            -P ${PROJECT_SOURCE_DIR}/tests/windows_build/PortableZip.cmake)
  set_tests_properties(portable_zip PROPERTIES LABELS installer TIMEOUT 60)
endif()
