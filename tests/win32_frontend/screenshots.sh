#!/bin/sh
# Screenshots of the Windows program under Wine, taken from the private Xvfb that the Wine
# environment runs (DISPLAY is set by scripts/wine-env.sh run):
#   screenshots.sh DRIVER.exe VENDARO.exe OUTDIR TAG
# writes OUTDIR/main-after-calc-TAG.png, main-moved-TAG.png (the same moved to a monitor of
# another resolution), about-TAG.png, message-TAG.png and bold-TAG.png (the program's bold
# beside the face's own).
set -eu
driver=$1 program=$2 out=$3 tag=$4
[ -n "${DISPLAY:-}" ] || { echo "screenshots: no private display" >&2; exit 1; }
command -v import >/dev/null || { echo "screenshots: ImageMagick's import is missing" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d "${TMPDIR:-/tmp}/vendaro-shots.XXXXXX")
trap 'rm -rf "$work"' EXIT

shoot() { # pose file
  pose=$1 file=$2
  rm -f "$work/until" "$work/ready"
  wine "$driver" "$program" --pose "$pose" "$work/until" >"$work/ready" 2>"$work/log" &
  pid=$!
  tries=0
  until grep -q '^READY' "$work/ready" 2>/dev/null; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ] || ! kill -0 "$pid" 2>/dev/null; then
      echo "screenshots: the $pose pose did not come up" >&2
      cat "$work/log" >&2
      kill "$pid" 2>/dev/null || true
      return 1
    fi
    sleep 0.1
  done
  read -r _ left top width height <<EOF_READY
$(grep '^READY' "$work/ready" | tr -d '\r')
EOF_READY
  import -window root -crop "${width}x${height}+${left}+${top}" +repage "$out/$file"
  touch "$work/until"
  wait "$pid"
  [ -s "$out/$file" ] || { echo "screenshots: $file is empty" >&2; return 1; }
  echo "screenshots: $out/$file (${width}x${height})"
}

shoot calc "main-after-calc-$tag.png"
shoot moved "main-moved-$tag.png"
shoot about "about-$tag.png"
shoot message "message-$tag.png"
shoot bold "bold-$tag.png"
