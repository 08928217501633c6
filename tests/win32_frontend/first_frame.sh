#!/bin/sh
# The Windows program's first frame is its whole window: from the moment the window maps, every
# frame the X server gives (vendaro-frame-capture reads the screen after each drawing) shows
# either nothing of it or all of it, no blank rectangles where controls go and no black client
# area inside a window manager's frame. (Under openbox a loaded machine can show openbox's frame
# around a window that is not yet on the screen for a frame or two: openbox maps its frame and
# the window together, and the X server keeps nothing drawn into a window before it is mapped.
# Those frames show none of the program's pixels; the capture counts them apart.) Without a
# window manager (the prefix's own setting), and, with WM=openbox, under openbox, the prefix
# managed by it for the run.
#   first_frame.sh CAPTURE VENDARO.exe OUTDIR TAG     (run through scripts/wine-env.sh run)
# Leaves the frames of each start in OUTDIR/first-frame-TAG[-openbox][-N]/ (frame-NNN.ppm,
# final.ppm).
set -eu
capture=$1 program=$2 out=$3 tag=$4
[ -n "${DISPLAY:-}" ] || { echo "first_frame: no private display" >&2; exit 1; }
[ -x "$capture" ] || { echo "first_frame: $capture is missing" >&2; exit 1; }
title="Vendaro 1.2"
status=0

# start DIR [CAPTURE-OPTION...]: one start of the program, watched; its frames into DIR.
start() {
  dir=$1
  shift
  rm -rf "$dir"
  mkdir -p "$dir"
  "$capture" --name "$title" --out "$dir" "$@" -- wine "$program" >"$dir/frames.txt" 2>"$dir/log"
}

# run NAME [CAPTURE-OPTION...]: starts of the program until two show it whole from the first
# frame, or two do not. A fault of the program's drawing shows at every start; a loaded
# machine can, once in a while, have the X server show Wine's copy of a finished window in two
# pieces, which a second start does not repeat. The first start's frames go to
# OUTDIR/first-frame-NAME, the others' to OUTDIR/first-frame-NAME-2 and -3.
run() {
  name=$1
  shift
  clean=0 partial=0 n=0
  while [ "$clean" -lt 2 ] && [ "$partial" -lt 2 ]; do
    n=$((n + 1))
    dir=$out/first-frame-$name
    [ "$n" -eq 1 ] || dir=$dir-$n
    if start "$dir" "$@"; then
      clean=$((clean + 1))
      echo "first_frame ${dir##*/}: $(tail -n 1 "$dir/frames.txt")"
    else
      partial=$((partial + 1))
      echo "first_frame ${dir##*/}: FAIL" >&2
      cat "$dir/frames.txt" "$dir/log" >&2
    fi
  done
  [ "$partial" -lt 2 ] || status=1
}

if [ "${WM:-}" = openbox ]; then
  command -v openbox >/dev/null || { echo "first_frame: openbox is missing" >&2; exit 1; }
  managed() { wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$1" /f >/dev/null 2>&1; }
  openbox >/dev/null 2>&1 &
  wm=$!
  # The prefix goes back to no window manager whatever happens, a timeout's signal included.
  trap 'kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null; managed N' EXIT
  trap 'exit 143' TERM
  trap 'exit 130' INT
  managed Y
  tries=0
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || { echo "first_frame: openbox did not come up" >&2; exit 1; }
    sleep 0.05
  done
  # And openbox frames it, as any window of a program.
  run "$tag-openbox" --framed yes
else
  run "$tag"
fi
exit "$status"
