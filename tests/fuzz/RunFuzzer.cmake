# Runs the libFuzzer build of the fuzz target for VENDARO_FUZZ_SECONDS (60 by default) from
# the seed corpus; new inputs go to a fresh folder, a failing input to the same place.
#   cmake -DFUZZER=PATH -DSEEDS=DIR -DWORK=DIR -P RunFuzzer.cmake
set(seconds 60)
if(DEFINED ENV{VENDARO_FUZZ_SECONDS})
  set(seconds $ENV{VENDARO_FUZZ_SECONDS})
endif()
file(REMOVE_RECURSE ${WORK}/corpus)
file(MAKE_DIRECTORY ${WORK}/corpus)
message(STATUS "fuzzing for ${seconds} s")
execute_process(
  COMMAND ${FUZZER} -max_total_time=${seconds} -print_final_stats=1 -artifact_prefix=${WORK}/
          ${WORK}/corpus ${SEEDS}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the fuzzer found a failing input (status ${status}); it is in ${WORK}/")
endif()
message(STATUS "fuzzing: no finding in ${seconds} s")
