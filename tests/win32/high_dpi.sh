#!/bin/sh
# The Windows program at another screen resolution, in a Wine prefix of its own (run through
# scripts/wine-env.sh fresh): the end-to-end driver's whole user path, then the screenshots.
#   high_dpi.sh DPI DRIVER.exe VENDARO.exe OUTDIR
set -eu
dpi=$1 driver=$2 program=$3 out=$4
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
wine "$driver" "$program"
sh "$(dirname "$0")/screenshots.sh" "$driver" "$program" "$out" "${dpi}dpi"
