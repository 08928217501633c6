#!/usr/bin/env bash
# A private X server for the tests, the Wine environment and the benchmarks: Xvfb on a display
# that it picks free itself (-displayfd), never listening on TCP, and ready for clients when
# this returns.
#
#   scripts/xvfb.sh start DIR [XVFB_OPTION...]   start it; prints its display (":N") once it
#                                                takes clients, and leaves in DIR its display
#                                                (display), its process (xvfb.pid) and its
#                                                output (xvfb.log)
#   scripts/xvfb.sh stop DIR                     end the one started with DIR (politely, then
#                                                for sure) and remove its files from DIR
#
# The options go to Xvfb as they are (for example -noreset -screen 0 1280x1024x24 -dpi 96);
# without any it gets one screen of 1280x1024 at 24 bits. The caller stops it when it ends
# (an EXIT trap, a destructor). VENDARO_XVFB names another X server program (Xvfb by default);
# VENDARO_XVFB_WAIT is how many seconds it may take to start (20 by default). With
# VENDARO_XVFB_OWNER=PID the server also ends when that process ends, however it ends (killed
# outright, it stops nothing itself).
set -euo pipefail

usage() {
  echo "usage: $0 start DIR [XVFB_OPTION...] | stop DIR" >&2
  exit 2
}
[ $# -ge 2 ] || usage
action=$1
dir=$2
shift 2
display_file=$dir/display
pid_file=$dir/xvfb.pid
log_file=$dir/xvfb.log

# A process that runs (a zombie that waits for its reaper does not count).
alive() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}

start() {
  local server=${VENDARO_XVFB:-Xvfb} wait=${VENDARO_XVFB_WAIT:-20} pid number="" deadline
  mkdir -p "$dir"
  [ $# -gt 0 ] || set -- -screen 0 1280x1024x24
  : >"$display_file"
  # Xvfb writes the display number it took to the descriptor, then a newline, once it takes
  # clients. Its input and output are not the caller's, so that no pipe waits on it.
  "$server" -displayfd 3 -nolisten tcp "$@" 3>"$display_file" </dev/null >"$log_file" 2>&1 &
  pid=$!
  echo "$pid" >"$pid_file"
  deadline=$((SECONDS + wait + 1))
  until grep -qx '[0-9][0-9]*' "$display_file" 2>/dev/null; do
    if ! alive "$pid"; then
      echo "xvfb: $server ended at start: $(cat "$log_file")" >&2
      rm -f "$pid_file" "$display_file"
      return 1
    fi
    if ((SECONDS >= deadline)); then
      echo "xvfb: $server did not take clients within $wait s (see $log_file)" >&2
      stop
      return 1
    fi
    sleep 0.05
  done
  number=$(head -n 1 "$display_file")
  echo ":$number" >"$display_file"
  if [ -n "${VENDARO_XVFB_OWNER:-}" ]; then
    # Away from the caller's streams, so that nobody waits on this watcher.
    watch_owner "$VENDARO_XVFB_OWNER" "$pid" </dev/null >/dev/null 2>&1 &
  fi
  echo ":$number"
}

# watch_owner OWNER SERVER: ends SERVER once OWNER has ended.
watch_owner() {
  while alive "$1" && alive "$2"; do
    sleep 0.5
  done
  alive "$2" && kill "$2"
}

stop() {
  local pid i
  [ -s "$pid_file" ] || {
    rm -f "$display_file"
    return 0
  }
  pid=$(cat "$pid_file")
  if alive "$pid"; then
    kill "$pid" 2>/dev/null || true
    for ((i = 0; i < 50; i++)); do
      alive "$pid" || break
      sleep 0.1
    done
    alive "$pid" && kill -KILL "$pid" 2>/dev/null
  fi
  rm -f "$pid_file" "$display_file"
}

case "$action" in
  start) start "$@" ;;
  stop) [ $# -eq 0 ] || usage; stop ;;
  *) usage ;;
esac
