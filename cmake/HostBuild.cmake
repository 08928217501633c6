# The Windows build runs tools of the project's own on the build machine: the generator of
# the control tables (tools/controltable), and, for its tests, the calculator and the
# picture decoder built for Linux as references. They come from one Linux build of the same
# sources inside the Windows build folder (host/), with the build machine's own compiler and
# Debian's libraries, configured once and brought up to date by every build.
#
# Gives the executable target vendaro-controltable, as the Linux build has it, and
# VENDARO_HOST_BINARY_DIR, the folder of that build, for the references
# (tests/windows_build/CMakeLists.txt).

include(ExternalProject)

set(VENDARO_HOST_BINARY_DIR ${PROJECT_BINARY_DIR}/host)
set(host_controltable ${VENDARO_HOST_BINARY_DIR}/tools/controltable/vendaro-controltable)

ExternalProject_Add(vendaro_host
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${VENDARO_HOST_BINARY_DIR}
  CMAKE_GENERATOR Ninja
  CMAKE_ARGS
    -DCMAKE_BUILD_TYPE=Release
    -DVENDARO_BUILD_UI=OFF -DVENDARO_BUILD_TESTS=OFF -DVENDARO_BUILD_BENCH=OFF
    -DVENDARO_AUTHOR=${VENDARO_AUTHOR} -DVENDARO_CONTACT=${VENDARO_CONTACT}
    -DVENDARO_COMPANY=${VENDARO_COMPANY} -DVENDARO_MANIFEST_NAME=${VENDARO_MANIFEST_NAME}
  # Only the generator here: the tables wait for it, and for nothing else.
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${VENDARO_HOST_BINARY_DIR} --target vendaro-controltable
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${host_controltable}
  INSTALL_COMMAND "")

add_executable(vendaro-controltable IMPORTED GLOBAL)
set_target_properties(vendaro-controltable PROPERTIES IMPORTED_LOCATION ${host_controltable})
add_dependencies(vendaro-controltable vendaro_host)

# vendaro_host_programs(TARGET PROGRAM...): builds the host build's programs of those target
# names, after the generator, as the target TARGET.
function(vendaro_host_programs target)
  set(byproducts "")
  foreach(program IN LISTS ARGN)
    list(APPEND byproducts ${VENDARO_HOST_BINARY_DIR}/${program})
  endforeach()
  set(names "")
  foreach(program IN LISTS ARGN)
    get_filename_component(name ${program} NAME)
    list(APPEND names ${name})
  endforeach()
  add_custom_target(${target} ALL
    COMMAND ${CMAKE_COMMAND} --build ${VENDARO_HOST_BINARY_DIR} --target ${names}
    BYPRODUCTS ${byproducts}
    COMMENT "Building ${names} for the build machine"
    VERBATIM)
  add_dependencies(${target} vendaro_host)
endfunction()
