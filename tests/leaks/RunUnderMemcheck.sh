#!/usr/bin/env bash
# A whole run of the desktop program under Valgrind's Memcheck, driven like a user on a
# private X server: start, calculate, a message box, the About window shown and dismissed,
# Exit. Fails on any leak (definite or indirect) or memory error that the suppressions
# file does not name, and on any exit status but 0.
#
#   RunUnderMemcheck.sh <vendaro executable> <suppressions file>
#
# Exits 77 (skipped) when Xvfb, xdotool or valgrind is missing, or when the executable is
# built with AddressSanitizer, which Memcheck cannot run.
set -uo pipefail

exe=${1:?usage: $0 <vendaro executable> <suppressions file>}
suppressions=${2:?usage: $0 <vendaro executable> <suppressions file>}

skip() { echo "SKIP: $*"; exit 77; }
for tool in Xvfb xdotool valgrind; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
if readelf -d "$exe" 2>/dev/null | grep -q 'libasan'; then
  skip "$exe is built with AddressSanitizer; its leaks are LeakSanitizer's to report"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/vendaro-memcheck.XXXXXX") || { echo "FAIL: cannot make a temporary folder"; exit 1; }
xvfb_pid=
program_pid=
finish() {
  [ -n "$program_pid" ] && kill -- "-$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' HUP INT PIPE TERM # so that the clean-up runs on these too

fail() {
  echo "FAIL: $*"
  [ -s "$work/memcheck.log" ] && { echo "--- Memcheck log ---"; cat "$work/memcheck.log"; }
  exit 1
}

# A private X server on a free display number, which it writes once it is ready; it must
# not reset when its last client (an xdotool query) leaves while the program connects.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log"; skip "Xvfb does not start here"; }
  sleep 0.1
done
[ -s "$work/display" ] || skip "Xvfb gave no display number"
export DISPLAY=":$(head -n1 "$work/display")"

# The program as a desktop starts it, with nothing of this shell's session: a session bus
# of its own where dbus-run-session is there (else none at all, so that libdbus does not
# fork a launcher), a runtime directory of its own. It runs in a process group of its own,
# which the end of this script stops if it is still there.
mkdir -m 700 "$work/runtime"
if command -v dbus-run-session >/dev/null; then
  session=(dbus-run-session --)
else
  session=(env DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus")
fi
setsid env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS \
  -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$work/runtime" "${session[@]}" \
  valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect \
  --errors-for-leak-kinds=definite,indirect --error-exitcode=42 --num-callers=50 \
  --child-silent-after-fork=yes --suppressions="$suppressions" \
  --log-file="$work/memcheck.log" "$exe" >"$work/program.log" 2>&1 &
program_pid=$!

# Waits until exactly $2 visible windows carry the title $1 (an anchored pattern).
windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null; }
wait_for_windows() {
  local deadline=$((SECONDS + $3))
  while [ $SECONDS -lt "$deadline" ]; do
    [ "$(windows "$1" | wc -l)" -eq "$2" ] && return 0
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended early"
    sleep 0.2
  done
  fail "no $2 window(s) titled $1 within $3 s"
}
# Left click at a point of a window's client area.
click() { xdotool mousemove --sync --window "$1" "$2" "$3" click 1; }

main_title='^Vendaro 1\.2$' # also the caption of every message box
about_title='^О программе$'

# Start-up under Memcheck takes a while.
wait_for_windows "$main_title" 1 180
main=$(windows "$main_title")

# Points from the window layouts: the centres of bbCalc, edInWidth, bbAbout, bbExit and
# of the About window's Ok button.
calc=(432 204) width=(163 207) about=(432 252) exit=(568 252) ok=(103 172)

# The defaults calculate without a message.
click "$main" "${calc[@]}"
sleep 1
[ "$(windows "$main_title" | wc -l)" -eq 1 ] || fail "the defaults gave a message"

# A width of "abc" gives the width message; Enter closes it.
click "$main" "${width[@]}"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 abc
click "$main" "${calc[@]}"
wait_for_windows "$main_title" 2 60
box=$(windows "$main_title" | grep -vx "$main")
xdotool windowfocus --sync "$box"
xdotool key Return
wait_for_windows "$main_title" 1 60

# The About window, shown and dismissed with its Ok button.
click "$main" "${about[@]}"
wait_for_windows "$about_title" 1 60
click "$(windows "$about_title")" "${ok[@]}"
wait_for_windows "$about_title" 0 60

# Exit ends the program, and Memcheck's report with it.
click "$main" "${exit[@]}"
for _ in $(seq 1200); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end after Exit"
wait "$program_pid"
status=$?
program_pid=

grep -E 'definitely lost:|indirectly lost:|possibly lost:|still reachable:|suppressed:|ERROR SUMMARY:' \
  "$work/memcheck.log" | sed 's/^==[0-9]*== */  /'
case $status in
  0) echo "PASS: no leak or memory error beyond the suppressed ones" ;;
  42) fail "Memcheck found leaks or memory errors" ;;
  *) cat "$work/program.log"; fail "the program exited with status $status" ;;
esac
