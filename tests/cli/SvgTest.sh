#!/usr/bin/env bash
# The picture that vendaro-calc --svg writes, as a user opens it: under a Cyrillic name in a
# Cyrillic folder, it parses as XML and is valid SVG 1.1 by the W3C's DTD (xmllint, libxml2's
# parser), and it renders (rsvg-convert, librsvg) to a PNG of the sheet's size at 4 pixels a
# millimetre. The pictures stay in PICTURE_DIR, to look at.
#   SvgTest.sh VENDARO_CALC PICTURE_DIR [SVG11_DTD]
# Exits 77 (skipped) where xmllint or rsvg-convert is missing.
set -euo pipefail
calc=$1
pictures=$2
dtd=${3:-}

for tool in xmllint rsvg-convert; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (libxml2-utils, librsvg2-bin)"; exit 77; }
done
mkdir -p "$pictures"
work=$(mktemp -d "${TMPDIR:-/tmp}/vendaro-svg-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# NAME SHEET_WIDTH SHEET_HEIGHT COPIES ARGS...: the picture of one planned job; COPIES "-" is
# the count the answer gives.
check() {
  local name=$1 width=$2 height=$3 copies=$4
  shift 4
  local svg="$work/Заказы/$name.svg" status=0
  mkdir -p "$work/Заказы"
  "$calc" "$@" --svg "$svg" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -le 1 ] || { fail "$name: status $status: $(cat "$work/err")"; return; }
  [ -s "$svg" ] || { fail "$name: no picture written"; return; }
  xmllint --noout --nonet "$svg" || fail "$name: not well-formed XML"
  if [ -n "$dtd" ]; then
    xmllint --noout --nonet --dtdvalid "$dtd" "$svg" || fail "$name: not valid by the SVG 1.1 DTD"
  fi
  # The sheet is the one planned, with every copy planned on it.
  local svgNs='*[local-name()="svg"]' sheet drawn
  sheet=$(xmllint --xpath "concat(/$svgNs/*[local-name()=\"rect\"][1]/@width, 'x', /$svgNs/*[local-name()=\"rect\"][1]/@height)" "$svg")
  [ "$sheet" = "${width}x$height" ] || fail "$name: a sheet of $sheet drawn, not ${width}x$height"
  [ "$copies" != - ] || copies=$(sed -n 's/^По плану на листе: \([0-9]*\) шт\.$/\1/p' "$work/out")
  drawn=$(xmllint --xpath 'count(//*[local-name()="g"][@class="copy"])' "$svg")
  [ "$drawn" = "$copies" ] || fail "$name: $drawn copies drawn, not $copies"
  cp "$svg" "$pictures/$name.svg"
  rsvg-convert --dpi-x 101.6 --dpi-y 101.6 -o "$pictures/$name.png" "$svg" ||
    { fail "$name: rsvg-convert failed"; return; }
  # The PNG's size is the picture's, in mm (the sheet and room for its outline), at 4 px a mm.
  local size mm
  size=$(od -An -tu1 -j16 -N8 "$pictures/$name.png" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  mm=$(xmllint --xpath "concat(/$svgNs/@width, ' ', /$svgNs/@height)" "$svg")
  awk -v px="$size" -v mm="$mm" 'BEGIN { split(px, p, " "); split(mm, m, " ")
    d1 = p[1] - m[1] * 4; d2 = p[2] - m[2] * 4
    exit !(d1 > -1 && d1 < 1 && d2 > -1 && d2 < 1) }' ||
    fail "$name: a PNG of $size pixels for a picture of $mm"
}

check a3-90x50 297 420 26 --plan
check sra3-cards-gap-bleed 320 450 - --sheet 320x450 --width 55 --height 85 --gap 2x3 --bleed 2
check a4-grain-turned 210 297 20 --format A4 --width 60 --height 40 --grain turned
check sheets-least-paper 297 420 26 --sheets A4,330x487,A3 --run 130

# A gang: a picture of each layout, FILE-1.svg and on, each valid, rendered, and holding the
# copies that its layout's lines of the answer count.
gang="$work/Заказы/gang.svg"
printf 'customer,width,height,quantity,bleed\nА,90,50,300,2\nБ,90,50,520,2\nВ,148,210,400,3\nГ,105,148,250,2\n' >"$work/gang.csv"
if "$calc" --gang "$work/gang.csv" --sheet 320x450 --hmargin 10 --vmargin 10 --gap 2 --svg "$gang" >"$work/out" 2>"$work/err"; then
  layouts=$(sed -n 's/^Раскладок: \([0-9]*\)$/\1/p' "$work/out")
  for n in $(seq 1 "$layouts"); do
    svg="$work/Заказы/gang-$n.svg"
    [ -s "$svg" ] || { fail "gang: no picture of layout $n"; continue; }
    if [ -n "$dtd" ]; then
      xmllint --noout --nonet --dtdvalid "$dtd" "$svg" || fail "gang-$n: not valid by the SVG 1.1 DTD"
    fi
    copies=$(awk -v n="$n" '/^Раскладка /{ on = ($2 == n ",") } on && /шт\. на листе$/ { sum += $3 } END { print sum + 0 }' "$work/out")
    drawn=$(xmllint --xpath 'count(//*[local-name()="g"][@class="copy"])' "$svg")
    [ "$drawn" = "$copies" ] || fail "gang-$n: $drawn copies drawn, not $copies"
    cp "$svg" "$pictures/gang-$n.svg"
    rsvg-convert --dpi-x 101.6 --dpi-y 101.6 -o "$pictures/gang-$n.png" "$svg" || fail "gang-$n: rsvg-convert failed"
  done
  [ ! -e "$work/Заказы/gang-$((layouts + 1)).svg" ] || fail "gang: more pictures than layouts"
else
  fail "gang: status $?: $(cat "$work/err")"
fi

[ "$failures" -eq 0 ] && echo "pictures: every one parsed, valid and rendered ($pictures)"
exit $((failures > 0))
