#!/usr/bin/env bash
# While the About window is shown, the main window takes no input: clicks on it, on a plain
# spot of its panel and on Выход, change nothing, and the keyboard focus stays with the
# About window, whose Ok then answers Enter. After that the width box has the focus again.
#   about_blocks_main.sh PROGRAM
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

[ $# -ge 1 ] || { say "usage: $0 PROGRAM" >&2; exit 2; }
e2e_need_tools
e2e_init "$1"

e2e_start_x
e2e_start_program vendaro
session=$SESSION_PID program=$PROGRAM_PID
wait_until "a window titled \"$MAIN_TITLE\"" find_window "$program" "$MAIN_TITLE"
main=$FOUND
wait_until "the main window to take the keyboard focus" has_focus "$main"

step "clicks on the main window while the About window is shown"
click "$main" "$ABOUT_X" "$ABOUT_Y"
wait_until "a window titled \"$ABOUT_TITLE\"" find_window "$program" "$ABOUT_TITLE"
about=$FOUND
wait_until "the About window to take the keyboard focus" has_focus "$about"
ok "About window $about has the keyboard focus"
click "$main" 20 250 # the white of Panel1, left of the diagram
click "$main" "$EXIT_X" "$EXIT_Y"
for ((poll = 0; poll < 10; poll++)); do
    has_focus "$about" ||
        fail "a click on the disabled main window took the keyboard focus to window $(xdotool getwindowfocus)"
    sleep 0.1
done
ok "the keyboard focus stayed with the About window"
e2e_alive "$session" && is_shown "$program" "$about" && is_shown "$program" "$main" ||
    fail "a click on the disabled main window closed a window"
ok "both windows are still shown"

step "Enter on Ok, then back to the main window"
xdotool key Return
wait_until "the About window to close on Enter" is_gone "$program" "$about"
ok "Enter closed the About window"
wait_until "the main window to take the keyboard focus back" has_focus "$main"
expect_copy 90 "the width box has the focus, its whole text selected" ctrl+c
click "$main" "$EXIT_X" "$EXIT_Y"
expect_exit "$session" "the program"
