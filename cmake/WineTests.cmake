# Tests of the Windows build run under Wine, in a prefix of the build's own
# (build/windows/wine-prefix), with one wineserver and one private Xvfb for the whole ctest run.
#
# Included by the top-level CMakeLists.txt before any target is made, because it sets the
# emulator every .exe target takes: scripts/wine-env.sh, which gives Wine that prefix (also
# when gtest_discover_tests lists the tests during the build). The fixture vendaro_wine starts
# Xvfb and the server before the first Wine test and ends them after the last.
#
# A test that runs a .exe (NO_DISPLAY when it opens no window, see below):
#   vendaro_wine_test(NAME my_test COMMAND my_test_target [ARGS...] [TIMEOUT seconds]
#                     [LABELS ...] [NO_DISPLAY])
# A GoogleTest suite (listing its tests runs Wine during the build, and the first run makes
# the prefix, which takes a few seconds more than gtest_discover_tests waits by default):
#   vendaro_gtest_suite(my_tests label) (tests/CMakeLists.txt)
# A shell test that calls wine itself: vendaro_wine_test(NAME x COMMAND ${VENDARO_WINE_RUN}
#   /bin/sh script.sh ...) runs it with WINEPREFIX, WINEARCH, WINEDEBUG and DISPLAY set.

set(VENDARO_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
set(VENDARO_WINE_ENV ${PROJECT_SOURCE_DIR}/scripts/wine-env.sh)
# The command that runs anything in the build's Wine environment (a list, for add_test).
set(VENDARO_WINE_RUN ${VENDARO_WINE_ENV} run ${VENDARO_WINE_PREFIX})
set(CMAKE_CROSSCOMPILING_EMULATOR ${VENDARO_WINE_RUN})
set(VENDARO_WINE_DISCOVERY_TIMEOUT 120)

if(VENDARO_BUILD_TESTS)
  add_test(NAME wine_start COMMAND ${VENDARO_WINE_ENV} start ${VENDARO_WINE_PREFIX})
  set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP vendaro_wine TIMEOUT 300 LABELS wine)
  add_test(NAME wine_stop COMMAND ${VENDARO_WINE_ENV} stop ${VENDARO_WINE_PREFIX})
  set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP vendaro_wine TIMEOUT 120 LABELS wine)
endif()

# add_test under the Wine fixture. TIMEOUT (seconds, 60 by default) only catches a hang.
# The test has the private display to itself (one at a time, even under ctest -j): programs
# on one display take the focus and the activation from each other. A test that opens no
# window says NO_DISPLAY and runs beside the others.
function(vendaro_wine_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "NO_DISPLAY" "NAME;TIMEOUT" "COMMAND;LABELS")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 60)
  endif()
  add_test(NAME ${arg_NAME} COMMAND ${arg_COMMAND})
  set_tests_properties(${arg_NAME} PROPERTIES FIXTURES_REQUIRED vendaro_wine TIMEOUT ${arg_TIMEOUT})
  if(NOT arg_NO_DISPLAY)
    set_tests_properties(${arg_NAME} PROPERTIES RESOURCE_LOCK vendaro_wine_display)
  endif()
  if(arg_LABELS)
    set_tests_properties(${arg_NAME} PROPERTIES LABELS "${arg_LABELS}")
  endif()
endfunction()
