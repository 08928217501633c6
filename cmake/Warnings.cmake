# Strict warnings for the project's own targets only; third-party headers stay quiet.
function(vendaro_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual)
  # GCC 12 at -O2 and above warns of an overlapping memcpy inside libstdc++'s own
  # `"text" + std::string` (GCC bug 105329); the warning is about the library, not
  # our code, and a release build with warnings as errors would fail on it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()
