#!/bin/bash
# Start-up benchmark: exec to the first swapped frame of the game, of the
# plain program that does the game's start-up work up to its title screen and
# of the plain program of the match scene, taken in turn on an idle Xvfb
# (median of RUNS runs each, with the parts of the start-up, and the game's
# against each), then LAUNCHES launches of the game in a row on a busy Xvfb.
#   bench/startup/run.sh [BUILD_DIR]     (default build/; RUNS=15 LAUNCHES=200)
set -euo pipefail
cd "$(dirname "$0")/../.."
build="$(realpath "${1:-build}")"
cmake --build "$build" -j"${JOBS:-6}" --target glaciball plain_title plain_match first_frame_probe startup_bench >/dev/null
bench=("$build/bench/startup_bench" --probe "$build/bench/first_frame_probe.so" --dir "$PWD")
"${bench[@]}" times "${RUNS:-15}" "$build/game/glaciball" "$build/bench/plain_title" \
  "$build/bench/plain_match"
"${bench[@]}" launches "${LAUNCHES:-200}" "$build/game/glaciball"
