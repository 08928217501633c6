#!/usr/bin/env bash
# The built program where it cannot show its window: no display named at all, or one named
# that cannot be opened. Each time it must say so in one line on standard error, naming what
# it tried and how to run it on a virtual display, print nothing else (none of Qt's own
# messages) and end with status 1, not Qt's abort.
#   no_display.sh PROGRAM
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PROGRAM" >&2; exit 2; }
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A display number with no server behind it (no socket, no lock file).
free=
for n in $(seq 90 400); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { free=$n; break; }
done
[ -n "$free" ] || { echo "no free display number between 90 and 400" >&2; exit 1; }

# The hint repeats the command as it was given, when that is a plain path.
if [[ $program =~ ^[A-Za-z0-9/._+-]+$ ]]; then hint=$program; else hint=vendaro; fi
hint="; run it under a virtual one: xvfb-run -a $hint"
escape=$'\e'

# name | environment settings (besides every display variable unset) | the line expected
cases=(
    "nothing named||vendaro: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)"
    "a display without a server|DISPLAY=:$free|vendaro: cannot open the display (DISPLAY=:$free)"
    "a display name that means nothing|DISPLAY=nowhere|vendaro: cannot open the display (DISPLAY=nowhere)"
    "the X platform asked for, no display|QT_QPA_PLATFORM=xcb|vendaro: cannot open the display (QT_QPA_PLATFORM=xcb)"
    "a control sequence in the name|DISPLAY=${escape}[31m:$free|vendaro: cannot open the display (DISPLAY=\\x1b[31m:$free)"
)

for row in "${cases[@]}"; do
    IFS='|' read -r name settings expected <<<"$row"
    expected+=$hint
    status=0
    # shellcheck disable=SC2086 # the row's settings, one word each
    timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $settings \
        "$program" >"$work/out" 2>"$work/err" </dev/null || status=$?
    problems=()
    [ "$status" -eq 1 ] || problems+=("exit status $status, expected 1")
    [ "$(cat "$work/err")" = "$expected" ] && [ "$(wc -l <"$work/err")" -eq 1 ] ||
        problems+=("standard error: $(cat -v "$work/err"), expected: $(cat -v <<<"$expected")")
    [ ! -s "$work/out" ] || problems+=("standard output: $(cat -v "$work/out")")
    if [ ${#problems[@]} -eq 0 ]; then
        echo "ok - $name"
    else
        printf 'FAIL - %s: %s\n' "$name" "${problems[*]}" >&2
        failures=$((failures + 1))
    fi
done
exit $((failures > 0))
