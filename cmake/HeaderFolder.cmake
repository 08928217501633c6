# vendaro_header_folder(TARGET HEADER FOLDER PACKAGE): puts FOLDER, where Debian's header-only
# PACKAGE keeps HEADER, on TARGET's private include path, and only that folder, so that the
# cross build sees no other Linux header. Stops, naming the package, where it is missing.
function(vendaro_header_folder target header folder package)
  string(MAKE_C_IDENTIFIER "VENDARO_${package}_DIR" found)
  string(TOUPPER ${found} found)
  find_path(${found} ${header} PATHS ${folder} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT ${found})
    message(FATAL_ERROR "${folder}/${header} is missing: install ${package} (scripts/deps.sh run)")
  endif()
  target_include_directories(${target} SYSTEM PRIVATE ${${found}})
endfunction()
