#!/usr/bin/env bash
# The built program on a clean machine: with fresh, empty home, settings, data, cache,
# runtime and temporary folders and a fresh working folder, a run that calculates and
# exits leaves no file behind, and two copies started one after the other run side by
# side, each from its own defaults, and end on their own.
#   clean_machine.sh PROGRAM
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

[ $# -ge 1 ] || { say "usage: $0 PROGRAM" >&2; exit 2; }
e2e_need_tools
e2e_init "$1"

# The folders a program may write to, each fresh and empty.
declare -A folder
for name in HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR TMPDIR; do
    folder[$name]=$(mktemp -d "$E2E_TMP/$name.XXXXXX")
done
chmod 0700 "${folder[XDG_RUNTIME_DIR]}"
workdir=$(mktemp -d "$E2E_TMP/cwd.XXXXXX")
clean_env=()
for name in "${!folder[@]}"; do
    clean_env+=("$name=${folder[$name]}")
done

# What the platform itself may leave there, named one by one: fontconfig's cache of the
# font folders (fontconfig writes it when the system's cache is out of date) and nothing else.
font_cache=${folder[XDG_CACHE_HOME]}/fontconfig
is_font_cache() {
    case $1 in
    "$font_cache" | "$font_cache/CACHEDIR.TAG" | "$font_cache"/*.cache-[0-9]*) return 0 ;;
    esac
    return 1
}

expect_nothing_written() {
    local name path left=() font=()
    for name in "${!folder[@]}" cwd; do
        local root=${folder[$name]:-$workdir}
        while IFS= read -r -d '' path; do
            if is_font_cache "$path"; then font+=("$path"); else left+=("$name: ${path#"$root"/}"); fi
        done < <(find "$root" -mindepth 1 -print0)
    done
    if [ ${#font[@]} -gt 0 ]; then
        say "the platform's font cache, allowed: ${font[*]/#"${folder[XDG_CACHE_HOME]}"/XDG_CACHE_HOME}"
    else
        say "the platform's font cache (allowed: XDG_CACHE_HOME/fontconfig): not written"
    fi
    [ ${#left[@]} -eq 0 ] || fail "$1 left files behind: ${left[*]}"
    ok "$1 wrote nothing into ${!folder[*]} or the working folder"
}

e2e_start_x
say "fresh folders: ${clean_env[*]}"
say "working folder: $workdir"

step "one run that calculates and exits"
# Started from the working folder; the session leader must stay a child of this shell.
pushd "$workdir" >/dev/null
e2e_start_program first "${clean_env[@]}"
popd >/dev/null
session=$SESSION_PID program=$PROGRAM_PID
wait_until "a window titled \"$MAIN_TITLE\"" find_window "$program" "$MAIN_TITLE"
main=$FOUND
ok "main window $main is shown"
results_sum "$main"
placeholders=$SUM
click "$main" "$CALC_X" "$CALC_Y"
wait_until "the result labels to change after Считать макет" results_differ_from "$main" "$placeholders"
ok "Считать макет showed results"
[ "$(visible_windows_of "$program" | wc -l)" -eq 1 ] || fail "the calculation opened another window"
click "$main" "$EXIT_X" "$EXIT_Y"
expect_exit "$session" "the program"
expect_nothing_written "a run that calculated and exited"

step "two copies side by side"
pushd "$workdir" >/dev/null
e2e_start_program copy-a "${clean_env[@]}"
session_a=$SESSION_PID program_a=$PROGRAM_PID
wait_until "copy A's window" find_window "$program_a" "$MAIN_TITLE"
window_a=$FOUND
e2e_start_program copy-b "${clean_env[@]}"
session_b=$SESSION_PID program_b=$PROGRAM_PID
popd >/dev/null
wait_until "copy B's window" find_window "$program_b" "$MAIN_TITLE"
window_b=$FOUND
[ "$window_a" != "$window_b" ] || fail "the two copies share one window"
is_shown "$program_a" "$window_a" && e2e_alive "$session_a" ||
    fail "copy A's window went away when copy B started"
ok "two windows titled \"$MAIN_TITLE\" at once: $window_a (pid $program_a), $window_b (pid $program_b)"

# The width box of window W, with W in front and focused, for W's own clicks and keys.
expect_width() {
    bring_forward "$1"
    width_box_text "$1"
    [ "$COPIED" = "$2" ] || fail "$3: the width box reads \"$COPIED\", not \"$2\""
    ok "$3: the width box reads \"$COPIED\""
}

expect_width "$window_a" 90 "copy A"
expect_width "$window_b" 90 "copy B"
bring_forward "$window_a"
click "$window_a" "$WIDTH_BOX_X" "$WIDTH_BOX_Y"
xdotool key ctrl+a
xdotool type --delay 30 123
expect_width "$window_a" 123 "copy A after typing 123 into it"
expect_width "$window_b" 90 "copy B meanwhile"

bring_forward "$window_a"
click "$window_a" "$EXIT_X" "$EXIT_Y"
expect_exit "$session_a" "copy A"
copy_b_runs() { e2e_alive "$session_b" && is_shown "$program_b" "$window_b"; }
holds_for 1 "copy B ended or lost its window with copy A" copy_b_runs
ok "copy B runs on after copy A ended"
expect_width "$window_b" 90 "copy B, still answering"
click "$window_b" "$EXIT_X" "$EXIT_Y"
expect_exit "$session_b" "copy B"
expect_nothing_written "two copies"
