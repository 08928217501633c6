# Configures the resource script of vendaro.exe and its manifest into the build tree.
# Sets VENDARO_WINDOWS_RC (the script to compile) and VENDARO_WINDOWS_RC_INPUTS (every file
# the compiled resources depend on) in the including scope, and defines
# vendaro_windows_resources(target), which links them into a Windows executable. Used by the
# Win32 front end and by the resource tests; including it twice writes the same files again.

if(NOT DEFINED VENDARO_MANIFEST_NAME OR VENDARO_MANIFEST_NAME STREQUAL "")
  message(FATAL_ERROR "VENDARO_MANIFEST_NAME (the name of the manifest's own identity) is not set; "
                      "the top-level CMakeLists.txt sets it with the other build settings")
endif()

set(VENDARO_ICON_FILE ${PROJECT_SOURCE_DIR}/resources/icons/vendaro.ico)
set(VENDARO_MANIFEST_FILE ${PROJECT_BINARY_DIR}/generated/windows/vendaro.manifest)
set(VENDARO_WINDOWS_RC ${PROJECT_BINARY_DIR}/generated/windows/vendaro.rc)

configure_file(${CMAKE_CURRENT_LIST_DIR}/vendaro.manifest.in ${VENDARO_MANIFEST_FILE} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/vendaro.rc.in ${VENDARO_WINDOWS_RC} @ONLY)

set(VENDARO_WINDOWS_RC_INPUTS ${VENDARO_WINDOWS_RC} ${VENDARO_MANIFEST_FILE} ${VENDARO_ICON_FILE})

# Links the icon, the version block and the manifest into TARGET (a Windows executable).
# The resource compiler does not report the files a script pulls in, so they are named as
# the script's dependencies: a new icon or manifest rebuilds it.
function(vendaro_windows_resources target)
  target_sources(${target} PRIVATE ${VENDARO_WINDOWS_RC})
  set_source_files_properties(${VENDARO_WINDOWS_RC} TARGET_DIRECTORY ${target} PROPERTIES
    OBJECT_DEPENDS "${VENDARO_ICON_FILE};${VENDARO_MANIFEST_FILE}")
endfunction()
