#!/usr/bin/env bash
# Job lists answered by vendaro-calc, and the answers opened in real clients.
# libreoffice: the lists as a Russian-locale LibreOffice saves them (fixtures/jobs.csv as it is,
# fixtures/jobs-plan.csv with --plan and the plan's columns: CSV with semicolons in
# Windows-1251 and in UTF-8, and "Unicode text"), and a list with a title, a date and empty
# rows above its header, empty rows among its jobs and numbers as spreadsheets write them, in
# each dialect spreadsheets save (spreadsheet_answer.py writes it). Each list and its answer are
# opened in LibreOffice headless with the same filter options, the list's own (its separator,
# character set and locale), converted to .xlsx and read back with openpyxl: the answer must
# line up with the list row for row and hold every cell right. The conversions are batched, one
# LibreOffice start for each set of options.
# The stock list of --stock (fixtures/stock.csv) saved the same ways, its prices with decimal
# commas as LibreOffice shows them in a Russian locale: every save gives the answer of the list
# itself.
# clients: the answers to jobs.csv and jobs-plan.csv read by pandas (which guesses the
# separator) and checked by csvkit.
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

# soffice FILTER_IN FILTER_OUT_EXTENSION:FILTER OUTDIR FILE...
soffice_convert() {
  local in=$1 to=$2 outdir=$3
  shift 3
  timeout 300 soffice --headless --infilter="$in" --convert-to "$to" --outdir "$outdir" "$@" </dev/null \
    >"$work/soffice.log" 2>&1 || { cat "$work/soffice.log" >&2; return 1; }
}

if [ "$mode" = libreoffice ]; then
  lists=$work/lists
  mkdir -p "$lists"
  : >"$work/table" # LIST FILTER_OPTIONS FIXTURE, a line for each list
  # The fixtures the way each save of a Russian-locale LibreOffice writes them: NAME, the
  # options it saves with (separator, quote, character set: Windows-1251 34, UTF-8 76, UTF-16
  # 65535), the extension, and the options that open it again.
  saves=(
    "cp1251 59,34,34 csv 59,34,34,1,,1049"
    "utf8 59,34,76 csv 59,34,76,1,,1049"
    "utf16 9,34,65535 txt 9,34,65535,1,,1049"
  )
  for entry in "${saves[@]}"; do
    read -r name options extension open <<<"$entry"
    soffice_convert "CSV:44,34,76,1" "$extension:Text - txt - csv (StarCalc):$options" \
      "$work/saved-$name" "$fixtures/jobs.csv" "$fixtures/jobs-plan.csv" ||
      { fail "LibreOffice did not save the lists as $name"; continue; }
    for fixture in jobs jobs-plan; do
      cp "$work/saved-$name/$fixture.$extension" "$lists/$fixture-$name.list.$extension"
      echo "$fixture-$name.list.$extension $open $fixture" >>"$work/table"
    done
  done
  "$python" "$here/spreadsheet_answer.py" lists "$lists" | while read -r file open; do
    echo "$file $open titled" >>"$work/table"
  done

  # Each list answered beside it, in a file of the same kind.
  while read -r file open fixture; do
    planned=()
    [ "$fixture" = jobs-plan ] && planned=(--plan)
    answer=$lists/${file/.list./.answer.}
    [ "$answer" = "$lists/$file" ] && answer=$lists/${file%.*}.answer.${file##*.}
    status=0
    "$calc" "${planned[@]}" --batch "$lists/$file" >"$answer" 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "$file: status $status: $(cat "$work/err")"
    # A UTF-16 list's answer has the list's own byte-order mark.
    case $(head -c 2 "$lists/$file" | od -An -tx1 | tr -d ' ') in
      fffe | feff)
        [ "$(head -c 2 "$answer" | od -An -tx1)" = "$(head -c 2 "$lists/$file" | od -An -tx1)" ] ||
          fail "$file: the answer has not the list's byte-order mark" ;;
    esac
    echo "$file ${answer##*/} $open $fixture" >>"$work/pairs"
  done <"$work/table"

  # Opened in LibreOffice: every list and answer of the same options in one start.
  cut -d' ' -f3 "$work/pairs" | sort -u >"$work/options"
  while read -r open; do
    files=()
    while read -r file answer options fixture; do
      [ "$options" = "$open" ] && files+=("$lists/$file" "$lists/$answer")
    done <"$work/pairs"
    soffice_convert "Text - txt - csv (StarCalc):$open" xlsx "$work/xlsx" "${files[@]}" ||
      fail "LibreOffice did not open the files of the options $open"
  done <"$work/options"
  while read -r file answer options fixture; do
    "$python" "$here/spreadsheet_answer.py" roundtrip "$work/xlsx/${file%.*}.xlsx" \
      "$work/xlsx/${answer%.*}.xlsx" "$fixture" ||
      fail "$file ($options): the cells LibreOffice read from the answer"
  done <"$work/pairs"

  # The stock list, saved in each dialect with Russian number formats.
  expected=$work/stock.json
  "$calc" --stock "$fixtures/stock.csv" --run 1000 --json >"$expected" 2>"$work/stock.err" ||
    fail "stock: the list itself: $(cat "$work/stock.err")"
  for entry in "${saves[@]}"; do
    read -r name options extension open <<<"$entry"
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
  [ "$failures" -eq 0 ] && echo "spreadsheets ($mode): $(wc -l <"$work/pairs") round trips, every answer read back right"
  exit $((failures > 0))
fi

# The clients read the answers to the fixtures (jobs-plan.csv with --plan) in each dialect
# vendaro-calc writes.
for fixture in jobs jobs-plan; do
  planned=() checked=()
  [ "$fixture" = jobs-plan ] && planned=(--plan) checked=(plan)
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
done
[ "$failures" -eq 0 ] && echo "spreadsheets ($mode): every answer read back right"
exit $((failures > 0))
