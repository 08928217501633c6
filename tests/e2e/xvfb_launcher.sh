#!/usr/bin/env bash
# The private X server's launcher (scripts/xvfb.sh), as the end-to-end tests, the Wine
# environment and the start-up benchmark use it: servers started side by side get displays of
# their own that take clients at once, and stop ends them and leaves no file behind; one with
# an owner ends with it; a server that dies at start, or never reports a display, fails the
# start within its wait, says why and leaves nothing running.
#   xvfb_launcher.sh SCRIPTS_DIR
set -euo pipefail
export LC_ALL=C.UTF-8

launcher=$1/xvfb.sh
for tool in Xvfb xdpyinfo; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: this test needs $tool (Debian packages xvfb, x11-utils)"
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/vendaro-xvfb-test.XXXXXX")
cleanup() {
    local dir
    for dir in "$work"/*/; do
        [ -d "$dir" ] && "$launcher" stop "$dir" >/dev/null 2>&1
    done
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
ok() { printf 'ok - %s\n' "$*"; }
not_ok() {
    printf 'not ok - %s\n' "$*"
    failures=$((failures + 1))
}
alive() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}

# Two servers side by side, each with the options a caller gives.
"$launcher" start "$work/a" -noreset -screen 0 640x480x24 >"$work/a.out"
"$launcher" start "$work/b" -screen 0 800x600x24 >"$work/b.out"
a=$(cat "$work/a.out") b=$(cat "$work/b.out")
pid_a=$(cat "$work/a/xvfb.pid") pid_b=$(cat "$work/b/xvfb.pid")
# check WHAT COMMAND...: reports WHAT as met when COMMAND succeeds.
check() {
    local what=$1
    shift
    if "$@"; then ok "$what"; else not_ok "$what"; fi
}
prints_its_display() { [ "$a" = "$(cat "$work/a/display")" ] && [[ $a =~ ^:[0-9]+$ ]]; }
check "start prints the display it leaves in DIR/display ($a)" prints_its_display
check "two servers get two displays ($a, $b)" [ "$a" != "$b" ]
geometry_a=$(DISPLAY=$a xdpyinfo | awk '/dimensions:/ {print $2}')
geometry_b=$(DISPLAY=$b xdpyinfo | awk '/dimensions:/ {print $2}')
check "each takes clients at once, with its own screen (got $geometry_a and $geometry_b)" \
    [ "$geometry_a:$geometry_b" = 640x480:800x600 ]

"$launcher" stop "$work/a"
ended_and_cleared() { ! alive "$pid_a" && [ ! -e "$work/a/xvfb.pid" ] && [ ! -e "$work/a/display" ]; }
check "stop ends its server and removes its files" ended_and_cleared
runs_on() { alive "$pid_b" && DISPLAY=$b xdpyinfo >/dev/null 2>&1; }
check "the other server runs on" runs_on
"$launcher" stop "$work/b"
check "stop twice is harmless" "$launcher" stop "$work/b"

# A server with an owner ends when its owner is killed outright, and not before; a server
# without one outlives the launcher (as a and b did above).
sleep 60 &
owner=$!
VENDARO_XVFB_OWNER=$owner "$launcher" start "$work/owned" >/dev/null
owned=$(cat "$work/owned/xvfb.pid")
sleep 1
check "an owned server runs while its owner does" alive "$owned"
kill -KILL "$owner"
wait "$owner" 2>/dev/null || true
for ((i = 0; i < 50; i++)); do
    alive "$owned" || break
    sleep 0.1
done
ended() { ! alive "$1"; }
check "an owned server ends within 5 s of its owner" ended "$owned"
"$launcher" stop "$work/owned"

# Servers that do not come up: the start fails within its wait and leaves nothing behind.
cat >"$work/silent-server" <<'EOF'
#!/bin/sh
echo $$ >"$0.pid"
exec sleep 600
EOF
chmod +x "$work/silent-server"
#   case                  server program           wait  message
cases=(
    "dies at start|/bin/false|20|ended at start"
    "never reports|$work/silent-server|1|did not take clients within 1 s"
)
for row in "${cases[@]}"; do
    IFS='|' read -r name server wait message <<<"$row"
    dir=$work/${name// /-}
    started=$SECONDS status=0
    VENDARO_XVFB=$server VENDARO_XVFB_WAIT=$wait "$launcher" start "$dir" >"$dir.out" 2>"$dir.err" ||
        status=$?
    took=$((SECONDS - started))
    if [ "$status" -ne 1 ]; then
        not_ok "$name: status $status, not 1"
    elif ! grep -qF "$message" "$dir.err"; then
        not_ok "$name: says '$(cat "$dir.err")', not '$message'"
    elif [ -s "$dir.out" ] || [ -e "$dir/xvfb.pid" ] || [ -e "$dir/display" ]; then
        not_ok "$name: printed a display or left its files"
    elif [ -s "$server.pid" ] && alive "$(cat "$server.pid")"; then
        not_ok "$name: the server still runs"
    elif [ "$took" -gt $((wait + 6)) ]; then
        not_ok "$name: took $took s for a wait of $wait s"
    else
        ok "$name: status 1, '$message', nothing left"
    fi
done

# Without an action or a folder: the usage, status 2.
status=0
"$launcher" start >/dev/null 2>"$work/usage.err" || status=$?
check "no folder: the usage on standard error" grep -q '^usage:' "$work/usage.err"
check "no folder: status 2 (got $status)" [ "$status" -eq 2 ]

[ "$failures" -eq 0 ] || {
    echo "$failures of the launcher's checks failed"
    exit 1
}
