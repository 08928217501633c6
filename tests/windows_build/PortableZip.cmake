# The portable archive holds the two executables in one folder, and nothing else:
#   cmake -DZIP=vendaro-<version>-win64.zip -P PortableZip.cmake
string(REGEX REPLACE "\\.zip$" "" folder "${ZIP}")
get_filename_component(folder ${folder} NAME)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${ZIP}
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot list ${ZIP}")
endif()
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" entries "${listing}")
list(FILTER entries EXCLUDE REGEX "/$") # folders
list(SORT entries)
set(expected ${folder}/vendaro-calc.exe ${folder}/vendaro.exe)
if(NOT entries STREQUAL expected)
  message(FATAL_ERROR "${ZIP} holds '${entries}', expected '${expected}'")
endif()
message(STATUS "${ZIP}: ${entries}")
