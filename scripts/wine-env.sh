#!/usr/bin/env bash
# A private Wine for the Windows build's tests: its own prefix, its own wineserver and its own
# Xvfb, never ~/.wine and never the user's display.
#
#   scripts/wine-env.sh start PREFIX          make the prefix if needed, start Xvfb and one
#                                             persistent wineserver, warm Wine up
#   scripts/wine-env.sh stop PREFIX           end that wineserver and that Xvfb
#   scripts/wine-env.sh run PREFIX CMD [ARG]  run CMD in that environment: a .exe through Wine,
#                                             anything else (a test script that calls wine
#                                             itself) as it is
#   scripts/wine-env.sh fresh DIR CMD [ARG]   like run, but in a new prefix under DIR with a
#                                             server and an Xvfb of its own, removed afterwards
#                                             (for tests that must start from a clean machine)
#
# The Windows build uses it as the cross-compiling emulator ("run PREFIX"), so every
# add_test(COMMAND target) and gtest_discover_tests goes through it; two ctest fixtures
# (cmake/WineTests.cmake) call start and stop around the run. A test that opens windows only
# needs the fixture: `run` exports DISPLAY of the private Xvfb when one runs, and otherwise
# unsets DISPLAY, so nothing ever opens on the user's screen. In CMake:
#   vendaro_wine_test(NAME my_test COMMAND my_test_exe)             # add_test + fixture
#   gtest_discover_tests(t PROPERTIES FIXTURES_REQUIRED vendaro_wine)
# In a shell:   scripts/wine-env.sh run build/windows/wine-prefix build/windows/x.exe
#
# Every command runs under `timeout` (VENDARO_WINE_TIMEOUT seconds, 120 by default), because a
# window program that finds no display waits forever. VENDARO_WINE_DPI=N given to `start` or
# `fresh` sets the prefix's screen resolution (96, 120, 144, 168, 192 dots per inch).
set -euo pipefail

usage() {
  echo "usage: $0 start|stop PREFIX | run PREFIX CMD [ARG...] | fresh DIR CMD [ARG...]" >&2
  exit 2
}
[ $# -ge 2 ] || usage
action=$1
export WINEPREFIX
WINEPREFIX=$(realpath -m "$2")
shift 2

export WINEARCH=win64
# -all silences Wine's chatter; err+module still shows a DLL that fails to load.
export WINEDEBUG=${VENDARO_WINEDEBUG:--all,err+module}
# No Mono or Gecko prompt, no desktop integration (menu entries, file associations) in ~.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}
timeout_seconds=${VENDARO_WINE_TIMEOUT:-120}

# The files that tell later calls about this prefix's Xvfb (scripts/xvfb.sh keeps its display
# and process there) and server.
set_state_paths() {
  xvfb_dir=$WINEPREFIX/.vendaro-xvfb
  server_file=$WINEPREFIX/.vendaro-server
}
set_state_paths
xvfb=$(dirname "$(realpath "$0")")/xvfb.sh

quiet() { "$@" </dev/null >/dev/null 2>&1; }

# Creates the prefix once (under a lock, since parallel tests may race for it): wineboot,
# Wine's own fonts linked in (Debian's Wine leaves C:\windows\Fonts empty and every face would
# fall back to DejaVu Sans), and no waiting for a window manager on every hide or close.
ensure_prefix() {
  [ -e "$WINEPREFIX/.vendaro-ready" ] && return 0
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    [ -e "$WINEPREFIX/.vendaro-ready" ] && exit 0
    rm -rf "$WINEPREFIX"
    # Prints "syswow64\rundll32.exe c0000135" without a 32-bit Wine; that is harmless.
    quiet timeout "$timeout_seconds" wine wineboot --init
    quiet timeout "$timeout_seconds" wineserver -w
    fonts=$WINEPREFIX/drive_c/windows/Fonts
    mkdir -p "$fonts"
    for font in /usr/share/wine/fonts/*; do
      [ -e "$font" ] && ln -sf "$font" "$fonts/"
    done
    quiet timeout "$timeout_seconds" wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
    quiet timeout "$timeout_seconds" wineserver -w
    touch "$WINEPREFIX/.vendaro-ready"
  ) 9>"$WINEPREFIX.lock"
}

use_private_display() {
  if [ -s "$xvfb_dir/display" ] && [ -s "$xvfb_dir/xvfb.pid" ] && kill -0 "$(cat "$xvfb_dir/xvfb.pid")" 2>/dev/null; then
    DISPLAY=$(cat "$xvfb_dir/display")
    export DISPLAY
  else
    unset DISPLAY
  fi
}

start_xvfb() {
  "$xvfb" start "$xvfb_dir" -screen 0 1280x1024x24 >/dev/null || {
    echo "wine-env: Xvfb did not start" >&2
    return 1
  }
}

stop_xvfb() { "$xvfb" stop "$xvfb_dir"; }

start() {
  ensure_prefix
  stop_xvfb
  start_xvfb
  use_private_display
  # One server for the whole run: without it each .exe waits for the previous server to wind
  # down. A server left from the build (test discovery) is ended first. Its standard streams
  # and those of Wine's background services go to /dev/null, or ctest would wait on them.
  quiet wineserver -k || true
  quiet timeout "$timeout_seconds" wineserver -w || true
  # It stays up while tests keep coming; should the run be cut short before `stop`, it ends
  # itself five minutes after its last client.
  quiet wineserver -p300
  quiet timeout "$timeout_seconds" wine cmd /c exit
  if [ -n "${VENDARO_WINE_DPI:-}" ]; then
    quiet timeout "$timeout_seconds" wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels \
      /t REG_DWORD /d "$VENDARO_WINE_DPI" /f
  fi
  # No window manager, whatever an earlier run that was cut short left in the kept prefix (a
  # test under a window manager sets it for itself).
  quiet timeout "$timeout_seconds" wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
  touch "$server_file"
}

stop() {
  rm -f "$server_file"
  quiet wineserver -k || true
  quiet timeout "$timeout_seconds" wineserver -w || true
  stop_xvfb
}

run() {
  [ $# -ge 1 ] || usage
  ensure_prefix
  use_private_display
  # Without a started server (a run outside ctest, or test discovery during the build), start
  # Wine's services first with their streams on /dev/null, so none holds the caller's pipe.
  [ -e "$server_file" ] || quiet timeout "$timeout_seconds" wine cmd /c exit || true
  case "$1" in
    *.exe | *.EXE) exec timeout -k 5 "$timeout_seconds" wine "$@" ;;
    *) exec timeout -k 5 "$timeout_seconds" "$@" ;;
  esac
}

fresh() {
  [ $# -ge 1 ] || usage
  local dir=$WINEPREFIX status=0
  mkdir -p "$dir"
  WINEPREFIX=$(mktemp -d "$dir/prefix.XXXXXX")
  rmdir "$WINEPREFIX"
  set_state_paths
  start
  (run "$@") || status=$?
  stop
  rm -rf "$WINEPREFIX" "$WINEPREFIX.lock"
  return "$status"
}

case "$action" in
  start) start ;;
  stop) stop ;;
  run) run "$@" ;;
  fresh) fresh "$@" ;;
  *) usage ;;
esac
