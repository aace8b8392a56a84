#!/bin/bash
# Runs the test suite again and again while the machine is loaded: stress-ng
# keeps twice as many CPU workers busy as there are cores, so that the tests
# run on a load of at least 2 x the cores, as on a crowded build machine.
#   tools/test-under-load.sh [--sanitize] [RUNS] [CTEST_OPTION...]
# RUNS (default 10) whole runs of build/ (build-asan/ with --sanitize), which
# tools/test.sh has built; more options go to ctest (e.g. -R Tour). Each run's
# log is DIR/load-N.log; the last line counts the runs that passed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
if [ "${1:-}" = "--sanitize" ]; then
  build=build-asan
  shift
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
runs="${1:-10}"
[ $# -gt 0 ] && shift
[ -f "$build/CTestTestfile.cmake" ] || { echo "$0: $build/ is not built; run tools/test.sh first" >&2; exit 1; }
tools/install-deps.sh --tests

. tools/own-xvfb.sh
xvfb_pid="" stress_pid=""
trap '[ -z "$stress_pid" ] || kill "$stress_pid" 2>/dev/null || true; [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true' EXIT
start_own_xvfb
stress-ng --cpu $((2 * $(nproc))) --timeout 0 >/dev/null 2>&1 &
stress_pid=$!
passed=0
for run in $(seq 1 "$runs"); do
  log="$build/load-$run.log"
  status=0
  DISPLAY="$xvfb_display" ctest --test-dir "$build" -j"$(nproc)" --output-on-failure --timeout 300 "$@" >"$log" 2>&1 ||
    status=$?
  load="$(cut -d' ' -f1 /proc/loadavg)"
  summary="$(grep -E 'tests failed out of' "$log" || echo "no summary")"
  echo "run $run of $runs (load $load): $summary"
  grep -E '\*\*\*' "$log" || true
  [ "$status" -eq 0 ] && passed=$((passed + 1))
done
echo "tools/test-under-load.sh: $passed of $runs runs passed, $build/"
[ "$passed" -eq "$runs" ]
