#!/usr/bin/env bash
# Builds the program (release) and measures its start-up against a bare Qt window under a
# private Xvfb (time to the first drawn frame, peak memory), then the time from a click on
# "Считать макет" to the repainted results.
#   scripts/bench-startup.sh [OPTIONS]     options go to the start-up benchmark, e.g. --runs 60
#   BUILD_DIR=/tmp/somewhere scripts/bench-startup.sh   another build folder (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh bench

if [ -n "${BUILD_DIR:-}" ]; then
  build=$BUILD_DIR
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
else
  build=build/release
  cmake --preset release >/dev/null
fi
cmake --build "$build" --target vendaro vendaro_startup_baseline vendaro_startup_bench vendaro_click_bench

bench=$build/bench/startup
echo
"$bench/vendaro_startup_bench" --ours "$build/ui/vendaro" --baseline "$bench/vendaro_startup_baseline" "$@"
echo
# The click benchmark, in the same surroundings (no session bus), off screen and on X.
for platform in offscreen xcb; do
  "$bench/vendaro_startup_bench" --env QT_QPA_PLATFORM=$platform --with-x -- "$bench/vendaro_click_bench"
  echo
done
