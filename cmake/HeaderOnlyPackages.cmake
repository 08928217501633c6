# The cross build takes the header-only libraries CLI11 and nlohmann/json from Debian's
# packages (libcli11-dev, nlohmann-json3-dev), which install them for the build machine.
#
# Their own package files would put /usr/include on the include path, and then the Linux C
# library's headers would shadow MinGW's. So the cross build gets a folder of its own with
# links to exactly those two header trees, and package files (found through CLI11_DIR and
# nlohmann_json_DIR) that make header-only targets of it: no Linux header besides those and
# no Linux library reaches a Windows executable. The version checks are Debian's own files.

set(host_headers ${PROJECT_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers}/include)

# vendaro_host_header_package(PACKAGE TARGET HEADER_DIR CONFIG_DIR)
function(vendaro_host_header_package package target header_dir config_dir)
  if(NOT IS_DIRECTORY /usr/include/${header_dir} OR
     NOT EXISTS ${config_dir}/${package}ConfigVersion.cmake)
    return() # find_package then reports the package as missing, naming the Debian package.
  endif()
  file(CREATE_LINK /usr/include/${header_dir} ${host_headers}/include/${header_dir} SYMBOLIC)
  set(dir ${host_headers}/cmake/${package})
  file(WRITE ${dir}/${package}ConfigVersion.cmake
       "include(\"${config_dir}/${package}ConfigVersion.cmake\")\n")
  file(WRITE ${dir}/${package}Config.cmake
       "if(NOT TARGET ${target})\n"
       "  add_library(${target} INTERFACE IMPORTED)\n"
       "  set_target_properties(${target} PROPERTIES\n"
       "    INTERFACE_INCLUDE_DIRECTORIES \"${host_headers}/include\")\n"
       "endif()\n")
  set(${package}_DIR ${dir} CACHE PATH "Package files of ${package} for the cross build" FORCE)
endfunction()

vendaro_host_header_package(CLI11 CLI11::CLI11 CLI /usr/share/cmake/CLI11)
vendaro_host_header_package(nlohmann_json nlohmann_json::nlohmann_json nlohmann
                            /usr/share/cmake/nlohmann_json)
