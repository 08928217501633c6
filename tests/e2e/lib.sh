# shellcheck shell=bash disable=SC2034  # the settings and results here are read by the test scripts
# Shared part of the end-to-end tests, sourced by each test script.
#
# Each test gets a private X server (scripts/xvfb.sh: Xvfb picks a free display), runs
# every copy of the program in a session of its own under a private session bus
# (dbus-run-session), and on exit, failed or not, ends all of it and removes its files.
# Every wait polls with a bound (VENDARO_E2E_WAIT seconds, 30 unless set).

set -Eeuo pipefail
export LC_ALL=C.UTF-8

E2E_WAIT=${VENDARO_E2E_WAIT:-30}
# The private X server's launcher, shared with the Wine environment and the benchmarks.
E2E_XVFB=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../scripts" && pwd)/xvfb.sh
E2E_SKIP=77
E2E_SCALE=1 # device pixels per logical pixel of the program's windows

# Client coordinates in the main window (639 x 279) and in the About window (208 x 190),
# the middle of each control.
MAIN_WIDTH=639 MAIN_HEIGHT=279
ABOUT_WIDTH=208 ABOUT_HEIGHT=190
WIDTH_BOX_X=163 WIDTH_BOX_Y=207 # edInWidth: 143,198 in the window, 41 x 19
HMARGIN_BOX_X=86 HMARGIN_BOX_Y=26 # edInHorizField: 71,17 in the window, 31 x 19
# "Формат бумаги:" and the room left of it up to the format list, in the window.
FORMAT_CAPTION_CROP=(104 17 115 19) # left top width height
CALC_X=432 CALC_Y=204           # bbCalc: 368,184, 129 x 41
RESET_X=568 RESET_Y=204         # bbReset: 504,184
ABOUT_X=432 ABOUT_Y=252         # bbAbout: 368,232
EXIT_X=568 EXIT_Y=252           # bbExit: 504,232
OK_X=103 OK_Y=172               # Button1 of the About window: 66,160, 75 x 25
# The four result labels, 136 px into the group box at 368,48, rows 56 to 104, 13 px high.
RESULTS_CROP=129x62+504+104

MAIN_TITLE="Vendaro 1.2"
ABOUT_TITLE="О программе"

E2E_SESSIONS=() # session leaders (dbus-run-session), each its own process group
E2E_HELPERS=()  # our xclip processes that hold the clipboard
E2E_TMP=

say() { printf '%s\n' "$*"; }
step() { printf '\n== %s\n' "$*"; }
ok() { printf 'ok - %s\n' "$*"; }
fail() {
    printf 'FAIL - %s\n' "$*" >&2
    exit 1
}

# e2e_need TOOL PACKAGE [TOOL PACKAGE...]: skips the test when a tool is missing.
e2e_need() {
    local missing=()
    while [ $# -gt 0 ]; do
        command -v "$1" >/dev/null 2>&1 || missing+=("$1 (Debian package $2)")
        shift 2
    done
    if [ ${#missing[@]} -gt 0 ]; then
        local list
        list=$(printf ', %s' "${missing[@]}")
        say "SKIP: this end-to-end test needs ${list#, }"
        exit "$E2E_SKIP"
    fi
}

e2e_need_tools() {
    e2e_need Xvfb xvfb xdotool xdotool
    e2e_need xclip xclip xprop x11-utils dbus-run-session dbus setsid util-linux pgrep procps \
        import imagemagick stream imagemagick identify imagemagick md5sum coreutils timeout coreutils
}

# e2e_init EXECUTABLE: checks the program and makes the test's own temporary folder.
e2e_init() {
    E2E_EXE=$(readlink -f "$1")
    [ -x "$E2E_EXE" ] || fail "no executable program at $1"
    E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/vendaro-e2e.XXXXXX")
    trap e2e_cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'printf "FAIL - line %s: %s failed\n" "$LINENO" "$BASH_COMMAND" >&2' ERR
    mkdir -m 0700 "$E2E_TMP/bus-runtime"
    say "program: $E2E_EXE"
}

e2e_alive() { kill -0 "$1" 2>/dev/null; }

# group_lives PGID: some process of the group still runs (a zombie that waits for its
# reaper does not count).
group_lives() {
    local member stat
    for member in $(pgrep -g "$1" 2>/dev/null); do
        stat=$(cat "/proc/$member/stat" 2>/dev/null) || continue
        stat=${stat##*) }
        [ "${stat%% *}" != Z ] && return 0
    done
    return 1
}

# e2e_end_group PID: ends the process group that PID leads, the polite way first.
e2e_end_group() {
    local pid=$1 i
    group_lives "$pid" || return 0
    kill -TERM -- "-$pid" 2>/dev/null || return 0
    for ((i = 0; i < 50; i++)); do
        group_lives "$pid" || return 0
        sleep 0.1
    done
    kill -KILL -- "-$pid" 2>/dev/null || true
}

e2e_cleanup() {
    local status=$? pid log
    set +e
    trap - EXIT INT TERM ERR
    for pid in "${E2E_HELPERS[@]}"; do
        e2e_alive "$pid" && kill "$pid" 2>/dev/null
    done
    for pid in "${E2E_SESSIONS[@]}"; do
        e2e_end_group "$pid"
    done
    # The X server last: the programs would otherwise see their display go away.
    [ -n "$E2E_TMP" ] && "$E2E_XVFB" stop "$E2E_TMP"
    if [ -n "$E2E_TMP" ] && [ -d "$E2E_TMP" ]; then
        if [ "$status" -ne 0 ] && [ "$status" -ne "$E2E_SKIP" ]; then
            for log in "$E2E_TMP"/*.log; do
                [ -s "$log" ] || continue
                printf '\n--- %s\n' "$(basename "$log")" >&2
                cat "$log" >&2
            done
        fi
        # VENDARO_E2E_KEEP=DIR keeps a failed test's files (screenshots, logs) there.
        if [ "$status" -ne 0 ] && [ -n "${VENDARO_E2E_KEEP:-}" ]; then
            cp -r "$E2E_TMP" "$VENDARO_E2E_KEEP/" && say "files kept in $VENDARO_E2E_KEEP"
        fi
        rm -rf "$E2E_TMP"
    fi
    exit "$status"
}

# wait_until WHAT COMMAND...: runs COMMAND every 0.1 s until it succeeds, at most E2E_WAIT s.
wait_until() {
    local what=$1
    shift
    local deadline=$((SECONDS + E2E_WAIT + 1))
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited ${E2E_WAIT} s in vain for $what"
        sleep 0.1
    done
}

# holds_for SECONDS WHAT COMMAND...: COMMAND must succeed at every poll for SECONDS.
holds_for() {
    local polls=$(($1 * 10)) what=$2
    shift 2
    while ((polls-- > 0)); do
        "$@" || fail "$what"
        sleep 0.1
    done
}

# --- the X server ---

e2e_start_x() {
    DISPLAY=$(VENDARO_XVFB_WAIT=$E2E_WAIT "$E2E_XVFB" start "$E2E_TMP" \
        -noreset -screen 0 1280x1024x24 -dpi 96) || fail "Xvfb did not start"
    export DISPLAY
    unset WAYLAND_DISPLAY XAUTHORITY
    ok "Xvfb runs on display $DISPLAY, screen $(xdotool getdisplaygeometry | tr ' ' x)"
}

# --- the desktop ---

# e2e_start_desktop KIND: what runs on the X server besides the program. KIND is "none" (a bare
# X server), a window manager ("openbox", "xfwm4", "metacity"), or "weston" (a Wayland
# compositor as a window on the X server, with Xwayland for the clipboard). Sets
# DESKTOP_ENV, the variables the program needs there, and for weston COMPOSITOR (its X
# window) and CLIP_DISPLAY. Skips the test when the desktop is not installed.
DESKTOP_ENV=()
e2e_start_desktop() {
    E2E_DESKTOP=$1
    local start=()
    case $1 in
    none) return 0 ;;
    openbox) e2e_need openbox openbox && start=(openbox --sm-disable) ;;
    xfwm4) e2e_need xfwm4 xfwm4 && start=(xfwm4 --compositor=off --sm-client-disable) ;;
    metacity) e2e_need metacity metacity && start=(metacity --replace) ;;
    weston)
        e2e_need weston weston Xwayland xwayland
        if ! compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null; then
            say "SKIP: this end-to-end test needs Qt's wayland platform (Debian package qt6-wayland)"
            exit "$E2E_SKIP"
        fi
        e2e_start_weston
        return 0
        ;;
    *) fail "unknown desktop $1" ;;
    esac
    mkdir -p "$E2E_TMP/wm-home"
    env HOME="$E2E_TMP/wm-home" XDG_CONFIG_HOME="$E2E_TMP/wm-home/.config" \
        XDG_RUNTIME_DIR="$E2E_TMP/bus-runtime" setsid dbus-run-session -- "${start[@]}" \
        >"$E2E_TMP/$1.log" 2>&1 &
    E2E_SESSIONS+=($!)
    wait_until "$1 to manage the screen" wm_ready
    ok "$1 manages the screen"
}

wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Weston's desktop shell on a background of one colour, so that the program's windows can be
# found in a screenshot; no panel, no screen lock, no on-screen keyboard.
WESTON_BACKGROUND="rgb(32,64,96)"
e2e_start_weston() {
    local runtime=$E2E_TMP/weston-runtime
    mkdir -m 0700 "$runtime"
    cat >"$E2E_TMP/weston.ini" <<'INI'
[core]
xwayland=true
idle-time=0
[input-method]
path=
[shell]
background-color=0xff204060
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
INI
    env XDG_RUNTIME_DIR="$runtime" setsid weston --config="$E2E_TMP/weston.ini" \
        --backend=x11-backend.so --width=1280 --height=1024 --socket=wayland-vendaro \
        >"$E2E_TMP/weston.log" 2>&1 &
    E2E_SESSIONS+=($!)
    wait_until "weston to open its window" weston_ready
    wait_until "weston's Xwayland to listen" xwayland_ready
    # Qt's wayland platform plugin leaves its keyboard state and the clipboard's data
    # behind at exit; in a sanitizer build the leak check would fail on them. The program's
    # own leaks are checked on X, by the same paths. The client's protocol log (in the
    # program's log) is where a test sees which surface holds the keyboard.
    DESKTOP_ENV=(QT_QPA_PLATFORM=wayland "WAYLAND_DISPLAY=$runtime/wayland-vendaro" WAYLAND_DEBUG=client
        "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0")
    # The pointer rests in the corner, out of the screenshots that find the windows.
    xdotool mousemove 0 0
    ok "weston runs in window $COMPOSITOR, Xwayland on $CLIP_DISPLAY"
}

# wayland_keyboard_surface LOG: the surface that holds the keyboard now, as the last
# wl_keyboard enter or leave in the client's protocol log says ("wl_surface@16"), or
# "nil" when it has left every surface of the program.
wayland_keyboard_surface() {
    sed -n 's/.*wl_keyboard@[0-9]*\.\(enter\|leave\)([0-9]*, \(wl_surface@[0-9]*\|nil\).*/\1 \2/p' \
        "$1" | tail -n 1 | { read -r event surface && if [ "$event" = enter ]; then
            printf '%s\n' "$surface"; else printf 'nil\n'; fi; }
}

weston_ready() {
    COMPOSITOR=$(xdotool search --classname weston 2>/dev/null | head -n 1 || true)
    [ -n "$COMPOSITOR" ] && [ -S "$E2E_TMP/weston-runtime/wayland-vendaro" ]
}

xwayland_ready() {
    local number
    number=$(sed -n 's/.*xserver listening on display :\([0-9]*\).*/\1/p' "$E2E_TMP/weston.log" | tail -n 1)
    [ -n "$number" ] || return 1
    CLIP_DISPLAY=:$number
    DISPLAY=$CLIP_DISPLAY xprop -root >/dev/null 2>&1
}

# compositor_shot FILE: the compositor's screen, without the pointer's corner.
compositor_shot() { import -window "$COMPOSITOR" "$1" || fail "no screenshot of the compositor"; }

# locate_wayland_window WIDTH HEIGHT: sets CLIENT_X, CLIENT_Y to the client area of the one
# window of the program on the compositor's screen (its frame, the compositor's or the
# program's own decoration, surrounds the client area evenly but for the title bar on top).
locate_wayland_window() {
    local box bw bh bx by side
    compositor_shot "$E2E_TMP/locate.png"
    box=$(convert "$E2E_TMP/locate.png" -crop +24+24 +repage -bordercolor "$WESTON_BACKGROUND" \
        -border 1 -fuzz 3% -trim -format '%w %h %X %Y' info:) || return 1
    read -r bw bh bx by <<<"${box//+/}"
    ((bw >= $1 && bh >= $2 && bw < $1 + 40)) || return 1
    side=$(((bw - $1) / 2))
    CLIENT_X=$((bx - 1 + 24 + side))
    CLIENT_Y=$((by - 1 + 24 + bh - $2 - side))
}

# --- the program ---

# e2e_start_program NAME [VAR=value...]: starts a copy of the program with the variables
# given, in a session of its own with a private session bus. Sets SESSION_PID (the leader,
# whose exit status is the program's) and PROGRAM_PID (the program itself). The bus gets a
# runtime folder of its own, so that what the program is given is the program's alone.
# E2E_WRAPPER, an array, is a command that runs the program (valgrind, say).
E2E_WRAPPER=()
e2e_start_program() {
    local name=$1
    shift
    env XDG_RUNTIME_DIR="$E2E_TMP/bus-runtime" setsid -w \
        dbus-run-session -- \
        env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS \
        -u QT_AUTO_SCREEN_SCALE_FACTOR -u QT_ENABLE_HIGHDPI_SCALING -u QT_FONT_DPI \
        -u QT_STYLE_OVERRIDE -u QT_QPA_PLATFORMTHEME \
        QT_QPA_PLATFORM=xcb "${DESKTOP_ENV[@]}" "$@" "${E2E_WRAPPER[@]}" "$E2E_EXE" \
        >"$E2E_TMP/$name.log" 2>&1 &
    SESSION_PID=$!
    E2E_SESSIONS+=("$SESSION_PID")
    PROGRAM_PID=
    wait_until "the program to start ($name)" program_started "$SESSION_PID"
    say "started $name: program pid $PROGRAM_PID"
}

program_started() {
    local child
    if ! e2e_alive "$1"; then
        local status=0
        wait "$1" || status=$?
        fail "the program ended at start with exit status $status"
    fi
    for child in $(pgrep -P "$1" || true); do
        if [ "$(readlink -f "/proc/$child/exe" 2>/dev/null)" = "$E2E_EXE" ] ||
            { [ ${#E2E_WRAPPER[@]} -gt 0 ] &&
                tr '\0' '\n' <"/proc/$child/cmdline" 2>/dev/null | grep -qxF "$E2E_EXE"; }; then
            PROGRAM_PID=$child
            return 0
        fi
    done
    return 1
}

# exit_status SESSION_PID WHAT: waits for the program to end; sets STATUS to its exit status.
exit_status() {
    STATUS=0
    wait_until "$2 to end" not_alive "$1"
    wait "$1" || STATUS=$?
}

# expect_exit SESSION_PID WHAT: waits for the program to end and wants exit status 0.
expect_exit() {
    exit_status "$1" "$2"
    [ "$STATUS" -eq 0 ] || fail "$2 ended with exit status $STATUS, not 0"
    ok "$2 ended with exit status 0"
}

not_alive() { ! e2e_alive "$1"; }

# --- windows ---

visible_windows_of() { xdotool search --all --onlyvisible --pid "$1" --name '' 2>/dev/null || true; }

window_title() { xdotool getwindowname "$1" 2>/dev/null || true; }

# find_window PID TITLE [EXCEPT]: sets FOUND to a shown window of PID with exactly TITLE.
find_window() {
    local w
    FOUND=
    for w in $(visible_windows_of "$1"); do
        [ "$w" = "${3:-}" ] && continue
        if [ "$(window_title "$w")" = "$2" ]; then
            FOUND=$w
            return 0
        fi
    done
    return 1
}

# is_shown PID W: W is one of the shown windows of PID.
is_shown() {
    local w
    for w in $(visible_windows_of "$1"); do
        [ "$w" = "$2" ] && return 0
    done
    return 1
}
is_gone() { ! is_shown "$@"; }

# window_geometry W: sets WX WY WW WH.
window_geometry() {
    local key value
    WX='' WY='' WW='' WH=''
    while IFS='=' read -r key value; do
        case $key in
        X) WX=$value ;;
        Y) WY=$value ;;
        WIDTH) WW=$value ;;
        HEIGHT) WH=$value ;;
        esac
    done < <(xdotool getwindowgeometry --shell "$1")
}

# expect_geometry W NAME WIDTH HEIGHT: client size as given and centred on the screen.
expect_geometry() {
    local w=$1 name=$2 width=$3 height=$4 sw sh
    window_geometry "$w"
    [ "$WW" = "$width" ] && [ "$WH" = "$height" ] ||
        fail "$name: client area ${WW} x ${WH}, expected ${width} x ${height}"
    ok "$name: client area ${WW} x ${WH}"
    read -r sw sh < <(xdotool getdisplaygeometry)
    [ "$WX" -eq $(((sw - width) / 2)) ] && [ "$WY" -eq $(((sh - height) / 2)) ] ||
        fail "$name: at ${WX},${WY}, not centred on the ${sw} x ${sh} screen"
    ok "$name: centred on the screen at ${WX},${WY}"
}

has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# click W X Y: a left click at logical client coordinates of W (scaled by E2E_SCALE), which
# must still be there. On Wayland W is the compositor's window and the program's window
# sits at CLIENT_X, CLIENT_Y in it (see locate_wayland_window).
click() {
    local x=$(($2 * E2E_SCALE + ${CLIENT_X:-0})) y=$(($3 * E2E_SCALE + ${CLIENT_Y:-0}))
    xdotool mousemove --window "$1" "$x" "$y" click 1 2>/dev/null ||
        fail "cannot click at $2,$3 in window $1: the window is gone"
}

# bring_forward W: raises W and gives it the keyboard focus (no window manager does it).
bring_forward() {
    xdotool windowraise "$1"
    timeout "$E2E_WAIT" xdotool windowfocus --sync "$1" || fail "window $1 takes no focus"
}

# --- the clipboard ---

# On Wayland the compositor's Xwayland bridges the program's clipboard to X (CLIP_DISPLAY).
clipboard_text() { DISPLAY=${CLIP_DISPLAY:-$DISPLAY} timeout 5 xclip -selection clipboard -o -t UTF8_STRING 2>/dev/null; }
clipboard_is() { [ "$(clipboard_text || true)" = "$1" ]; }

# copy_with KEYS...: puts a marker of ours on the clipboard, presses the keys, and sets COPIED
# to what the program then put there; a copy that never comes leaves "<nothing copied>",
# never a text left from an earlier copy.
copy_with() {
    local mark="vendaro-e2e-mark-$RANDOM$RANDOM" deadline
    printf '%s' "$mark" >"$E2E_TMP/mark"
    DISPLAY=${CLIP_DISPLAY:-$DISPLAY} xclip -selection clipboard -quiet -i "$E2E_TMP/mark" >/dev/null 2>&1 &
    E2E_HELPERS+=($!)
    wait_until "xclip to hold the clipboard" clipboard_is "$mark"
    xdotool key "$@"
    deadline=$((SECONDS + E2E_WAIT + 1))
    while clipboard_is "$mark"; do
        if ((SECONDS >= deadline)); then
            COPIED="<nothing copied>"
            return 0
        fi
        sleep 0.1
    done
    COPIED=$(clipboard_text || true)
}

# copy_expecting EXPECTED KEYS...: presses the keys and sets COPIED to what the program then
# put on the clipboard, waiting for EXPECTED; a copy that never comes leaves "<nothing
# copied>". Unlike copy_with it puts no marker of ours on the clipboard unless the clipboard
# already holds EXPECTED: on Wayland a marker from X makes the compositor (weston 10) hand
# X's clipboard to the program, and the program's own copy while that transfer is under way
# sends weston's X bridge into a loop that ends with the program's connection.
copy_expecting() {
    local expected=$1 before deadline
    shift
    before=$(clipboard_text || true)
    if [ "$before" = "$expected" ]; then
        copy_with "$@"
        return 0
    fi
    xdotool key "$@"
    deadline=$((SECONDS + E2E_WAIT + 1))
    until clipboard_is "$expected"; do
        if ((SECONDS >= deadline)); then
            COPIED=$(clipboard_text || true)
            [ "$COPIED" != "$before" ] || COPIED="<nothing copied>"
            return 0
        fi
        sleep 0.1
    done
    COPIED=$expected
}

# expect_copy EXPECTED WHAT KEYS...: what KEYS copy must be exactly EXPECTED.
expect_copy() {
    local expected=$1 what=$2
    shift 2
    copy_with "$@"
    [ "$COPIED" = "$expected" ] || fail "$what: the clipboard holds \"$COPIED\", not \"$expected\""
    ok "$what: \"$COPIED\""
}

# width_box_text W: sets COPIED to the whole text of the width box of main window W.
width_box_text() {
    click "$1" "$WIDTH_BOX_X" "$WIDTH_BOX_Y"
    copy_with ctrl+a ctrl+c
}

# --- pictures ---

# screenshot W FILE: a picture of window W.
screenshot() { import -window "$1" "$2" || fail "no screenshot of window $1"; }

# region_sum FILE CROP: a checksum of the pixels of one region of a picture.
region_sum() {
    stream -map rgb -storage-type char -extract "$2" "$1" - | md5sum | cut -d" " -f1
}

# results_sum W: sets SUM to the checksum of the result labels as window W shows them now.
results_sum() {
    screenshot "$1" "$E2E_TMP/now.png"
    SUM=$(region_sum "$E2E_TMP/now.png" "$RESULTS_CROP")
}

results_differ_from() {
    results_sum "$1"
    [ "$SUM" != "$2" ]
}

# picture_of W FILE NAME WIDTH HEIGHT: saves a screenshot of W as FILE once it shows a
# painted window of the size given, not a face of one colour.
picture_of() {
    local size
    wait_until "$3 to be painted" painted "$1" "$2"
    size=$(identify -format '%wx%h' "$2")
    [ "$size" = "$4x$5" ] || fail "$3 picture is $size, not $4x$5"
    ok "$3 picture $2: $size, $COLOURS colours, contrast $CONTRAST/1000"
}

# painted W FILE: takes the screenshot; it has text and lines on a face: a few colours and
# a spread of brightness (the standard deviation, in thousandths of full scale).
painted() {
    screenshot "$1" "$2"
    read -r COLOURS CONTRAST < <(identify -format '%k %[fx:int(1000*standard_deviation)]' "$2")
    [ "$COLOURS" -ge 4 ] && [ "$CONTRAST" -ge 50 ]
}
