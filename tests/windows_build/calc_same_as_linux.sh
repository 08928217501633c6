#!/usr/bin/env bash
# vendaro-calc.exe under Wine against vendaro-calc built for Linux from the same sources: for
# every command line of the table, the same standard output, the same standard error (each
# with CR LF read as LF) and the same exit status; and the same picture from --svg.
#   calc_same_as_linux.sh path/to/vendaro-calc.exe path/to/linux/vendaro-calc
set -uo pipefail
exe=$1
linux=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8
failures=0
cases=0

# One command line per line, arguments separated by "|"; the first line is the empty command
# line.
table=$(cat <<'TABLE'

--format|A4
--format=A4|--width|90|--height|50
--json
--json|--format|A4
--json|--width|500
--width|500
--width|0
--json|--width|0|--height|0
--json|--vmargin|abc|--width|0
--json|--format|-1|--hmargin=-300|--vmargin|-300
--format|1|--run|$FF|--width|x5A|--height|0x32
--width|  90
--width|90 
--width|+90|--height|-50
--width=|--json
--run|0
--run|2147483647
--run|2147483648|--json
--width|99999999999999999999
--hmargin|210|--format|A4|--json
--format|2
--format|A5
--format
--bogus
--width|1|--width|2
--json|--width|О
--format|Щ
--height|５０
--help
--version
-h
--plan
--plan|--json
--plan|--format|A4|--json
--gap|2x3|--bleed|1|--grain|upright
--gap=0x3|--json
--grain|TURNED|--width|60|--height|40
--plan|--width|500
--plan|--json|--width|abc
--bleed=150|--json
--plan|--hmargin|400
--sheets=A3,a4,330x487|--run|130
--sheets=A3,a4,330x487|--run|130|--json
--sheets|A4,$140x$1C2|--width=300|--bleed=2
--sheets=A3,A4|--json|--width|500
--gap|abc
--gap|-1
--bleed|1.5
--grain|sideways
--sheets|A5
--sheets|A3|--format|A4
--svg|-
--svg
TABLE
)

run() { # run OUT_PREFIX PROGRAM ARGS...: stdout, stderr (CR removed) and status in files
  local prefix=$1 status=0
  shift
  "$@" >"$prefix.out" 2>"$prefix.err" </dev/null || status=$?
  echo "$status" >"$prefix.status"
  sed -i 's/\r$//' "$prefix.out" "$prefix.err"
}

while IFS= read -r line; do
  args=()
  [ -z "$line" ] || IFS='|' read -r -a args <<<"$line"
  cases=$((cases + 1))
  run "$work/win" wine "$exe" "${args[@]}"
  run "$work/linux" "$linux" "${args[@]}"
  for part in status out err; do
    if ! cmp -s "$work/win.$part" "$work/linux.$part"; then
      echo "FAIL: vendaro-calc ${args[*]}: $part differs" >&2
      diff "$work/linux.$part" "$work/win.$part" | head -n 6 >&2
      failures=$((failures + 1))
    fi
  done
done <<<"$table"

# The picture, to a Cyrillic path on Windows: the same bytes as the Linux build writes.
mkdir -p "$work/Мои документы"
for line in "--plan" "--sheets=A4,330x487,A3 --gap=2 --bleed=1" "--width=10 --height=10"; do
  read -r -a args <<<"$line"
  cases=$((cases + 1))
  rm -f "$work/Мои документы/план.svg" "$work/linux.svg"
  wine "$exe" "${args[@]}" --svg "$(winepath -w "$work/Мои документы/план.svg" 2>/dev/null)" \
    >/dev/null 2>"$work/win.err" </dev/null
  "$linux" "${args[@]}" --svg "$work/linux.svg" >/dev/null 2>&1 </dev/null
  if ! cmp -s "$work/Мои документы/план.svg" "$work/linux.svg"; then
    echo "FAIL: vendaro-calc ${args[*]} --svg: the pictures differ ($(cat "$work/win.err"))" >&2
    failures=$((failures + 1))
  fi
done

# Job lists by a Cyrillic name, in each encoding and dialect a spreadsheet saves: a title and
# empty rows above the header, empty rows among the jobs, numbers as spreadsheets write them,
# a message; answered the same, byte for byte (CP1251 through the system's code page 1251 on
# Windows and iconv on Linux, UTF-16 with its mark), and a character CP1251 lacks refused the
# same way.
list='Заказы на март;;;\r\nЗаказчик;width;run;Заметка\r\nООО «Ромашка»;50,00;1\xc2\xa0000;№ 5\r\n;;;\r\nПетров;90,5;10;\r\n'
printf '%b' "$list" >"$work/Мои документы/заказы-utf8.csv"
printf '\xef\xbb\xbf%b' "$list" >"$work/Мои документы/заказы-bom.csv"
printf '%b' "$list" | iconv -f UTF-8 -t CP1251 >"$work/Мои документы/заказы-cp1251.csv"
printf 'sep=;\r\n%b' "$list" | iconv -f UTF-8 -t CP1251 >"$work/Мои документы/заказы-sep.csv"
{ printf '\xff\xfe'; printf '%b' "$list" | tr ';' '\t' | iconv -f UTF-8 -t UTF-16LE; } >"$work/Мои документы/заказы-utf16le.txt"
{ printf '\xfe\xff'; printf '%b' "$list" | tr ';' '\t' | iconv -f UTF-8 -t UTF-16BE; } >"$work/Мои документы/заказы-utf16be.txt"
for file in "$work/Мои документы"/заказы-*; do
  for extra in "" "--plan" "--json" "--width=9✓"; do
    cases=$((cases + 1))
    status_win=0 status_linux=0
    # shellcheck disable=SC2086 # an empty $extra is no argument at all
    wine "$exe" --batch "$(winepath -w "$file" 2>/dev/null)" $extra >"$work/win.answer" 2>"$work/win.err" </dev/null || status_win=$?
    # shellcheck disable=SC2086
    "$linux" --batch "$file" $extra >"$work/linux.answer" 2>"$work/linux.err" </dev/null || status_linux=$?
    sed -i 's/\r$//' "$work/win.err" "$work/linux.err"
    if [ "$status_win" != "$status_linux" ] || ! cmp -s "$work/win.answer" "$work/linux.answer" ||
      ! cmp -s "$work/win.err" "$work/linux.err"; then
      echo "FAIL: vendaro-calc --batch ${file##*/} $extra: status $status_win against $status_linux, or the answers differ" >&2
      cmp "$work/linux.answer" "$work/win.answer" >&2
      diff "$work/linux.err" "$work/win.err" | head -n 4 >&2
      failures=$((failures + 1))
    fi
  done
done

echo "vendaro-calc.exe against Linux: $cases command lines, $failures differences"
exit $((failures > 0))
