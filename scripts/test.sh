#!/usr/bin/env bash
# Builds and runs every test, then every other command that README.md shows, so that none of
# them can break unnoticed. The builds are the workflow presets of CMakePresets.json.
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

echo "== the README's other commands"
scripts/readme-commands.sh
