#!/usr/bin/env bash
# vendaro-calc.exe under Wine: the worked examples, the JSON message and the exit statuses as
# on Linux; the Windows line ends and UTF-8 when the output goes to a file; Russian text in a
# console; a Russian argument read from the wide command line; job lists by non-ASCII names;
# the plan, and its picture written to a Cyrillic path.
#   calc_exe.sh path/to/vendaro-calc.exe      (run through scripts/wine-env.sh run PREFIX)
set -uo pipefail
exe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Wine reads the Unix command line and terminal in the locale's character set.
export LC_ALL=C.UTF-8
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# calc EXPECTED_STATUS ARGS...: runs the .exe with stdout and stderr in files.
calc() {
  local expected=$1 status=0
  shift
  wine "$exe" "$@" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq "$expected" ] || fail "vendaro-calc $*: exit status $status, expected $expected"
}

# same_bytes FILE TEXT WHAT: the file holds exactly TEXT (backslash escapes such as \r\n read).
same_bytes() {
  printf '%b' "$2" >"$work/expected"
  cmp -s "$1" "$work/expected" || {
    fail "$3"
    echo "  got:      $(od -An -c "$1" | head -c 400)" >&2
    echo "  expected: $(od -An -c "$work/expected" | head -c 400)" >&2
  }
}

# The A4 worked example: four lines, UTF-8 with LF line ends as on Linux (the answer is the
# same bytes on every system), nothing on stderr.
calc 0 --format A4
same_bytes "$work/out" 'Всего для портрета: 10 шт.\nВсего для ландшафта: 12 шт.\nПолных листов: 8 (96 шт.)\nОсталось: 4 шт.\n' \
  "--format A4: the four result lines"
same_bytes "$work/err" '' "--format A4: nothing on stderr"

# The defaults are the A3 worked example.
calc 0
same_bytes "$work/out" 'Всего для портрета: 24 шт.\nВсего для ландшафта: 20 шт.\nПолных листов: 4 (96 шт.)\nОсталось: 4 шт.\n' \
  "defaults: the A3 worked example"

# A message as JSON, status 1; as text it goes to stderr.
calc 1 --json --width 500
same_bytes "$work/out" '{"message":"Не должно равняться нулю (шт. на листе).","focus":null}\n' \
  "--json --width 500: the message as JSON"
calc 1 --width 500
same_bytes "$work/out" '' "--width 500: nothing on stdout"
same_bytes "$work/err" 'Не должно равняться нулю (шт. на листе).\n' "--width 500: the message on stderr"

# JSON results with the numbers.
# shellcheck disable=SC2016 # "$5A" is the input text itself, hexadecimal 90
calc 0 --json --format=A4 --width '$5A'
grep -q '"portrait":10,"landscape":12' "$work/out" || fail "--width \$5A (hexadecimal 90): $(cat "$work/out")"

# Usage errors: status 2 and one line on stderr.
calc 2 --bogus
grep -q '^vendaro-calc: .*(see vendaro-calc --help)' "$work/err" || fail "--bogus: $(cat "$work/err")"
calc 2 --run
calc 0 --version
grep -q '1\.2' "$work/out" || fail "--version: $(cat "$work/out")"

# A Russian argument comes through the wide command line, not the ANSI code page, and is
# echoed back in UTF-8.
calc 2 --format 'Щ'
grep -q "'Щ' is neither A3, A4" "$work/err" || fail "--format Щ: $(cat "$work/err")"
calc 1 --json --width 'О'
grep -q '"focus":"edInWidth"' "$work/out" || fail "--width О (Cyrillic): $(cat "$work/out")"

# Job lists by any name: a Cyrillic folder and file name, and an accented one, opened by their
# wide names whatever the ANSI code page.
for name in "Мои документы/заказы.csv" "café.csv"; do
  mkdir -p "$work/$(dirname "$name")"
  printf 'format;width\r\nA4;90\r\n' >"$work/$name"
  calc 0 --batch "$(winepath -w "$work/$name" 2>/dev/null)"
  grep -q '^A4;;90;50;4;4;100;10;12;12;8;96;4;;' "$work/out" ||
    fail "--batch $name: $(cat "$work/out" "$work/err")"
done

# The plan: its four lines after the window's, as on Linux.
calc 0 --plan
same_bytes "$work/out" 'Всего для портрета: 24 шт.\nВсего для ландшафта: 20 шт.\nПолных листов: 4 (96 шт.)\nОсталось: 4 шт.\nПо плану на листе: 26 шт.\nПолных листов по плану: 3 (78 шт.)\nОсталось по плану: 22 шт.\nВыигрыш плана: 2 шт.\n' \
  "--plan: the window's lines and the plan's"
calc 2 --gap 2x-1
grep -q '^vendaro-calc: --gap: ' "$work/err" || fail "--gap 2x-1: $(cat "$work/err")"

# The picture to a Cyrillic folder and file, by their wide names: written whole, replacing the
# old one, with no other file left beside it.
mkdir -p "$work/Мои документы/План"
picture="$work/Мои документы/План/раскладка.svg"
printf 'old' >"$picture"
calc 0 --plan --svg "$(winepath -w "$picture" 2>/dev/null)"
head -c 5 "$picture" | grep -q '^<?xml' || fail "--svg to a Cyrillic path: $(head -c 80 "$picture") $(cat "$work/err")"
grep -q '<title>26 шт. на листе</title>' "$picture" || fail "--svg: no title of 26 copies"
[ "$(find "$work/Мои документы/План" -type f | wc -l)" -eq 1 ] ||
  fail "--svg left other files: $(ls "$work/Мои документы/План")"
# A folder that is not there: status 3 and why, nothing written.
calc 3 --plan --svg "$(winepath -w "$work/нет такой папки/план.svg" 2>/dev/null)"
grep -q 'план.svg: cannot be written: ' "$work/err" || fail "--svg to no folder: $(cat "$work/err")"

# A console: Wine gives a program started on a terminal a console of its own, which shows the
# text that the program writes with the wide console API. Without it the UTF-8 bytes would be
# read in the console's code page.
if command -v script >/dev/null; then
  script -qec "wine '$exe' --format A4" /dev/null </dev/null >"$work/console" 2>&1 || true
  # Drop the terminal's escape sequences and carriage returns.
  sed -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' -e 's/\r//g' "$work/console" >"$work/console.txt"
  for line in 'Всего для портрета: 10 шт.' 'Всего для ландшафта: 12 шт.' 'Полных листов: 8 (96 шт.)' 'Осталось: 4 шт.'; do
    grep -qxF "$line" "$work/console.txt" || fail "console: no line '$line' in: $(head -c 300 "$work/console.txt")"
  done
  # The answer to a CP1251 job list on a console is its text, which the console shows; in a file
  # it is CP1251, as the list.
  printf 'Заказчик;width\r\nИванов;90,5\r\n' | iconv -f UTF-8 -t CP1251 >"$work/Мои документы/заказы-1251.csv"
  jobs=$(winepath -w "$work/Мои документы/заказы-1251.csv" 2>/dev/null)
  script -qec "wine '$exe' --batch '$jobs'" /dev/null </dev/null >"$work/console" 2>&1 || true
  sed -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' -e 's/\r//g' "$work/console" >"$work/console.txt"
  grep -qF 'Иванов;A3;;90,5;50;4;4;100;;;;;;;Неправильный ввод (ширина, мм).;edInWidth' "$work/console.txt" ||
    fail "console: the answer to a CP1251 list: $(head -c 400 "$work/console.txt")"
  calc 1 --batch "$jobs"
  printf 'Иванов;A3;;90,5' | iconv -f UTF-8 -t CP1251 >"$work/expected-row"
  grep -qF "$(cat "$work/expected-row")" "$work/out" || fail "--batch to a file: not CP1251: $(od -c "$work/out" | head -3)"
else
  fail "script (util-linux) is missing: the console check cannot run"
fi

[ "$failures" -eq 0 ] && echo "vendaro-calc.exe: all checks passed"
exit $((failures > 0))
