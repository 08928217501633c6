#!/usr/bin/env bash
# The user's paths on one desktop: a bare X server, a window manager, or a Wayland compositor,
# at scale 1 or 2. Start-up focus and selection, a message box and the focus after it, the
# About window round trip (a click on the disabled main window, then Dismiss by Ok, Enter,
# Space and the desktop's close command), each repeated, and Exit with status 0. After each
# Dismiss a typed digit must replace the width box's selected text: the text is read back
# through the clipboard, the only truth about where the keys go.
#   desktop_paths.sh PROGRAM DESKTOP [SCALE] [PICTURE_FOLDER]
# DESKTOP: none | openbox | xfwm4 | metacity | weston. SCALE: 1, 2 (QT_SCALE_FACTOR) or
# xft192 (the X resources' dots per inch). VENDARO_E2E_ROUNDS sets the rounds of
# the four routes (4 unless set).
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

[ $# -ge 2 ] || { say "usage: $0 PROGRAM DESKTOP [SCALE] [PICTURE_FOLDER]" >&2; exit 2; }
e2e_need_tools
e2e_init "$1"
desktop=$2
E2E_SCALE=${3:-1}
pictures=${4:-}
rounds=${VENDARO_E2E_ROUNDS:-4}
tag=$desktop
[ "$E2E_SCALE" = 1 ] || tag=$desktop-scale${E2E_SCALE/xft/xft-dpi}

wayland=false
[ "$desktop" = weston ] && wayland=true
# SCALE "xft192": the X resources say 192 dots per inch, as a desktop at 200 % sets them,
# and the program scales by itself; otherwise QT_SCALE_FACTOR scales it.
xft_dpi=
scale_env=()
if [[ $E2E_SCALE == xft* ]]; then
    e2e_need xrdb x11-xserver-utils
    xft_dpi=${E2E_SCALE#xft} E2E_SCALE=$((${E2E_SCALE#xft} / 96))
elif [ "$E2E_SCALE" != 1 ]; then
    scale_env=(QT_SCALE_FACTOR="$E2E_SCALE")
fi

# caption_height W FILE: the height in device pixels of the ink of "Формат бумаги:" in a
# screenshot of main window W.
caption_height() {
    local c=("${FORMAT_CAPTION_CROP[@]}")
    screenshot "$1" "$2"
    convert "$2" -crop "$((c[2] * E2E_SCALE))x$((c[3] * E2E_SCALE))+$((c[0] * E2E_SCALE))+$((c[1] * E2E_SCALE))" \
        +repage -colorspace gray -threshold 50% -trim -format '%h' info:
}

e2e_start_x
if [ "$E2E_SCALE" != 1 ] && ! $wayland; then
    step "text at scale $E2E_SCALE against a copy at scale 1"
    scale=$E2E_SCALE E2E_SCALE=1
    e2e_start_program reference
    wait_until "a window titled \"$MAIN_TITLE\"" find_window "$PROGRAM_PID" "$MAIN_TITLE"
    wait_until "the reference window to be painted" painted "$FOUND" "$E2E_TMP/reference.png"
    reference_height=$(caption_height "$FOUND" "$E2E_TMP/reference.png")
    click "$FOUND" "$EXIT_X" "$EXIT_Y"
    expect_exit "$SESSION_PID" "the copy at scale 1"
    E2E_SCALE=$scale
fi
if [ -n "$xft_dpi" ]; then
    printf 'Xft.dpi: %s\n' "$xft_dpi" | xrdb -merge
    ok "X resources: Xft.dpi $xft_dpi"
fi
e2e_start_desktop "$desktop"

e2e_start_program vendaro "${scale_env[@]}"
session=$SESSION_PID program=$PROGRAM_PID

# --- the windows, on X by their ids, on Wayland by where the compositor shows them ---

if $wayland; then
    wait_until "the main window to be shown" locate_wayland_window $((MAIN_WIDTH * E2E_SCALE)) \
        $((MAIN_HEIGHT * E2E_SCALE))
    main=$COMPOSITOR main_x=$CLIENT_X main_y=$CLIENT_Y
    ok "main window at $main_x,$main_y on the compositor's screen"
else
    wait_until "a window titled \"$MAIN_TITLE\"" find_window "$program" "$MAIN_TITLE"
    main=$FOUND
    ok "main window $main"
fi

# keyboard_on_main: the main window holds the keyboard: on X its window has the input focus;
# on Wayland the compositor's last keyboard enter was its surface (weston hands the keyboard
# over only when a closed window is gone, so keys typed before then go nowhere).
if $wayland; then
    main_surface_known() {
        main_surface=$(wayland_keyboard_surface "$E2E_TMP/vendaro.log")
        [ -n "$main_surface" ] && [ "$main_surface" != nil ]
    }
    wait_until "the main window's surface to take the keyboard" main_surface_known
    ok "the main window's surface $main_surface holds the keyboard"
    keyboard_on_main() { [ "$(wayland_keyboard_surface "$E2E_TMP/vendaro.log")" = "$main_surface" ]; }
else
    keyboard_on_main() { has_focus "$main"; }
fi

# on_main: clicks go to the main window (on Wayland: at its place on the compositor's screen).
on_main() {
    if $wayland; then CLIENT_X=$main_x CLIENT_Y=$main_y; fi
}

# changed_box BEFORE MIN_WIDTH MAX_WIDTH: sets BOX_W BOX_H BOX_X BOX_Y to a part of the
# compositor's screen, MIN_WIDTH to MAX_WIDTH wide, that differs now from the screenshot
# BEFORE and is not the pointer's corner: a window that has opened since. (The main window
# changes a little too when it loses the focus: its title bar, a focus frame.)
changed_box() {
    local line
    compositor_shot "$E2E_TMP/now.png"
    # compare's status says whether the pictures differ; what differs is in its picture.
    { compare -fuzz 3% -metric AE "$1" "$E2E_TMP/now.png" -compose src -highlight-color white \
        -lowlight-color black "$E2E_TMP/diff.png" 2>/dev/null || true; }
    while read -r line; do
        [[ $line =~ ^[0-9]+:\ ([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)\ .*gray\(255\) ]] || continue
        BOX_W=${BASH_REMATCH[1]} BOX_H=${BASH_REMATCH[2]} BOX_X=${BASH_REMATCH[3]} BOX_Y=${BASH_REMATCH[4]}
        ((BOX_W >= $2 && BOX_W <= $3 && BOX_X + BOX_Y > 24)) && return 0
    done < <(convert "$E2E_TMP/diff.png" -threshold 50% -define connected-components:verbose=true \
        -define connected-components:area-threshold=400 -connected-components 8 null: 2>/dev/null)
    return 1
}

about_shown() {
    if $wayland; then
        local side
        changed_box "$E2E_TMP/before-about.png" $((ABOUT_WIDTH * E2E_SCALE)) \
            $((ABOUT_WIDTH * E2E_SCALE + 40)) || return 1
        side=$(((BOX_W - ABOUT_WIDTH * E2E_SCALE) / 2))
        about_x=$((BOX_X + side)) about_y=$((BOX_Y + BOX_H - ABOUT_HEIGHT * E2E_SCALE - side))
        return 0
    fi
    find_window "$program" "$ABOUT_TITLE" && about=$FOUND
}

# A message box over the main window: on Wayland, a new window of some size.
box_shown() { changed_box "$E2E_TMP/before-box.png" 100 800 && ((BOX_H > 40)); }
box_gone() { ! box_shown; }

about_gone() {
    if $wayland; then
        ! changed_box "$E2E_TMP/before-about.png" $((ABOUT_WIDTH * E2E_SCALE)) \
            $((ABOUT_WIDTH * E2E_SCALE + 40))
        return
    fi
    is_gone "$program" "$about"
}

# On Wayland the pointer goes back to its corner after a click, out of the screenshots.
click_main() {
    on_main
    click "$main" "$1" "$2"
    if $wayland; then xdotool mousemove 0 0; fi
}

click_ok() {
    if $wayland; then
        CLIENT_X=$about_x CLIENT_Y=$about_y click "$COMPOSITOR" "$OK_X" "$OK_Y"
        xdotool mousemove 0 0
    else
        click "$about" "$OK_X" "$OK_Y"
    fi
}

# within SECONDS COMMAND...: COMMAND succeeds at some poll within SECONDS.
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# typed_replaces DIGIT: the digit typed now replaces the whole text of the width box.
typed_replaces() {
    xdotool type --delay 30 "$1"
    copy_expecting "$1" ctrl+a ctrl+c
    [ "$COPIED" = "$1" ]
}

if [ -n "${reference_height:-}" ]; then
    wait_until "the main window to be painted" painted "$main" "$E2E_TMP/scaled.png"
    height=$(caption_height "$main" "$E2E_TMP/scaled.png")
    awk -v h="$height" -v r="$reference_height" -v s="$E2E_SCALE" \
        'BEGIN { exit !(h >= 0.85 * s * r && h <= 1.15 * s * r) }' ||
        fail "\"Формат бумаги:\" is $height px high at scale $E2E_SCALE and $reference_height px at 1"
    ok "\"Формат бумаги:\" is $height px high at scale $E2E_SCALE, $reference_height px at 1"
fi

step "start-up: the width box has the focus, its \"90\" selected ($tag)"
typed_replaces 7 || fail "typed 7 at start-up, the width box holds \"$COPIED\""
ok "typed 7 at start-up replaced the width"
click_main "$RESET_X" "$RESET_Y"

# message_box FIELD_X FIELD_Y: types "x" into the input box there, calculates, and closes the
# message box with Enter; sets BOX_HEIGHT to the box's outer height.
message_box() {
    click_main "$1" "$2"
    xdotool key ctrl+a
    xdotool type x
    $wayland && compositor_shot "$E2E_TMP/before-box.png"
    click_main "$CALC_X" "$CALC_Y"
    if $wayland; then
        wait_until "a message box to be shown" box_shown
        BOX_HEIGHT=$BOX_H
    else
        wait_until "a message box titled \"$MAIN_TITLE\"" find_window "$program" "$MAIN_TITLE" "$main"
        box=$FOUND
        wait_until "the message box to take the keyboard focus" has_focus "$box"
        window_geometry "$box"
        BOX_HEIGHT=$WH
    fi
    xdotool key Return
    if $wayland; then
        wait_until "the message box to close on Enter" box_gone
    else
        wait_until "the message box to close on Enter" is_gone "$program" "$box"
    fi
    wait_until "the main window to take the keyboard back from the message box" keyboard_on_main
}

step "message boxes and the focus after them"
message_box "$WIDTH_BOX_X" "$WIDTH_BOX_Y"
typed_replaces 5 || fail "after the message box, typing 5 left \"$COPIED\" in the width box"
ok "after the message box the width box had the focus, its text selected"
short_box=$BOX_HEIGHT
click_main "$RESET_X" "$RESET_Y"
# The longest message, "Неправильный ввод (горизонтальное поле, мм).", stays on one line:
# its box is no taller than the box of a short one.
# (On Wayland the screenshots that find the box also hold the main window's changes, so the
# boxes' heights are not known there.)
message_box "$HMARGIN_BOX_X" "$HMARGIN_BOX_Y"
if ! $wayland; then
    [ "$BOX_HEIGHT" -eq "$short_box" ] ||
        fail "the box of the longest message is $BOX_HEIGHT px high, the box of a short one $short_box px: its text wraps"
    ok "the longest message stays on one line (both boxes $BOX_HEIGHT px high)"
fi
click_main "$RESET_X" "$RESET_Y"

step "the About window: $rounds rounds of Ok, Enter, Space and the close command"
routes=(ok enter space close)
declare -A tries failures refused
for route in "${routes[@]}"; do
    tries[$route]=0 failures[$route]=0 refused[$route]=0
done
digit=1
for ((round = 1; round <= rounds; round++)); do
    for route in "${routes[@]}"; do
        if [ "$route" = close ] && { [ "$desktop" = none ] || $wayland; }; then
            continue # nothing delivers a close command there (see the note at the end)
        fi
        $wayland && compositor_shot "$E2E_TMP/before-about.png"
        click_main "$ABOUT_X" "$ABOUT_Y"
        wait_until "the About window to be shown" about_shown
        # A click on the disabled main window: the About window stays shown, above it.
        click_main "$WIDTH_BOX_X" "$WIDTH_BOX_Y"
        sleep 0.2
        about_shown || fail "round $round: a click on the disabled main window hid the About window"
        case $route in
        ok) click_ok ;;
        enter) xdotool key Return ;;
        space) xdotool key space ;;
        close) xdotool key alt+F4 ;;
        esac
        tries[$route]=$((tries[$route] + 1))
        if ! within 5 about_gone; then
            if [ "$route" = close ]; then
                # The window manager refuses the close: the About window offers no close of
                # its own. Ok still ends it.
                refused[$route]=$((refused[$route] + 1))
                click_ok
                wait_until "the About window to close on Ok" about_gone
            else
                failures[$route]=$((failures[$route] + 1))
                say "round $round, $route: the About window is still shown"
                click_ok
                wait_until "the About window to close on Ok" about_gone
                continue
            fi
        fi
        within "$E2E_WAIT" keyboard_on_main ||
            say "round $round, $route: the main window did not take the keyboard back"
        digit=$((digit % 9 + 1))
        if ! typed_replaces "$digit"; then
            failures[$route]=$((failures[$route] + 1))
            say "round $round, $route: after Dismiss, typing $digit left \"$COPIED\" in the width box"
            click_main "$WIDTH_BOX_X" "$WIDTH_BOX_Y" # the user's own way back
        fi
        click_main "$RESET_X" "$RESET_Y"
    done
done

total_failures=0
say "route   tries  failures  refused"
for route in "${routes[@]}"; do
    printf '%-7s %5d %9d %8d\n' "$route" "${tries[$route]}" "${failures[$route]}" "${refused[$route]}"
    total_failures=$((total_failures + failures[$route]))
done
[ "$total_failures" -eq 0 ] || fail "$total_failures About round trips left the keys somewhere else ($tag)"
ok "every About round trip gave the focus back to the width box"

if [ -n "$pictures" ]; then
    mkdir -p "$pictures"
    if $wayland; then
        compositor_shot "$pictures/e2e-$tag-desktop.png"
    else
        screenshot "$main" "$pictures/e2e-$tag-main-window.png"
    fi
    ok "screenshot in $pictures"
fi

step "Выход"
click_main "$EXIT_X" "$EXIT_Y"
expect_exit "$session" "the program"
