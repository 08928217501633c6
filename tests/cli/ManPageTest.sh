#!/usr/bin/env bash
# A manual page renders without a warning, as lintian and mandoc check it, and neither its
# source nor its rendering at 80 columns has a line wider than that; with a program, it names
# every option that the program's --help names and has -h in its synopsis.
#   ManPageTest.sh PAGE [PROGRAM]
# Exits 77 (skipped) where man is missing.
set -euo pipefail
page=$1
program=${2:-}

if ! command -v man >/dev/null; then
  echo "man is missing (Debian packages man-db and groff-base): skipped"
  exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/vendaro-man-XXXXXX") || { echo "mktemp failed" >&2; exit 1; }
trap 'rm -rf "$work"' EXIT

# The pages are UTF-8 (the program's texts are Russian), so they render in a UTF-8 locale.
if ! LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$work/page" 2>"$work/warnings"; then
  cat "$work/warnings" >&2
  echo "man failed on $page" >&2
  exit 1
fi
if [ -s "$work/warnings" ]; then
  cat "$work/warnings" >&2
  echo "$page renders with warnings" >&2
  exit 1
fi
grep -q '^NAME' "$work/page" || { echo "$page rendered without a NAME section" >&2; exit 1; }

if command -v mandoc >/dev/null; then
  lint=$(mandoc -Tlint -W warning "$page" 2>&1) || { echo "$lint" >&2; echo "mandoc -Tlint: $page" >&2; exit 1; }
fi
# Widths in characters, not bytes: the page is UTF-8.
for text in "$page" "$work/page"; do
  widest=$(LC_ALL=C.UTF-8 wc -L <"$text")
  [ "$widest" -le 80 ] || { echo "$text: a line of $widest columns, over 80" >&2; exit 1; }
done
if [ -n "$program" ]; then
  grep -qE "^ +$(basename "$program") .*-h" "$work/page" || { echo "$page: no -h in the synopsis" >&2; exit 1; }
fi

if [ -n "$program" ]; then
  for option in $("$program" --help | grep -oE -- '--[a-z][a-z-]*[a-z]' | sort -u); do
    grep -qF -- "$option" "$work/page" || { echo "$page does not name $option" >&2; exit 1; }
  done
fi
echo "$(basename "$page"): renders cleanly"
