#!/usr/bin/env bash
# Runs the commands that README.md shows, on the trees that scripts/test.sh has built, each
# in its shortest form (fewer runs, fewer seconds); fails on the first that does not work.
set -euo pipefail
cd "$(dirname "$0")/.."

step() { echo "-- $*"; }

step "the calculator's examples give the output printed under them"
# Each "$ " line of a sh block is run by bash, in order, in a folder of the examples' own (so
# that a file one example writes is there for the next), with the built calculator first on
# PATH; what it prints must be what the README prints under it.
calc=$(readlink -f "${VENDARO_CALC:-build/release/cli/vendaro-calc}")
examples=$(mktemp -d "${TMPDIR:-/tmp}/vendaro-readme.XXXXXX")
mkdir "$examples/bin"
ln -s "$calc" "$examples/bin/vendaro-calc"
awk '
    function flush() { if (cmd) print cmd "\t" out; cmd = "" }
    /^```sh$/ { block = 1; next }
    /^```$/ { flush(); block = 0; next }
    !block { next }
    /^\$ / { flush(); cmd = substr($0, 3); out = ""; next }
    cmd { out = out (out == "" ? "" : "\\n") $0 }' README.md |
  while IFS=$'\t' read -r command expected; do
    actual=$(cd "$examples" && PATH="$examples/bin:$PATH" bash -c "$command" 2>&1 </dev/null || true)
    [ "$actual" = "$(printf '%b' "$expected")" ] || {
      echo "README example '$command' prints:"$'\n'"$actual" >&2
      exit 1
    }
  done
rm -rf "$examples"

step "the run command without a display says how to use a virtual one"
status=0
message=$(env -u DISPLAY -u WAYLAND_DISPLAY bash scripts/run.sh 2>&1) || status=$?
[ "$status" -eq 1 ] && grep -q 'xvfb-run -a build/release/ui/vendaro' <<<"$message" || {
  echo "scripts/run.sh without a display: status $status, said: $message" >&2
  exit 1
}

step "the picture decoder as a command writes a PPM of the picture"
ppm=$(mktemp "${TMPDIR:-/tmp}/vendaro-picture.XXXXXX")
build/dev/jpeg/vendaro-jpeg-to-ppm resources/pictures/Image1.jpg "$ppm"
[ "$(head -c 15 "$ppm")" = "$(printf 'P6\n290 210\n255\n')" ] || {
  echo "vendaro-jpeg-to-ppm wrote no 290 x 210 PPM of Image1.jpg" >&2
  exit 1
}
rm -f "$ppm"

step "the control-table generator writes the table of a layout"
table=$(mktemp "${TMPDIR:-/tmp}/vendaro-table.XXXXXX")
build/dev/tools/controltable/vendaro-controltable resources/Unit2.ui "$table"
grep -q '^const WindowSpec TAboutBoxLayout{' "$table" || {
  echo "vendaro-controltable wrote no table of Unit2.ui" >&2
  exit 1
}
rm -f "$table"

step "window tests by label, and a random-use session replayed"
ctest --preset dev -L ui
QT_QPA_PLATFORM=offscreen VENDARO_RANDOM_SEED=1 VENDARO_RANDOM_SESSIONS=1 VENDARO_RANDOM_ACTIONS=50 \
  build/dev/tests/ui/RandomUseTest

step "micro-benchmarks"
build/release/bench/vendaro_core_bench --benchmark_min_time=0.01

step "hostile-input benchmark"
QT_QPA_PLATFORM=offscreen build/release/bench/ui/vendaro_hostile_input_bench --runs 1

step "start-up and click benchmarks"
bash scripts/bench-startup.sh --runs 2 --warmup 0

step "fuzzing by hand"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target vendaro_fuzz vendaro_fuzz_batch
seeds=$(mktemp -d "${TMPDIR:-/tmp}/vendaro-fuzz.XXXXXX")
trap 'rm -rf "$seeds"' EXIT
build/fuzz/tests/fuzz/vendaro_fuzz -max_total_time=5 "$seeds" tests/fuzz/corpus
build/fuzz/tests/fuzz/vendaro_fuzz_batch -max_total_time=5 "$seeds" tests/fuzz/corpus-batch

step "planner benchmark"
build/release/bench/plan/vendaro_plan_bench --quick --runs 1

step "gang benchmark"
build/release/bench/gang/vendaro_gang_bench --lists 2

step "job-list benchmark"
build/release/bench/batch/vendaro_batch_bench --runs 1 --max-rows 10000

step "imposition benchmark"
build/release/bench/impose/vendaro_impose_bench --quick --runs 1

step "start-up benchmark of the Windows program"
bench/win32/run.sh 2

step "the Windows program's bold, zoomed"
zoomed=$(mktemp "${TMPDIR:-/tmp}/vendaro-bold.XXXXXX.png")
convert build/windows/screenshots/bold-120dpi-C.png -scale 400% "$zoomed"
[ -s "$zoomed" ] || { echo "no zoomed bold picture" >&2; exit 1; }
rm -f "$zoomed"

step "the Windows program's first frame, watched by hand"
frames=$(mktemp -d "${TMPDIR:-/tmp}/vendaro-frames.XXXXXX")
scripts/wine-env.sh start build/windows/wine-prefix
status=0
scripts/wine-env.sh run build/windows/wine-prefix build/windows/host/tools/framecapture/vendaro-frame-capture \
  --name "Vendaro 1.2" --out "$frames" -- wine build/windows/win32/vendaro.exe || status=$?
scripts/wine-env.sh stop build/windows/wine-prefix
[ "$status" -eq 0 ] && [ -s "$frames/final.ppm" ] || {
  echo "the frame capture by hand: status $status" >&2
  exit 1
}
rm -rf "$frames"
