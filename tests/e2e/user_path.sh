#!/usr/bin/env bash
# The user's path through the built program on a real X server, driven with xdotool:
# start-up focus and selection, typing over the width, a calculation, a message box, the
# About window, and the exit. Saves e2e-main-window.png and e2e-about-window.png.
#   user_path.sh PROGRAM [PICTURE_FOLDER]
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

[ $# -ge 1 ] || { say "usage: $0 PROGRAM [PICTURE_FOLDER]" >&2; exit 2; }
e2e_need_tools
e2e_init "$1"
mkdir -p "${2:-.}"
pictures=$(readlink -f "${2:-.}")

e2e_start_x
e2e_start_program vendaro
session=$SESSION_PID program=$PROGRAM_PID

step "the main window"
wait_until "a window titled \"$MAIN_TITLE\"" find_window "$program" "$MAIN_TITLE"
main=$FOUND
ok "main window $main is shown, titled \"$(window_title "$main")\""
expect_geometry "$main" "main window" "$MAIN_WIDTH" "$MAIN_HEIGHT"
hints=$(xprop -id "$main" WM_NORMAL_HINTS)
grep -q "minimum size: $MAIN_WIDTH by $MAIN_HEIGHT" <<<"$hints" &&
    grep -q "maximum size: $MAIN_WIDTH by $MAIN_HEIGHT" <<<"$hints" ||
    fail "main window can be resized: $hints"
ok "main window cannot be resized (minimum = maximum = $MAIN_WIDTH x $MAIN_HEIGHT)"

step "start-up focus: the width box, its \"90\" selected"
wait_until "the main window to take the keyboard focus" has_focus "$main"
ok "main window has the keyboard focus"
xdotool type --delay 30 120
expect_copy 120 "typed 120 at start, then ctrl+a, ctrl+c" ctrl+a ctrl+c
width_box_text "$main"
[ "$COPIED" = 120 ] || fail "the width box holds \"$COPIED\": the typing at start went elsewhere"
ok "the width box holds the typed \"120\""

step "a calculation with the defaults"
click "$main" "$RESET_X" "$RESET_Y"
width_box_text "$main"
[ "$COPIED" = 90 ] || fail "after Сброс the width box holds \"$COPIED\", not \"90\""
ok "Сброс puts the width back to \"90\""
results_sum "$main"
placeholders=$SUM
click "$main" "$CALC_X" "$CALC_Y"
wait_until "the result labels to change after Считать макет" results_differ_from "$main" "$placeholders"
ok "Считать макет replaced the placeholders with results"
picture_of "$main" "$pictures/e2e-main-window.png" "main window" "$MAIN_WIDTH" "$MAIN_HEIGHT"
results=$(region_sum "$pictures/e2e-main-window.png" "$RESULTS_CROP")
[ "$(visible_windows_of "$program" | wc -l)" -eq 1 ] ||
    fail "a calculation with the defaults opened another window"
ok "no message box for the defaults"

step "width 500: a message box"
click "$main" "$WIDTH_BOX_X" "$WIDTH_BOX_Y"
xdotool key ctrl+a
xdotool type --delay 30 500
click "$main" "$CALC_X" "$CALC_Y"
wait_until "a message box titled \"$MAIN_TITLE\"" find_window "$program" "$MAIN_TITLE" "$main"
box=$FOUND
ok "message box $box is shown, titled \"$(window_title "$box")\""
wait_until "the message box to take the keyboard focus" has_focus "$box"
xdotool key Return
wait_until "the message box to close on Enter" is_gone "$program" "$box"
ok "Enter closed the message box"
results_sum "$main"
[ "$SUM" = "$results" ] || fail "the calculation that ended in a message changed the result labels"
ok "the result labels still show the last results"

step "the About window"
click "$main" "$ABOUT_X" "$ABOUT_Y"
wait_until "a window titled \"$ABOUT_TITLE\"" find_window "$program" "$ABOUT_TITLE"
about=$FOUND
ok "About window $about is shown, titled \"$(window_title "$about")\""
expect_geometry "$about" "About window" "$ABOUT_WIDTH" "$ABOUT_HEIGHT"
picture_of "$about" "$pictures/e2e-about-window.png" "About window" "$ABOUT_WIDTH" "$ABOUT_HEIGHT"
# The main window is disabled meanwhile: this click on Выход must come to nothing. The
# program handles it before the click on Ok below, so the checks after Ok see its effect.
# (That the click leaves the keyboard focus with the About window is checked on its own
# by about_blocks_main.sh.)
click "$main" "$EXIT_X" "$EXIT_Y"
xdotool mousemove --window "$about" "$OK_X" "$OK_Y" click 1 2>/dev/null ||
    fail "the About window went away after a click on Выход while it was shown"
wait_until "the About window to close on Ok" is_gone "$program" "$about"
ok "Ok closed the About window"
e2e_alive "$session" && is_shown "$program" "$main" ||
    fail "a click on Выход while the About window was shown ended the program"
ok "a click on Выход while the About window was shown did nothing"
wait_until "the main window to take the keyboard focus back" has_focus "$main"
expect_copy 500 "main window takes input again: ctrl+c copies the whole width" ctrl+c

step "Выход"
click "$main" "$EXIT_X" "$EXIT_Y"
expect_exit "$session" "the program"
