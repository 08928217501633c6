# Cross build for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix).
#
# The -posix compilers are the ones with the C++11 thread model (std::thread, std::mutex);
# -static links libstdc++, libgcc and winpthread into every .exe, so nothing but system DLLs
# has to sit beside it. Test programs run through Wine (the cross-compiling emulator).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VENDARO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VENDARO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VENDARO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VENDARO_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VENDARO_MINGW_TRIPLET})
# Programs (windres, wine, makensis) come from the build machine; headers, libraries and
# package configurations only from the Windows sysroot, so no Linux library is ever linked.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

find_program(VENDARO_WINE wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VENDARO_WINE})
