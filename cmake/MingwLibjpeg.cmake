# libjpeg for the Windows build. Debian has no mingw build of it, so the build makes one from
# Debian's own source package of libjpeg-turbo, the package the Linux program's
# libjpeg62-turbo is built from: fetched and checked by apt and unpacked with Debian's patches
# (scripts/debian-source.sh), then built as a static library with its SIMD code (nasm), while
# the build folder is configured, once per build folder. Gives the imported target
# JPEG::JPEG, as find_package(JPEG) does on Linux.
#
# What was built is recorded last, in install/recipe.txt; a fetch or build that stopped half
# way leaves no record, so the next configure starts that step again instead of using what
# was left.

include_guard(GLOBAL)

# The same version as the Linux build's libjpeg, unless one is asked for.
set(VENDARO_LIBJPEG_TURBO_VERSION "" CACHE STRING
  "Debian version of the libjpeg-turbo source package for the Windows build (empty: that of the installed libjpeg62-turbo-dev)")
set(libjpeg_version "${VENDARO_LIBJPEG_TURBO_VERSION}")
if(libjpeg_version STREQUAL "")
  execute_process(COMMAND dpkg-query -W -f=\${source:Version} libjpeg62-turbo-dev
                  OUTPUT_VARIABLE libjpeg_version ERROR_QUIET RESULT_VARIABLE missing)
  if(missing OR libjpeg_version STREQUAL "")
    message(FATAL_ERROR "The Windows build takes its libjpeg from the source of the installed "
      "libjpeg62-turbo-dev, which is not installed: run scripts/deps.sh windows (or set "
      "VENDARO_LIBJPEG_TURBO_VERSION to a Debian version of libjpeg-turbo).")
  endif()
endif()

set(libjpeg_root ${PROJECT_BINARY_DIR}/libjpeg-turbo)
set(libjpeg_tree ${libjpeg_root}/source/tree)
set(libjpeg_build ${libjpeg_root}/build)
set(libjpeg_prefix ${libjpeg_root}/install)
set(libjpeg_recipe "libjpeg-turbo ${libjpeg_version}: jpeg-static with SIMD, by ${CMAKE_C_COMPILER}")

# One step of its build, its output in a log of its own; a step that fails stops the configure.
function(vendaro_libjpeg_step name)
  set(log ${libjpeg_root}/${name}.log)
  execute_process(COMMAND ${ARGN} OUTPUT_FILE ${log} ERROR_FILE ${log} RESULT_VARIABLE failed)
  if(failed)
    set(hint "")
    if(name STREQUAL "configure")
      set(hint " (its SIMD code needs nasm: scripts/deps.sh windows installs it)")
    endif()
    message(FATAL_ERROR "libjpeg-turbo ${libjpeg_version} did not ${name} for mingw-w64${hint}, "
      "so the Windows build has no libjpeg. Its output: ${log}")
  endif()
endfunction()

set(built "")
if(EXISTS ${libjpeg_prefix}/recipe.txt)
  file(READ ${libjpeg_prefix}/recipe.txt built)
endif()
if(NOT built STREQUAL libjpeg_recipe)
  file(REMOVE_RECURSE ${libjpeg_build} ${libjpeg_prefix})

  set(fetched "")
  if(EXISTS ${libjpeg_root}/source/fetched.txt)
    file(READ ${libjpeg_root}/source/fetched.txt fetched)
  endif()
  if(NOT fetched STREQUAL libjpeg_version)
    message(STATUS "libjpeg: fetching Debian's source package libjpeg-turbo ${libjpeg_version}")
    file(REMOVE ${libjpeg_root}/source/fetched.txt)
    execute_process(
      COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/debian-source.sh
              libjpeg-turbo ${libjpeg_version} ${libjpeg_root}/source
      OUTPUT_QUIET ERROR_VARIABLE why RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "The Windows build needs libjpeg, made from Debian's source package "
        "libjpeg-turbo ${libjpeg_version}, and could not fetch it; nothing was built.\n${why}"
        "apt's whole output: ${libjpeg_root}/source/fetch.log")
    endif()
    file(WRITE ${libjpeg_root}/source/fetched.txt "${libjpeg_version}")
  endif()

  message(STATUS "libjpeg: building libjpeg-turbo ${libjpeg_version} for mingw-w64")
  # Its default prefix is a Windows path, which its own configure step cannot handle; the
  # presets build with 6 jobs, and so does this.
  vendaro_libjpeg_step(configure
    ${CMAKE_COMMAND} -S ${libjpeg_tree} -B ${libjpeg_build} -G ${CMAKE_GENERATOR}
    -DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}
    -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_PREFIX=${libjpeg_prefix}
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF
    -DWITH_SIMD=ON -DREQUIRE_SIMD=ON -Wno-dev)
  vendaro_libjpeg_step(build
    ${CMAKE_COMMAND} --build ${libjpeg_build} --target jpeg-static --parallel 6)

  # The library and its four public headers: what its install step would put there, without
  # building its programs first.
  file(COPY ${libjpeg_build}/libjpeg.a DESTINATION ${libjpeg_prefix}/lib)
  file(COPY ${libjpeg_tree}/jpeglib.h ${libjpeg_tree}/jmorecfg.h ${libjpeg_tree}/jerror.h
            ${libjpeg_build}/jconfig.h DESTINATION ${libjpeg_prefix}/include)
  file(WRITE ${libjpeg_prefix}/recipe.txt "${libjpeg_recipe}")
endif()
message(STATUS "libjpeg: libjpeg-turbo ${libjpeg_version}, static for mingw-w64, in ${libjpeg_prefix}")

add_library(JPEG::JPEG STATIC IMPORTED GLOBAL)
set_target_properties(JPEG::JPEG PROPERTIES
  IMPORTED_LOCATION ${libjpeg_prefix}/lib/libjpeg.a
  INTERFACE_INCLUDE_DIRECTORIES ${libjpeg_prefix}/include)
