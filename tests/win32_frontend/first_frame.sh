#!/bin/sh
# The Windows program's first frame is its whole window: from the moment the window maps, every
# frame the X server gives (vendaro-frame-capture reads the screen after each drawing) shows
# either nothing of it or all of it, no blank rectangles where controls go and no empty client
# area inside a window manager's frame. Without a window manager (the prefix's own setting),
# and, with WM=openbox, under openbox, the prefix managed by it for the run.
#   first_frame.sh CAPTURE VENDARO.exe OUTDIR TAG     (run through scripts/wine-env.sh run)
# Leaves the frames of each run in OUTDIR/first-frame-TAG[-openbox]/ (frame-NNN.ppm, final.ppm).
set -eu
capture=$1 program=$2 out=$3 tag=$4
[ -n "${DISPLAY:-}" ] || { echo "first_frame: no private display" >&2; exit 1; }
[ -x "$capture" ] || { echo "first_frame: $capture is missing" >&2; exit 1; }
title="Vendaro 1.2"
status=0

# run NAME [CAPTURE-OPTION...]: one start of the program, watched.
run() {
  dir=$out/first-frame-$1
  shift
  rm -rf "$dir"
  mkdir -p "$dir"
  if "$capture" --name "$title" --out "$dir" "$@" -- wine "$program" >"$dir/frames.txt" 2>"$dir/log"; then
    echo "first_frame ${dir##*/}: $(tail -n 1 "$dir/frames.txt")"
  else
    echo "first_frame ${dir##*/}: FAIL" >&2
    cat "$dir/frames.txt" "$dir/log" >&2
    status=1
  fi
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
