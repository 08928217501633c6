#!/usr/bin/env bash
# vendaro-calc.exe --impose under Wine against vendaro-calc built for Linux from the same
# sources: for each command line of the table the same sheet, byte for byte, the same answer,
# messages and exit status; and a job and a sheet under Cyrillic names in a Cyrillic folder.
# The job PDFs are made with Ghostscript (tests/impose/jobpdf.py).
#   impose_same_as_linux.sh path/to/vendaro-calc.exe path/to/linux/vendaro-calc JOBPDF_DIR
# Exits 77 (skipped) where Ghostscript or Python is missing.
set -uo pipefail
exe=$1
linux=$2
jobs=$3
for tool in gs python3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8
failures=0
cases=0
cd "$work" || exit 1
PYTHONPATH=$jobs python3 -c '
import jobpdf
jobpdf.make_job("card.pdf")
jobpdf.make_job("duplex.pdf", pages=("F", "B"))
jobpdf.make_job("big.pdf", trim_w=210, trim_h=297, bleed=2)
' >/dev/null || { echo "FAIL: the job PDFs could not be made" >&2; exit 1; }
printf 'no PDF at all\n' >letter.pdf

# One command line per line, arguments separated by "|"; each writes sheet.pdf (or fails).
table=$(cat <<'TABLE'
--impose|card.pdf|--output|sheet.pdf
--impose|card.pdf|--output|sheet.pdf|--hmargin|24|--vmargin|24|--gap|10|--json
--impose|card.pdf|--output|sheet.pdf|--sheets|A4,320x450,A3|--gap|4x6|--marks|none
--impose|duplex.pdf|--output|sheet.pdf|--hmargin|20|--vmargin|20|--gap|8|--duplex|long
--impose|duplex.pdf|--output|sheet.pdf|--sheet|330x487|--gap|6|--duplex|short|--grain|turned
--impose|duplex.pdf|--output|sheet.pdf
--impose|big.pdf|--output|sheet.pdf|--format|A3|--hmargin|0|--vmargin|0|--bleed|5
--impose|card.pdf|--output|sheet.pdf|--width|90
--impose|card.pdf|--output|sheet.pdf|--duplex|long
--impose|letter.pdf|--output|sheet.pdf
--impose|missing.pdf|--output|sheet.pdf
TABLE
)

run() { # run OUT_PREFIX PROGRAM ARGS...: stdout, stderr (CR removed), status and the sheet
  local prefix=$1 status=0
  shift
  rm -f sheet.pdf
  "$@" >"$prefix.out" 2>"$prefix.err" </dev/null || status=$?
  echo "$status" >"$prefix.status"
  sed -i 's/\r$//' "$prefix.out" "$prefix.err"
  if [ -e sheet.pdf ]; then mv sheet.pdf "$prefix.pdf"; else echo none >"$prefix.pdf"; fi
}

while IFS= read -r line; do
  IFS='|' read -r -a args <<<"$line"
  cases=$((cases + 1))
  run win wine "$exe" "${args[@]}"
  run linux "$linux" "${args[@]}"
  for part in status out err pdf; do
    if ! cmp -s "win.$part" "linux.$part"; then
      echo "FAIL: vendaro-calc ${args[*]}: $part differs" >&2
      [ "$part" = pdf ] || diff "linux.$part" "win.$part" | head -n 6 >&2
      failures=$((failures + 1))
    fi
  done
done <<<"$table"

# Any character in a path: the job and the sheet under Cyrillic names, by their Windows paths.
mkdir -p "Заказы клиентов"
cp duplex.pdf "Заказы клиентов/визитки «Ромашка».pdf"
cases=$((cases + 1))
wine "$exe" --impose "$(winepath -w "$work/Заказы клиентов/визитки «Ромашка».pdf" 2>/dev/null)" \
  --output "$(winepath -w "$work/Заказы клиентов/лист.pdf" 2>/dev/null)" --duplex long \
  >/dev/null 2>win.err </dev/null
"$linux" --impose duplex.pdf --output linux.pdf --duplex long >/dev/null 2>&1 </dev/null
if ! cmp -s "Заказы клиентов/лист.pdf" linux.pdf; then
  echo "FAIL: the sheet under a Cyrillic name differs from Linux's ($(cat win.err))" >&2
  failures=$((failures + 1))
fi

echo "vendaro-calc.exe --impose against Linux: $cases command lines, $failures differences"
exit $((failures > 0))
