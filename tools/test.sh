#!/bin/bash
# Builds and runs the whole test suite under its own Xvfb server.
#   tools/test.sh             normal build (build/)
#   tools/test.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer build (build-asan/)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh

build=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  build=build-asan
  flags=(-DCMAKE_BUILD_TYPE=Debug -DGLACIBALL_SANITIZE=ON -DGLACIBALL_BENCH=OFF)
  # Mesa and the X libraries keep a few allocations until exit; ours are never silenced.
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi

cmake -S . -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
# The suite's GL tests share one Xvfb server; end-to-end tests start their own.
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  ctest --test-dir "$build" -j"$(nproc)" --output-on-failure --timeout 300
