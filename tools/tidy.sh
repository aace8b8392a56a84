#!/bin/bash
# Runs clang-tidy (checks in .clang-tidy) over every source of the tree's compile
# database and fails on any finding (a warning counts as a fault).
#   tools/tidy.sh [FILE_REGEX]   only the sources whose path matches FILE_REGEX
# JOBS=N sets how many files are checked at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --tests
# clang's own compile database (the checks run clang's front end); configured, not built.
build=build-tidy
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLACIBALL_TESTS=ON \
  -DGLACIBALL_BENCH=ON >/dev/null
start=$SECONDS
log="$build/tidy.log"
status=0
run-clang-tidy -p "$build" -j "${JOBS:-$(nproc)}" -quiet -header-filter="^$PWD/" \
  "${1:-^$PWD/}" >"$log" 2>&1 || status=$?
# The findings, without the per-file command lines and the count of suppressed warnings.
findings="$(grep -E '(warning|error):' "$log" | sort -u || true)"
files="$(grep -c '^clang-tidy' "$log" || true)"
if [ "$status" -ne 0 ] || [ -n "$findings" ]; then
  grep -vE '^(clang-tidy|[0-9]+ warnings? (and [0-9]+ errors? )?generated|Suppressed|Use -header-filter|Running clang-tidy)' "$log"
  echo "tools/tidy.sh: clang-tidy found faults in $files files checked (full log: $log)" >&2
  exit 1
fi
echo "tools/tidy.sh: $files files checked, no findings ($((SECONDS - start)) s)"
