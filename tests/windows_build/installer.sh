#!/usr/bin/env bash
# The Windows installer under Wine, in a fresh prefix (run it through
# `scripts/wine-env.sh fresh DIR`, which also gives it a private Xvfb):
#   installer.sh INSTALLER.exe PUBLISHER
# The installer's and the uninstaller's icon; silent install; then the files, the Start-menu
# shortcut (the only one: no "Uninstall" shortcut), the uninstall entry, PATH left alone, the
# installed programs running (the window titled "Vendaro 1.2", the calculator's A4 example);
# then the silent uninstall through the uninstall entry's command, which must leave the
# machine as it found it.
set -uo pipefail
installer=$1
publisher=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

drive_c=$WINEPREFIX/drive_c
program_dir=$drive_c/Program\ Files/Vendaro
start_menu=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Vendaro
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vendaro'
maker_key="HKLM\\Software\\$publisher"

# reg_value KEY NAME: the value's data, or nothing.
reg_value() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    sed -n "s/^    $2    REG_[A-Z_]*    //p"
}
# The machine's state that an installer may touch: every file outside the temporary folders,
# the software keys of both registry roots (without Wine's own scratch settings), PATH.
snapshot() {
  find "$drive_c" -path "$drive_c/users/*/Temp" -prune -o -print | sort >"$work/$1.files"
  for root in HKLM HKCU; do
    wine reg export "$root\\Software" "$work/$1.$root.reg" /y >/dev/null 2>&1
    iconv -f UTF-16LE -t UTF-8 "$work/$1.$root.reg" | tr -d '\r' |
      sed '/^\[HKEY_CURRENT_USER\\Software\\Wine\\Temporary System Parameters/,/^$/d' \
        >"$work/$1.$root.txt"
  done
  {
    reg_value 'HKLM\System\CurrentControlSet\Control\Session Manager\Environment' PATH
    reg_value 'HKCU\Environment' PATH
  } >"$work/$1.path"
}

# icon_sizes EXE: the sizes of the images in the icon of EXE, as "16 32 ...".
icon_sizes() {
  # icotool reads a PNG image only from a file it can seek in.
  wrestool -x -t 14 "$1" >"$work/icon.ico" 2>/dev/null
  icotool -l "$work/icon.ico" 2>/dev/null |
    sed -n 's/.*--width=\([0-9]*\) --height=\1 .*/\1/p' | sort -n | tr '\n' ' ' | sed 's/ $//'
}
setup_icon='16 32 48 256'
sizes=$(icon_sizes "$installer")
[ "$sizes" = "$setup_icon" ] || fail "the installer's icon has images of '$sizes' px, expected '$setup_icon'"

snapshot before

# --- install
status=0
wine "$installer" /S || status=$?
[ "$status" -eq 0 ] || fail "the silent install ended with status $status"

expected_files=(vendaro.exe vendaro-calc.exe Uninstall.exe)
for file in "${expected_files[@]}"; do
  [ -f "$program_dir/$file" ] || fail "not installed: Program Files\\Vendaro\\$file"
done
extra=$(find "$program_dir" -mindepth 1 -printf '%P\n' 2>/dev/null |
  grep -vxF -f <(printf '%s\n' "${expected_files[@]}"))
[ -z "$extra" ] || fail "unexpected files in Program Files\\Vendaro: $extra"

# The shortcut: Start menu, "Vendaro", to vendaro.exe with its icon.
shortcut=$start_menu/Vendaro.lnk
if [ -f "$shortcut" ]; then
  # A shell link: its flags at byte 20 (0x40: it has an icon location), then the target
  # as a list of path items, the working folder and the icon location, as UTF-16 strings.
  flags=$(od -An -tu4 -j20 -N4 "$shortcut" | tr -d ' ')
  strings -el "$shortcut" >"$work/lnk.txt"
  grep -qxF 'vendaro.exe' "$work/lnk.txt" ||
    fail "the shortcut does not point at vendaro.exe: $(tr '\n' ' ' <"$work/lnk.txt")"
  if ((flags & 0x40)); then
    tail -n 1 "$work/lnk.txt" | grep -qF 'C:\Program Files\Vendaro\vendaro.exe' ||
      fail "the shortcut's icon is not vendaro.exe's: $(tail -n 1 "$work/lnk.txt")"
  else
    fail "the shortcut has no icon location"
  fi
else
  fail "no shortcut Start Menu\\Programs\\Vendaro\\Vendaro.lnk"
fi
# Programs are removed from the list of installed programs, not by a shortcut of their own.
others=$(find "$start_menu" -mindepth 1 ! -name Vendaro.lnk -printf '%P ' 2>/dev/null)
[ -z "$others" ] || fail "the Start-menu folder Vendaro holds more than Vendaro.lnk: $others"
sizes=$(icon_sizes "$program_dir/Uninstall.exe")
[ "$sizes" = "$setup_icon" ] || fail "the uninstaller's icon has images of '$sizes' px, expected '$setup_icon'"

# The entry in the list of installed programs.
check_value() {
  local got
  got=$(reg_value "$uninstall_key" "$1")
  [ "$got" = "$2" ] || fail "uninstall entry $1: '$got', expected '$2'"
}
check_value DisplayName 'Vendaro 1.2'
check_value DisplayVersion '1.2.0.0'
check_value Publisher "$publisher"
check_value UninstallString '"C:\Program Files\Vendaro\Uninstall.exe"'
check_value DisplayIcon 'C:\Program Files\Vendaro\vendaro.exe'

snapshot installed
cmp -s "$work/before.path" "$work/installed.path" || fail "the install changed PATH"

# The installed calculator answers the A4 worked example.
wine "$program_dir/vendaro-calc.exe" --format A4 >"$work/calc.out" 2>&1 || fail "vendaro-calc.exe --format A4 failed"
printf 'Всего для портрета: 10 шт.\nВсего для ландшафта: 12 шт.\nПолных листов: 8 (96 шт.)\nОсталось: 4 шт.\n' >"$work/calc.expected"
cmp -s "$work/calc.out" "$work/calc.expected" || fail "installed vendaro-calc.exe --format A4: $(cat "$work/calc.out")"

# The installed window program starts and shows its window "Vendaro 1.2"; Alt+F4 ends it.
wine "$program_dir/vendaro.exe" >"$work/vendaro.log" 2>&1 &
vendaro_pid=$!
window=
for _ in $(seq 1 100); do
  window=$(xdotool search --onlyvisible --name '^Vendaro 1\.2$' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -n "$window" ]; then
  xdotool key --window "$window" alt+F4 >/dev/null 2>&1 || true
else
  fail "no visible window titled 'Vendaro 1.2' within 10 s"
fi
for _ in $(seq 1 50); do
  kill -0 "$vendaro_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$vendaro_pid" 2>/dev/null; then
  [ -n "$window" ] && fail "vendaro.exe still runs 5 s after Alt+F4"
  kill "$vendaro_pid" 2>/dev/null
  wait "$vendaro_pid" 2>/dev/null
elif [ -n "$window" ]; then
  status=0
  wait "$vendaro_pid" || status=$?
  [ "$status" -eq 0 ] || fail "vendaro.exe ended with status $status after Alt+F4"
fi

# --- uninstall
# The uninstaller copies itself to the temporary folder as Un.exe, starts the copy and
# returns; wait for the copy (a process of this prefix) to end.
prefix_processes() {
  local pid
  for pid in $(pgrep -f "$1"); do
    { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
      echo "$pid"
  done
}
# The command the list of installed programs runs, as it holds it (a quoted path).
uninstall_command=$(reg_value "$uninstall_key" UninstallString)
uninstall_command=${uninstall_command#\"}
uninstall_command=${uninstall_command%\"}
status=0
wine "${uninstall_command:-$program_dir/Uninstall.exe}" /S || status=$?
[ "$status" -eq 0 ] || fail "the silent uninstall ended with status $status"
for _ in $(seq 1 300); do
  [ -z "$(prefix_processes 'Un\.exe')" ] && break
  sleep 0.1
done
[ -z "$(prefix_processes 'Un\.exe')" ] || fail "the uninstaller still runs after 30 s"
[ ! -e "$program_dir" ] || fail "Program Files\\Vendaro is still there: $(ls "$program_dir")"
[ ! -e "$start_menu" ] || fail "the Start-menu folder Vendaro is still there"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstall entry is still there"
wine reg query "$maker_key" >/dev/null 2>&1 && fail "the key $maker_key is still there"

snapshot after
diff "$work/before.files" "$work/after.files" >"$work/files.diff" ||
  fail "files left or removed by install and uninstall: $(head -n 20 "$work/files.diff")"
for root in HKLM HKCU; do
  diff "$work/before.$root.txt" "$work/after.$root.txt" >"$work/$root.diff" ||
    fail "$root\\Software changed by install and uninstall: $(head -n 20 "$work/$root.diff")"
done
cmp -s "$work/before.path" "$work/after.path" || fail "PATH changed by install and uninstall"
# What NSIS leaves in the user's temporary folder: only its copy of the uninstaller.
leftovers=$(find "$drive_c"/users/*/Temp -mindepth 1 ! -path '*/~nsu*.tmp' ! -path '*/~nsu*.tmp/Un*.exe' 2>/dev/null)
[ -z "$leftovers" ] || fail "left in the temporary folder: $leftovers"

[ "$failures" -eq 0 ] && echo "installer: all checks passed"
exit $((failures > 0))
