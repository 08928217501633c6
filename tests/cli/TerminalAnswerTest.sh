#!/usr/bin/env bash
# The answer to a CP1251 job list: CP1251 in a file or a pipe, for the spreadsheet that opens it
# as it opened the list; UTF-8 on a terminal (script(1) gives the calculator one), where a
# person reads it.
#   TerminalAnswerTest.sh VENDARO_CALC
# Exits 77 (skipped) where script (util-linux) or iconv is missing.
set -uo pipefail
calc=$1
for tool in script iconv; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/vendaro-terminal-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

message='Неправильный ввод (ширина, мм).'
printf 'Заказчик;width\r\nИванов;90,5\r\n' | iconv -f UTF-8 -t CP1251 >"$work/list.csv"

"$calc" --batch "$work/list.csv" >"$work/piped"
grep -qF "$(printf '%s' "$message" | iconv -f UTF-8 -t CP1251)" "$work/piped" ||
  fail "to a file the answer is not in CP1251: $(od -c "$work/piped" | head -5)"

script -qec "'$calc' --batch '$work/list.csv'" /dev/null </dev/null >"$work/terminal" 2>&1
grep -qF "$message" "$work/terminal" || fail "on a terminal the answer is not UTF-8: $(cat "$work/terminal")"
grep -qF 'Иванов' "$work/terminal" || fail "on a terminal the list's cells are not UTF-8: $(cat "$work/terminal")"

[ "$failures" -eq 0 ] && echo "the answer is CP1251 in a file and UTF-8 on a terminal"
exit $((failures > 0))
