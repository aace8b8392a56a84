#!/bin/bash
# Builds and runs the whole test suite under its own Xvfb server.
#   tools/test.sh             normal build (build/)
#   tools/test.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer build (build-asan/)
# JOBS=N sets how many compile and test jobs run at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --tests

build=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLACIBALL_WERROR=ON -DGLACIBALL_TESTS=ON -DGLACIBALL_BENCH=ON)
if [ "${1:-}" = "--sanitize" ]; then
  build=build-asan
  flags=(-DCMAKE_BUILD_TYPE=Debug -DGLACIBALL_WERROR=ON -DGLACIBALL_SANITIZE=ON -DGLACIBALL_TESTS=ON
         -DGLACIBALL_BENCH=OFF)
  # Mesa and the X libraries keep a few allocations until exit; ours are never silenced.
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi

cmake -S . -B "$build" "${flags[@]}" >/dev/null
jobs="${JOBS:-$(nproc)}"
cmake --build "$build" -j"$jobs"
# The suite's GL tests share one Xvfb server of their own (whatever DISPLAY the
# caller has); end-to-end tests start one per run. Xvfb writes its display
# number once it accepts clients.
fifo="$(mktemp -u)"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r display_number <"$fifo"
DISPLAY=":$display_number" ctest --test-dir "$build" -j"$jobs" --output-on-failure --timeout 300
