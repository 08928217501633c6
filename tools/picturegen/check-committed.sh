#!/usr/bin/env bash
# The committed pictures are the generator's: it draws every one of them into a fresh
# folder, and each must equal, byte for byte, the file of that name under resources/.
#   check-committed.sh GENERATOR RESOURCES_DIR
# Exits 77 (skipped) where the banner's font (Debian's fonts-dosis) is missing.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 GENERATOR RESOURCES_DIR" >&2; exit 2; }
generator=$1
resources=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! "$generator" "$work" >"$work.log" 2>&1; then
  if grep -q 'fonts-dosis' "$work.log"; then
    cat "$work.log"
    echo "skipped: the banner's font is missing (bash scripts/deps.sh pictures)"
    rm -f "$work.log"
    exit 77
  fi
  cat "$work.log" >&2
  rm -f "$work.log"
  exit 1
fi
rm -f "$work.log"

count=0
differ=()
while IFS= read -r -d '' file; do
  name=${file#"$work"/}
  count=$((count + 1))
  cmp -s "$file" "$resources/$name" || differ+=("$name")
done < <(find "$work" -type f -print0)
if [ ${#differ[@]} -gt 0 ]; then
  echo "not as the generator draws them (run: cmake --build BUILD --target vendaro-pictures):" >&2
  printf '  resources/%s\n' "${differ[@]}" >&2
  exit 1
fi
echo "all $count generated files equal the committed ones"
