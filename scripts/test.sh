#!/usr/bin/env bash
# Builds and runs every test (the normal build, the sanitizer build, the release build with
# its package, the fuzz targets, the Windows build with its installer), then every other
# command that README.md shows, so that none of them can break unnoticed. The builds are the
# workflow presets of CMakePresets.json.
#   VENDARO_FUZZ_SECONDS=N scripts/test.sh    fuzz for N seconds (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test

echo "== dev build and tests"
cmake --workflow --preset dev
echo "== sanitizer build and tests (warnings are errors from here on)"
cmake --workflow --preset asan
echo "== release build, Debian package and desktop files"
cmake --workflow --preset release
echo "== libFuzzer build, fuzzing for ${VENDARO_FUZZ_SECONDS:-60} s"
cmake --workflow --preset fuzz

echo "== Windows build: vendaro.exe and vendaro-calc.exe under Wine, then the installer"
# Cross-built with mingw-w64; the tests run under Wine in prefixes inside build/windows.
cmake --workflow --preset windows
cmake --workflow --preset windows-installer

echo "== the README's other commands"
scripts/readme-commands.sh
