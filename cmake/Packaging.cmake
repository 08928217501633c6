# Install rules and the Debian package.
#
# Installed: both executables, the desktop entry, the AppStream metainfo and the application
# icon in the hicolor theme, all named after the one application id; the manual pages and
# the bash completion of vendaro-calc. `cpack -G DEB` in the
# build tree makes vendaro_<version>_<arch>.deb from them.
include(GNUInstallDirs)

set(VENDARO_RELEASE_DATE "2026-12-18" CACHE STRING "Date of this release (YYYY-MM-DD), for the AppStream metainfo")

install(TARGETS vendaro-calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(TARGET vendaro)
  install(TARGETS vendaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  # Both desktop files name themselves and the icon after the id.
  set(linux_files ${PROJECT_BINARY_DIR}/generated/linux)
  configure_file(${PROJECT_SOURCE_DIR}/resources/linux/vendaro.desktop.in
                 ${linux_files}/${VENDARO_APP_ID}.desktop @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/resources/linux/vendaro.metainfo.xml.in
                 ${linux_files}/${VENDARO_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${linux_files}/${VENDARO_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${linux_files}/${VENDARO_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  foreach(size 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/vendaro-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${VENDARO_APP_ID}.png)
  endforeach()
endif()

# Manual pages, compressed as Debian keeps them, and the bash completion where
# bash-completion looks for it (by the command's name).
if(UNIX)
  set(man_pages vendaro-calc)
  if(TARGET vendaro)
    list(APPEND man_pages vendaro)
  endif()
  set(compressed_pages)
  foreach(page IN LISTS man_pages)
    set(source ${PROJECT_SOURCE_DIR}/man/${page}.1)
    set(compressed ${PROJECT_BINARY_DIR}/man/${page}.1.gz)
    add_custom_command(OUTPUT ${compressed}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
      COMMAND sh -c "gzip -9n <\"$0\" >\"$1\"" ${source} ${compressed}
      DEPENDS ${source} VERBATIM)
    list(APPEND compressed_pages ${compressed})
  endforeach()
  add_custom_target(vendaro_man_pages ALL DEPENDS ${compressed_pages})
  install(FILES ${compressed_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_SOURCE_DIR}/cli/vendaro-calc.bash
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME vendaro-calc)
endif()

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vendaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${VENDARO_COMPANY}")
set(CPACK_PACKAGE_CONTACT "${VENDARO_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "print layout planner")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Vendaro plans print jobs: for a paper format (A3 or A4), the margins, the\n"
  "size of a rectangular layout and the print run it shows how many copies fit\n"
  "on one sheet upright and turned, how many full sheets the run takes and how\n"
  "many copies are left over.\n"
  "\n"
  "The package holds the desktop program (vendaro) and the command-line\n"
  "calculator (vendaro-calc).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_NAME vendaro)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VENDARO_AUTHOR} <${VENDARO_CONTACT}>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps (dpkg-dev). Qt loads its platform plugin at run time,
# so no library dependency names the package that carries it: ask dpkg which one holds the xcb
# plugin of the Qt we build against (on Debian 12 it is libqt6gui6).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET vendaro)
  set(VENDARO_XCB_PACKAGE libqt6gui6)
  set(xcb_plugin ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms/libqxcb.so)
  execute_process(COMMAND dpkg-query -S ${xcb_plugin}
                  OUTPUT_VARIABLE xcb_owner RESULT_VARIABLE xcb_status ERROR_QUIET)
  if(xcb_status EQUAL 0 AND xcb_owner MATCHES "^([^:, ]+)")
    set(VENDARO_XCB_PACKAGE ${CMAKE_MATCH_1})
  endif()
  message(STATUS "Debian package: the xcb platform plugin comes from ${VENDARO_XCB_PACKAGE}")
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${VENDARO_XCB_PACKAGE} (>= ${Qt6_VERSION_MAJOR}.${Qt6_VERSION_MINOR})")
endif()
# The window font, "MS Sans Serif", comes from fonts-wine; without it the system's sans-serif face stands in.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-wine)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
