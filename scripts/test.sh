#!/usr/bin/env bash
# Builds and runs every test: the normal build, the sanitizer build and a bounded fuzz run.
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

echo "== fuzzing for ${fuzz_seconds} s"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target vendaro_fuzz vendaro_fuzz_batch
corpus=$(mktemp -d)
batch_corpus=$(mktemp -d)
trap 'rm -rf "$corpus" "$batch_corpus"' EXIT
build/fuzz/tests/fuzz/vendaro_fuzz -max_total_time="$fuzz_seconds" -print_final_stats=1 \
  -artifact_prefix=build/fuzz/ "$corpus" tests/fuzz/corpus
build/fuzz/tests/fuzz/vendaro_fuzz_batch -max_total_time="$fuzz_seconds" -print_final_stats=1 \
  -artifact_prefix=build/fuzz/ "$batch_corpus" tests/fuzz/corpus-batch
echo "fuzzing: no finding in ${fuzz_seconds} s per target"
