#!/usr/bin/env bash
# Builds the Windows program (preset "windows") and measures its start-up under a private Wine
# on a private Xvfb against a bare Win32 window (and the same window with the program's
# manifest), in interleaved runs, then prints the size of vendaro.exe.
#   bench/win32/run.sh [RUNS]           (21 interleaved runs of each by default)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build/windows
cmake --preset windows >/dev/null
cmake --build --preset windows --target vendaro_win32_startup_bench
prefix=$build/wine-prefix
scripts/wine-env.sh start "$prefix"
trap 'scripts/wine-env.sh stop "$prefix"' EXIT
bench=$PWD/$build/bench/win32
scripts/wine-env.sh run "$prefix" "$bench/vendaro_win32_startup_bench.exe" \
  "$PWD/$build/win32/vendaro.exe" "$bench/vendaro_win32_baseline.exe" \
  "$bench/vendaro_win32_baseline_manifest.exe" "${1:-21}"
