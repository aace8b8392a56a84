#!/bin/bash
# Builds and runs the whole test suite under its own Xvfb server.
#   tools/test.sh             normal build (build/)
#   tools/test.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer build (build-asan/)
# JOBS=N sets how many compile and test jobs run at once (default: every core).
# Both builds turn warnings into errors. The output is short: the build's lines only
# if it fails, of the tests the failures and ctest's closing lines, then a summary;
# the full test log is DIR/test.log. The exit status is ctest's (0: all passed).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --tests
start=$SECONDS

build=build
kind="normal build, RelWithDebInfo"
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLACIBALL_WERROR=ON -DGLACIBALL_TESTS=ON -DGLACIBALL_BENCH=ON
       -DGLACIBALL_DOCS=ON)
if [ "${1:-}" = "--sanitize" ]; then
  build=build-asan
  kind="sanitizer build, Debug with AddressSanitizer and UndefinedBehaviorSanitizer"
  flags=(-DCMAKE_BUILD_TYPE=Debug -DGLACIBALL_WERROR=ON -DGLACIBALL_SANITIZE=ON -DGLACIBALL_TESTS=ON
         -DGLACIBALL_BENCH=OFF -DGLACIBALL_DOCS=ON)
  # Mesa and the X libraries keep a few allocations until exit; ours are never silenced.
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi

tools/build-quietly.sh "$build" "the tests" "${flags[@]}"
jobs="${JOBS:-$(nproc)}"
# The suite's GL tests share one Xvfb server of their own (whatever DISPLAY the
# caller has); end-to-end tests start one per run.
. tools/own-xvfb.sh
xvfb_pid=""
trap '[ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true' EXIT
start_own_xvfb
log="$build/test.log"
status=0
total="$(ctest --test-dir "$build" -N | grep -oE '^Total Tests: [0-9]+' | grep -oE '[0-9]+$' || echo "?")"
DISPLAY="$xvfb_display" ctest --test-dir "$build" -j"$jobs" --output-on-failure --timeout 300 >"$log" 2>&1 &
ctest_pid=$!
# Progress while the tests run: on a terminal one line kept up to date, else
# a line whenever ten more seconds have passed and the count has moved.
shown="" last_line=$SECONDS
while kill -0 "$ctest_pid" 2>/dev/null; do
  sleep 1
  finished="$(grep -cE '^ *[0-9]+/[0-9]+ Test +#' "$log" || true)"
  failing="$(grep -cE '^ *[0-9]+/[0-9]+ Test +#.*\*\*\*' "$log" || true)"
  progress="tools/test.sh: $finished/$total tests done, $failing failed, $((SECONDS - start)) s"
  if [ -t 1 ]; then
    printf '\r%s' "$progress"
  elif [ "$finished" != "$shown" ] && [ $((SECONDS - last_line)) -ge 10 ]; then
    echo "$progress"
    shown="$finished" last_line=$SECONDS
  fi
done
[ -t 1 ] && printf '\n'
wait "$ctest_pid" || status=$?
# Everything but the lines of tests that started and passed: the failures with
# their output, and ctest's closing lines ("100% tests passed, 0 tests failed out of N").
grep -vE '^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$|^Test project |^Internal ctest changing into directory|^$' "$log" || true

run="$(grep -oE 'tests failed out of [0-9]+' "$log" | grep -oE '[0-9]+$' || echo 0)"
failed="$(grep -oE '[0-9]+ tests failed out of' "$log" | grep -oE '^[0-9]+' || echo "?")"
seconds=$((SECONDS - start))
echo "tools/test.sh: $run tests run, $failed failed, $((seconds / 60)) min $((seconds % 60)) s, $build/ ($kind)"
[ "$status" -eq 0 ] || echo "tools/test.sh: the full test log is $log" >&2
exit "$status"
