#!/usr/bin/env bash
# The pictures as the Windows build decodes them (vendaro-jpeg-to-ppm.exe under Wine, over the
# libjpeg built from Debian's source for mingw-w64) against the Linux build (the same tool
# over Debian's libjpeg62-turbo): for every picture, the same pixels byte for byte; for a
# damaged copy of each, the same refusal.
#   pictures_same_as_linux.sh path/to/vendaro-jpeg-to-ppm.exe path/to/linux/vendaro-jpeg-to-ppm PICTURE...
set -uo pipefail
exe=$1
linux=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
checked=0

# decode NAME PROGRAM... PICTURE: the PPM in $work/NAME.ppm (removed first), the status echoed.
decode() {
  local name=$1 status=0
  shift
  rm -f "$work/$name.ppm"
  "$@" "$work/$name.ppm" >/dev/null 2>&1 </dev/null || status=$?
  echo "$status"
}

for picture in "$@"; do
  base=$(basename "$picture")
  checked=$((checked + 1))
  linux_status=$(decode linux "$linux" "$picture")
  win_status=$(decode win wine "$exe" "Z:$picture")
  if [ "$linux_status" != 0 ] || [ "$win_status" != 0 ]; then
    echo "FAIL: $base: exit status $linux_status on Linux, $win_status on Windows" >&2
    failures=$((failures + 1))
  elif ! cmp -s "$work/linux.ppm" "$work/win.ppm"; then
    echo "FAIL: $base: the pixels differ" >&2
    cmp "$work/linux.ppm" "$work/win.ppm" | head -n 1 >&2
    failures=$((failures + 1))
  else
    echo "$base: $(head -c 20 "$work/linux.ppm" | sed -n "2s/ / x /p") pixels, $(stat -c %s "$work/linux.ppm") bytes, identical"
  fi

  # Cut short: libjpeg only warns of the missing end; both builds refuse the picture.
  size=$(stat -c %s "$picture")
  head -c $((size / 2)) "$picture" >"$work/cut.jpg"
  linux_status=$(decode linux "$linux" "$work/cut.jpg")
  win_status=$(decode win wine "$exe" "Z:$work/cut.jpg")
  if [ "$linux_status" != 1 ] || [ "$win_status" != 1 ] || [ -e "$work/win.ppm" ]; then
    echo "FAIL: $base cut short: exit status $linux_status on Linux, $win_status on Windows (1 expected, no picture)" >&2
    failures=$((failures + 1))
  fi
done

echo "pictures decoded on Windows against Linux: $checked pictures, $failures differences"
[ "$checked" -gt 0 ] && [ "$failures" -eq 0 ]
