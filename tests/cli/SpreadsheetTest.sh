#!/usr/bin/env bash
# Job lists as LibreOffice saves them in a Russian locale, answered by vendaro-calc, and the
# answers opened in real clients: LibreOffice itself (headless, importing the answer with the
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
if [ "$mode" = libreoffice ]; then
  for entry in "${lists[@]}"; do
    read -r name options separator extension <<<"$entry"
    mkdir -p "$work/$name"
    soffice_convert "CSV:44,34,76,1" "$extension:Text - txt - csv (StarCalc):$options" \
      "$work/$name" "$fixtures/jobs.csv" || { fail "$name: LibreOffice did not save the list"; continue; }
    list=$work/$name/jobs.$extension
    status=0
    "$calc" --batch "$list" >"$work/$name/answer.csv" 2>"$work/$name/err" || status=$?
    [ "$status" -eq 1 ] || { fail "$name: status $status: $(cat "$work/$name/err")"; continue; }
    # The answer starts with a byte-order mark where the list was not plain UTF-8.
    if [ "$name" != utf8 ] && [ "$(head -c 3 "$work/$name/answer.csv" | od -An -tx1 | tr -d ' ')" != efbbbf ]; then
      fail "$name: the answer has no byte-order mark"
    fi
    mkdir -p "$work/$name/xlsx"
    soffice_convert "CSV:$separator,34,76,1,,1049" xlsx "$work/$name/xlsx" "$work/$name/answer.csv" ||
      { fail "$name: LibreOffice did not open the answer"; continue; }
    "$python" "$here/spreadsheet_answer.py" xlsx "$work/$name/xlsx/answer.xlsx" ||
      fail "$name: the cells LibreOffice read from the answer"
  done
else
  # The clients read the answers to the lists in each dialect vendaro-calc writes.
  for entry in "semicolons ;" "tabs tab" "commas ,"; do
    read -r name separator <<<"$entry"
    sep=$separator; [ "$sep" = tab ] && sep=$'\t'
    tr ',' "$sep" <"$fixtures/jobs.csv" | sed "s/запятой$sep/запятой,/; s/\"//g" >"$work/$name.csv"
    [ "$name" = commas ] && cp "$fixtures/jobs.csv" "$work/$name.csv"
    status=0
    "$calc" --batch "$work/$name.csv" >"$work/$name.answer" 2>"$work/$name.err" || status=$?
    [ "$status" -eq 1 ] || { fail "$name: status $status: $(cat "$work/$name.err")"; continue; }
    "$python" "$here/spreadsheet_answer.py" pandas "$work/$name.answer" ||
      fail "$name: the cells pandas read from the answer"
    csvclean -n -e utf-8 -d "$sep" "$work/$name.answer" >"$work/$name.clean" 2>&1 ||
      fail "$name: csvclean failed: $(cat "$work/$name.clean")"
    grep -qx 'No errors.' "$work/$name.clean" || fail "$name: csvclean: $(cat "$work/$name.clean")"
  done
fi
[ "$failures" -eq 0 ] && echo "spreadsheets ($mode): every answer read back right"
exit $((failures > 0))
