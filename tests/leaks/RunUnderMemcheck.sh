#!/usr/bin/env bash
# A whole run of the desktop program under Valgrind's Memcheck, driven like a user on a
# private X server: start, calculate, a message box, the About window shown and dismissed,
# Exit. Fails on any leak (definite or indirect) or memory error that the suppressions
# file does not name, and on any exit status but 0.
#
#   RunUnderMemcheck.sh <vendaro executable> <suppressions file>
#
# Exits 77 (skipped) when a tool is missing, or when the executable is built with
# AddressSanitizer, which Memcheck cannot run.
# shellcheck source=../e2e/lib.sh
. "$(dirname "$0")/../e2e/lib.sh"

[ $# -eq 2 ] || { say "usage: $0 <vendaro executable> <suppressions file>" >&2; exit 2; }
e2e_need_tools
e2e_need valgrind valgrind readelf binutils
if readelf -d "$1" 2>/dev/null | grep -q 'libasan'; then
    say "SKIP: $1 is built with AddressSanitizer; its leaks are LeakSanitizer's to report"
    exit "$E2E_SKIP"
fi
suppressions=$(readlink -f "$2")
e2e_init "$1"
# Start-up under Memcheck takes a while.
E2E_WAIT=$((E2E_WAIT * 6))

E2E_WRAPPER=(valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect
    --errors-for-leak-kinds=definite,indirect --error-exitcode=42 --num-callers=50
    --child-silent-after-fork=yes "--suppressions=$suppressions"
    "--log-file=$E2E_TMP/memcheck.log")
e2e_start_x
e2e_start_program vendaro
session=$SESSION_PID program=$PROGRAM_PID
wait_until "a window titled \"$MAIN_TITLE\"" find_window "$program" "$MAIN_TITLE"
main=$FOUND

step "the defaults calculate without a message"
results_sum "$main"
placeholders=$SUM
click "$main" "$CALC_X" "$CALC_Y"
wait_until "the result labels to change" results_differ_from "$main" "$placeholders"
[ "$(visible_windows_of "$program" | wc -l)" -eq 1 ] || fail "the defaults gave a message"

step "a width of \"abc\" gives the width message; Enter closes it"
click "$main" "$WIDTH_BOX_X" "$WIDTH_BOX_Y"
xdotool key ctrl+a
xdotool type --delay 50 abc
click "$main" "$CALC_X" "$CALC_Y"
wait_until "a message box" find_window "$program" "$MAIN_TITLE" "$main"
box=$FOUND
wait_until "the message box to take the keyboard focus" has_focus "$box"
xdotool key Return
wait_until "the message box to close" is_gone "$program" "$box"

step "the About window, shown and dismissed with its Ok button"
click "$main" "$ABOUT_X" "$ABOUT_Y"
wait_until "a window titled \"$ABOUT_TITLE\"" find_window "$program" "$ABOUT_TITLE"
about=$FOUND
click "$about" "$OK_X" "$OK_Y"
wait_until "the About window to close" is_gone "$program" "$about"

step "Exit ends the program, and Memcheck's report with it"
click "$main" "$EXIT_X" "$EXIT_Y"
exit_status "$session" "the program"
grep -E 'definitely lost:|indirectly lost:|possibly lost:|still reachable:|suppressed:|ERROR SUMMARY:' \
    "$E2E_TMP/memcheck.log" | sed 's/^==[0-9]*== */  /'
case $STATUS in
0) ok "no leak or memory error beyond the suppressed ones" ;;
42) cat "$E2E_TMP/memcheck.log" >&2; fail "Memcheck found leaks or memory errors" ;;
*) fail "the program exited with status $STATUS" ;;
esac
