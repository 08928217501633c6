#!/usr/bin/env bash
# Builds and runs every test: the normal build, the sanitizer build, the Windows build with its
# installer, and a bounded fuzz run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test

jobs=$(nproc)
fuzz_seconds=${VENDARO_FUZZ_SECONDS:-60}

echo "== dev build and tests"
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"

echo "== sanitizer build and tests"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

echo "== Debian package and desktop files"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
scripts/check-package.sh build/release

echo "== Windows build: vendaro.exe and vendaro-calc.exe under Wine, then the installer"
# Cross-built with mingw-w64; the tests run under Wine in prefixes inside build/windows.
cmake --workflow --preset windows
cmake --workflow --preset windows-installer

echo "== fuzzing for ${fuzz_seconds} s"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target vendaro_fuzz
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
build/fuzz/tests/fuzz/vendaro_fuzz -max_total_time="$fuzz_seconds" -print_final_stats=1 \
  -artifact_prefix=build/fuzz/ "$corpus" tests/fuzz/corpus
echo "fuzzing: no finding in ${fuzz_seconds} s"
