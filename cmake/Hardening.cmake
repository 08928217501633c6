# The hardening that Debian gives its own packages (dpkg-buildflags with hardening=+all), for
# every target of the Linux build: a stack protector, fortified libc functions, format
# strings checked, position-independent executables, and relocations read-only after start-up
# with every symbol bound at once (full RELRO); and stack clash protection, which
# hardening-check also asks for. The Debian package is built with it, and lintian and
# hardening-check confirm it (scripts/check-package.sh). Control-flow protection
# (-fcf-protection) is left out: Debian 12's C start-up files carry no IBT/SHSTK note, so
# the linker would never mark a program as protected.
#
# The sanitizer presets turn it off: the sanitizers check memory themselves, and fortified
# functions would take the calls they watch away from them.
option(VENDARO_HARDENING "Build with Debian's hardening flags (not for the sanitizer builds)" ON)

if(VENDARO_HARDENING AND NOT WIN32)
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security
    # glibc fortifies only optimised code and warns about the rest.
    $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  include(CheckCXXCompilerFlag)
  check_cxx_compiler_flag(-fstack-clash-protection VENDARO_HAS_STACK_CLASH_PROTECTION)
  if(VENDARO_HAS_STACK_CLASH_PROTECTION)
    add_compile_options(-fstack-clash-protection)
  endif()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
