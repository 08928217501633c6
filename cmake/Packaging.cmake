# Install rules and the Debian package.
#
# Installed: both executables, the desktop entry, the AppStream metainfo and the application
# icon in the hicolor theme, all named after the one application id; the manual pages and
# the bash completion of vendaro-calc; the copyright file and the changelog. `cpack -G DEB`
# in the build tree makes vendaro_<version>_<arch>.deb from them.
include(GNUInstallDirs)

set(VENDARO_RELEASE_DATE "2026-12-18" CACHE STRING "Date of this release (YYYY-MM-DD), for the AppStream metainfo")

set(programs vendaro-calc)
if(TARGET vendaro)
  list(APPEND programs vendaro)
endif()
install(TARGETS ${programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (the package's, or `cmake --install --strip`) also drops the compiler's
# .comment section, which strip keeps, as Debian's own packages do.
foreach(program IN LISTS programs)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${program}>\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endforeach()

if(TARGET vendaro)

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

# The copyright file (machine-readable, DEP-5) and the changelog (Debian's format, compressed
# as Debian keeps it), where Debian's policy wants them: /usr/share/doc/vendaro.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/vendaro)
set(changelog ${PROJECT_SOURCE_DIR}/resources/debian/changelog)
# The newest entry is this release: its version is the project's, its date the release date.
file(STRINGS ${changelog} changelog_head LIMIT_COUNT 1)
string(REPLACE "." "\\." version_pattern ${PROJECT_VERSION})
if(NOT changelog_head MATCHES "^vendaro \\(${version_pattern}\\) ")
  message(FATAL_ERROR "resources/debian/changelog begins with '${changelog_head}'; "
                      "add an entry for version ${PROJECT_VERSION} at its top")
endif()
file(STRINGS ${changelog} changelog_trailer REGEX "^ -- " LIMIT_COUNT 1)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
if(changelog_trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  list(FIND months ${CMAKE_MATCH_2} month)
  math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
  string(LENGTH ${month} digits)
  if(digits EQUAL 1)
    set(month 0${month})
  endif()
  set(changelog_date ${CMAKE_MATCH_3}-${month}-${CMAKE_MATCH_1})
endif()
if(NOT changelog_date STREQUAL VENDARO_RELEASE_DATE)
  message(FATAL_ERROR "the newest entry of resources/debian/changelog is dated "
                      "'${changelog_trailer}', not the release date ${VENDARO_RELEASE_DATE}")
endif()
string(SUBSTRING ${VENDARO_RELEASE_DATE} 0 4 VENDARO_COPYRIGHT_YEAR)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/copyright.in
               ${PROJECT_BINARY_DIR}/generated/debian/copyright @ONLY)
set(compressed_changelog ${PROJECT_BINARY_DIR}/generated/debian/changelog.gz)
add_custom_command(OUTPUT ${compressed_changelog}
  COMMAND sh -c "gzip -9n <\"$0\" >\"$1\"" ${changelog} ${compressed_changelog}
  DEPENDS ${changelog} VERBATIM)
add_custom_target(vendaro_changelog ALL DEPENDS ${compressed_changelog})
install(FILES ${PROJECT_BINARY_DIR}/generated/debian/copyright ${compressed_changelog}
        DESTINATION ${doc_dir})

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
# plugin of the Qt we build against. On Debian 12 that is libqt6gui6, which also carries
# QtGui and so is named by dpkg-shlibdeps already; it is added only when it is another package,
# so that Depends names each package once.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET vendaro)
  function(vendaro_debian_owner file result)
    file(REAL_PATH ${file} file)
    execute_process(COMMAND dpkg-query -S ${file}
                    OUTPUT_VARIABLE owner RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0 AND owner MATCHES "^([^:, ]+)")
      set(${result} ${CMAKE_MATCH_1} PARENT_SCOPE)
    else()
      set(${result} "" PARENT_SCOPE)
    endif()
  endfunction()
  vendaro_debian_owner(${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms/libqxcb.so xcb_package)
  get_target_property(qt_gui_library Qt6::Gui LOCATION)
  vendaro_debian_owner(${qt_gui_library} qt_gui_package)
  if(xcb_package STREQUAL "")
    set(xcb_package libqt6gui6)
  endif()
  message(STATUS "Debian package: the xcb platform plugin comes from ${xcb_package}")
  if(NOT xcb_package STREQUAL qt_gui_package)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${xcb_package} (>= ${Qt6_VERSION_MAJOR}.${Qt6_VERSION_MINOR})")
  endif()
endif()
# The window font, "MS Sans Serif", comes from fonts-wine; without it the system's sans-serif face stands in.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-wine)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
