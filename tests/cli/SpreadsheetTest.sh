#!/usr/bin/env bash
# Job lists as LibreOffice saves them in a Russian locale, answered by vendaro-calc (jobs.csv as
# it is, jobs-plan.csv with --plan and the plan's columns; stock.csv, the stock list of
# --stock, saved as LibreOffice shows its prices), and the answers opened in real
# clients: LibreOffice itself (headless, importing the answer with the
# settings a Russian-locale user gets: the list's separator, UTF-8 as the byte-order mark
# shows, Russian number formats; then converting it to .xlsx, read back with openpyxl), pandas
# (which guesses the separator) and csvkit. Every cell must come back right.
#   SpreadsheetTest.sh libreoffice|clients VENDARO_CALC FIXTURE_DIR
# Exits 77 (skipped) where a tool is missing.
set -euo pipefail
mode=$1
calc=$2
fixtures=$3
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3 # Debian's, with Debian's openpyxl and pandas

skip() { echo "skipped: $* is missing"; exit 77; }
if [ "$mode" = libreoffice ]; then
  command -v soffice >/dev/null || skip "soffice (Debian package libreoffice-calc-nogui)"
  "$python" -c 'import openpyxl' 2>/dev/null || skip "openpyxl (Debian package python3-openpyxl)"
else
  "$python" -c 'import pandas' 2>/dev/null || skip "pandas (Debian package python3-pandas)"
  command -v csvclean >/dev/null || skip "csvclean (Debian package csvkit)"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/vendaro-spreadsheet-XXXXXX")
trap 'rm -rf "$work"' EXIT
export HOME=$work/home # LibreOffice writes its profile there
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# soffice FILTER_IN FILTER_OUT_EXTENSION:FILTER OUTDIR FILE
soffice_convert() {
  timeout 120 soffice --headless --infilter="$1" --convert-to "$2" --outdir "$3" "$4" \
    >"$work/soffice.log" 2>&1 || { cat "$work/soffice.log" >&2; return 1; }
}

# The job list the way each save of a Russian-locale LibreOffice writes it: CSV with
# semicolons in Windows-1251 (its character set 34) and in UTF-8 (76), and "Unicode text"
# (UTF-16 with tabs, 65535). Each: NAME FILTER_OPTIONS SEPARATOR_CODE EXTENSION.
lists=(
  "cp1251 59,34,34 59 csv"
  "utf8 59,34,76 59 csv"
  "utf16 9,34,65535 9 txt"
)
# FIXTURE: "jobs" (answered as it is) or "jobs-plan" (with --plan).
for fixture in jobs jobs-plan; do
  planned=() checked=()
  [ "$fixture" = jobs-plan ] && planned=(--plan) checked=(plan)
  if [ "$mode" = libreoffice ]; then
    for entry in "${lists[@]}"; do
      read -r name options separator extension <<<"$entry"
      dir=$work/$fixture/$name
      mkdir -p "$dir"
      soffice_convert "CSV:44,34,76,1" "$extension:Text - txt - csv (StarCalc):$options" \
        "$dir" "$fixtures/$fixture.csv" || { fail "$fixture $name: LibreOffice did not save the list"; continue; }
      list=$dir/$fixture.$extension
      status=0
      "$calc" "${planned[@]}" --batch "$list" >"$dir/answer.csv" 2>"$dir/err" || status=$?
      [ "$status" -eq 1 ] || { fail "$fixture $name: status $status: $(cat "$dir/err")"; continue; }
      # The answer starts with a byte-order mark where the list was not plain UTF-8.
      if [ "$name" != utf8 ] && [ "$(head -c 3 "$dir/answer.csv" | od -An -tx1 | tr -d ' ')" != efbbbf ]; then
        fail "$fixture $name: the answer has no byte-order mark"
      fi
      mkdir -p "$dir/xlsx"
      soffice_convert "CSV:$separator,34,76,1,,1049" xlsx "$dir/xlsx" "$dir/answer.csv" ||
        { fail "$fixture $name: LibreOffice did not open the answer"; continue; }
      "$python" "$here/spreadsheet_answer.py" xlsx "$dir/xlsx/answer.xlsx" "${checked[@]}" ||
        fail "$fixture $name: the cells LibreOffice read from the answer"
    done
  else
    # The clients read the answers to the lists in each dialect vendaro-calc writes.
    for entry in "semicolons ;" "tabs tab" "commas ,"; do
      read -r name separator <<<"$entry"
      sep=$separator; [ "$sep" = tab ] && sep=$'\t'
      base=$work/$fixture-$name
      tr ',' "$sep" <"$fixtures/$fixture.csv" | sed "s/запятой$sep/запятой,/; s/\"//g" >"$base.csv"
      [ "$name" = commas ] && cp "$fixtures/$fixture.csv" "$base.csv"
      status=0
      "$calc" "${planned[@]}" --batch "$base.csv" >"$base.answer" 2>"$base.err" || status=$?
      [ "$status" -eq 1 ] || { fail "$fixture $name: status $status: $(cat "$base.err")"; continue; }
      "$python" "$here/spreadsheet_answer.py" pandas "$base.answer" "${checked[@]}" ||
        fail "$fixture $name: the cells pandas read from the answer"
      csvclean -n -e utf-8 -d "$sep" "$base.answer" >"$base.clean" 2>&1 ||
        fail "$fixture $name: csvclean failed: $(cat "$base.clean")"
      grep -qx 'No errors.' "$base.clean" || fail "$fixture $name: csvclean: $(cat "$base.clean")"
    done
  fi
done
# The stock list as a Russian-locale LibreOffice saves it in each dialect (decimal commas as it
# shows its prices): every save gives the answer of the list itself.
if [ "$mode" = libreoffice ]; then
  expected=$work/stock.json
  "$calc" --stock "$fixtures/stock.csv" --run 1000 --json >"$expected" 2>"$work/stock.err" ||
    fail "stock: the list itself: $(cat "$work/stock.err")"
  for entry in "${lists[@]}"; do
    read -r name options separator extension <<<"$entry"
    dir=$work/stock/$name
    mkdir -p "$dir"
    LANG=ru_RU.UTF-8 soffice_convert "CSV:44,34,76,1,,1049" \
      "$extension:Text - txt - csv (StarCalc):$options" "$dir" "$fixtures/stock.csv" ||
      { fail "stock $name: LibreOffice did not save the list"; continue; }
    case $name in cp1251) encoding=CP1251 ;; utf16) encoding=UTF-16 ;; *) encoding=UTF-8 ;; esac
    iconv -f "$encoding" -t UTF-8 "$dir/stock.$extension" | grep -q '12,5' ||
      fail "stock $name: LibreOffice saved no decimal comma"
    "$calc" --stock "$dir/stock.$extension" --run 1000 --json >"$dir/answer.json" 2>"$dir/err" ||
      { fail "stock $name: $(cat "$dir/err")"; continue; }
    cmp -s "$expected" "$dir/answer.json" || fail "stock $name: another answer than the list's own"
  done
fi

[ "$failures" -eq 0 ] && echo "spreadsheets ($mode): every answer read back right"
exit $((failures > 0))
