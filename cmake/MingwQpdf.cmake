# libqpdf for the Windows build. Debian has no mingw build of it, so the build makes one from
# Debian's own source package of qpdf, the package the Linux build's libqpdf-dev comes from:
# fetched and checked by apt and unpacked with Debian's patches (scripts/debian-source.sh),
# then built as a static library with its native crypto provider (no GnuTLS, no OpenSSL),
# Debian's zlib for mingw (libz-mingw-w64-dev) and the libjpeg-turbo this build makes
# (cmake/MingwLibjpeg.cmake), while the build folder is configured, once per build folder.
# Gives the imported target qpdf::libqpdf, as find_package(qpdf) does on Linux.
#
# What was built is recorded last, in install/recipe.txt; a fetch or build that stopped half
# way leaves no record, so the next configure starts that step again.
include_guard(GLOBAL)
include(${PROJECT_SOURCE_DIR}/cmake/MingwLibjpeg.cmake)

# The same version as the Linux build's libqpdf, unless one is asked for.
set(VENDARO_QPDF_VERSION "" CACHE STRING
  "Debian version of the qpdf source package for the Windows build (empty: that of the installed libqpdf-dev)")
set(qpdf_version "${VENDARO_QPDF_VERSION}")
if(qpdf_version STREQUAL "")
  execute_process(COMMAND dpkg-query -W -f=\${source:Version} libqpdf-dev
                  OUTPUT_VARIABLE qpdf_version ERROR_QUIET RESULT_VARIABLE missing)
  if(missing OR qpdf_version STREQUAL "")
    message(FATAL_ERROR "The Windows build takes its libqpdf from the source of the installed "
      "libqpdf-dev, which is not installed: run scripts/deps.sh windows (or set "
      "VENDARO_QPDF_VERSION to a Debian version of qpdf).")
  endif()
endif()

set(qpdf_sysroot /usr/${VENDARO_MINGW_TRIPLET})
if(NOT EXISTS ${qpdf_sysroot}/lib/libz.a OR NOT EXISTS ${qpdf_sysroot}/include/zlib.h)
  message(FATAL_ERROR "The Windows build's libqpdf needs zlib for mingw-w64, which is not "
    "installed: run scripts/deps.sh windows (it installs libz-mingw-w64-dev).")
endif()
get_target_property(qpdf_jpeg_library JPEG::JPEG IMPORTED_LOCATION)
get_target_property(qpdf_jpeg_include JPEG::JPEG INTERFACE_INCLUDE_DIRECTORIES)

set(qpdf_root ${PROJECT_BINARY_DIR}/qpdf)
set(qpdf_tree ${qpdf_root}/source/tree)
set(qpdf_build ${qpdf_root}/build)
set(qpdf_prefix ${qpdf_root}/install)
set(qpdf_recipe "qpdf ${qpdf_version}: libqpdf static, native crypto, by ${CMAKE_CXX_COMPILER}")

# One step of its build, its output in a log of its own; a step that fails stops the configure.
function(vendaro_qpdf_step name)
  set(log ${qpdf_root}/${name}.log)
  execute_process(COMMAND ${ARGN} OUTPUT_FILE ${log} ERROR_FILE ${log} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "qpdf ${qpdf_version} did not ${name} for mingw-w64, so the Windows "
      "build has no libqpdf. Its output: ${log}")
  endif()
endfunction()

set(built "")
if(EXISTS ${qpdf_prefix}/recipe.txt)
  file(READ ${qpdf_prefix}/recipe.txt built)
endif()
if(NOT built STREQUAL qpdf_recipe)
  file(REMOVE_RECURSE ${qpdf_build} ${qpdf_prefix})

  set(fetched "")
  if(EXISTS ${qpdf_root}/source/fetched.txt)
    file(READ ${qpdf_root}/source/fetched.txt fetched)
  endif()
  if(NOT fetched STREQUAL qpdf_version)
    message(STATUS "libqpdf: fetching Debian's source package qpdf ${qpdf_version}")
    file(REMOVE ${qpdf_root}/source/fetched.txt)
    execute_process(
      COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/debian-source.sh
              qpdf ${qpdf_version} ${qpdf_root}/source
      OUTPUT_QUIET ERROR_VARIABLE why RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "The Windows build needs libqpdf, made from Debian's source package "
        "qpdf ${qpdf_version}, and could not fetch it; nothing was built.\n${why}"
        "apt's whole output: ${qpdf_root}/source/fetch.log")
    endif()
    file(WRITE ${qpdf_root}/source/fetched.txt "${qpdf_version}")
  endif()

  message(STATUS "libqpdf: building qpdf ${qpdf_version} for mingw-w64")
  # qpdf's configure checks link with "Advapi32", a name that only a case-blind file system
  # finds as mingw's libadvapi32.a: without it every check fails (and large-file seeking,
  # among others, is left out). A folder of its own gives the library that name too.
  set(qpdf_names ${qpdf_root}/library-names)
  file(MAKE_DIRECTORY ${qpdf_names})
  file(CREATE_LINK ${qpdf_sysroot}/lib/libadvapi32.a ${qpdf_names}/libAdvapi32.a SYMBOLIC)
  # pkg-config would answer with the build machine's own zlib and libjpeg: the libraries are
  # named instead.
  set(qpdf_jobs 6)
  if(DEFINED ENV{CMAKE_BUILD_PARALLEL_LEVEL})
    set(qpdf_jobs $ENV{CMAKE_BUILD_PARALLEL_LEVEL})
  endif()
  vendaro_qpdf_step(configure
    ${CMAKE_COMMAND} -S ${qpdf_tree} -B ${qpdf_build} -G ${CMAKE_GENERATOR}
    -DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}
    -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
    -DCMAKE_BUILD_TYPE=Release
    "-DCMAKE_EXE_LINKER_FLAGS=-static -L${qpdf_names}"
    -DCMAKE_INSTALL_PREFIX=${qpdf_prefix}
    -DBUILD_SHARED_LIBS=OFF -DBUILD_STATIC_LIBS=ON -DBUILD_DOC=OFF
    -DREQUIRE_CRYPTO_NATIVE=ON -DUSE_IMPLICIT_CRYPTO=OFF
    -DPKG_CONFIG_EXECUTABLE=/bin/false
    -DZLIB_H_PATH=${qpdf_sysroot}/include -DZLIB_LIB_PATH=${qpdf_sysroot}/lib/libz.a
    -DLIBJPEG_H_PATH=${qpdf_jpeg_include} -DLIBJPEG_LIB_PATH=${qpdf_jpeg_library}
    -Wno-dev)
  vendaro_qpdf_step(build
    ${CMAKE_COMMAND} --build ${qpdf_build} --target libqpdf --parallel ${qpdf_jobs})

  # The library and its public headers: what its install step would put there, without
  # building its programs and tests first.
  file(COPY ${qpdf_build}/libqpdf/libqpdf.a DESTINATION ${qpdf_prefix}/lib)
  file(COPY ${qpdf_tree}/include/qpdf DESTINATION ${qpdf_prefix}/include)
  file(WRITE ${qpdf_prefix}/recipe.txt "${qpdf_recipe}")
endif()
message(STATUS "libqpdf: qpdf ${qpdf_version}, static for mingw-w64, in ${qpdf_prefix}")

add_library(qpdf::libqpdf STATIC IMPORTED GLOBAL)
# Its crypto provider draws random numbers from the system's (advapi32).
set_target_properties(qpdf::libqpdf PROPERTIES
  IMPORTED_LOCATION ${qpdf_prefix}/lib/libqpdf.a
  INTERFACE_INCLUDE_DIRECTORIES ${qpdf_prefix}/include
  INTERFACE_LINK_LIBRARIES "${qpdf_sysroot}/lib/libz.a;JPEG::JPEG;advapi32")
