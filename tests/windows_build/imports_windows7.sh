#!/usr/bin/env bash
# vendaro.exe starts on Windows 7: every function in its import table is one that Windows 7 has,
# by the list of the functions it may import with the first Windows of each
# (windows7-imports.txt); the functions of later Windows are looked up when it runs.
#   imports_windows7.sh VENDARO.exe LIST [OBJDUMP]
set -euo pipefail
exe=$1 list=$2 objdump=${3:-x86_64-w64-mingw32-objdump}
command -v "$objdump" >/dev/null || { echo "imports: $objdump is missing (binutils-mingw-w64-x86-64)" >&2; exit 1; }

# "dll function" for each import, the DLL's name in lower case.
imports=$("$objdump" -p "$exe" | awk '
  /^The Import Tables/ { inside = 1; next }
  inside && /^The / { inside = 0 }
  inside && /DLL Name:/ { dll = tolower($3); next }
  inside && dll != "" && /^\t[0-9a-f]+\t? +[0-9]+ +[^ ]+$/ { print dll, $NF }')
count=$(printf '%s\n' "$imports" | grep -c . || true)
printf '%s\n' "$imports" | grep -qx 'user32.dll CreateWindowExW' ||
  { echo "imports: no CreateWindowExW among the $count imports read from $exe" >&2; exit 1; }

failures=0
while read -r dll function; do
  since=$(awk -v d="$dll" -v f="$function" '!/^#/ && $1 == d && $2 == f { print $3; exit }' "$list")
  case "$since" in
    2000 | XP | XP-x64 | Vista | 7) ;;
    "") echo "FAIL: $dll $function is imported but not in $list: add it with the first Windows that has it" >&2
        failures=$((failures + 1)) ;;
    *) echo "FAIL: $dll $function came with Windows $since: look it up when the program runs" >&2
       failures=$((failures + 1)) ;;
  esac
done <<<"$imports"
[ "$failures" -eq 0 ] || exit 1
echo "imports: all $count imports of $(basename "$exe") are in Windows 7"
