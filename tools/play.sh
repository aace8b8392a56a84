#!/bin/bash
# Builds the game and starts it from the repository, whose Images/ holds the
# assets. The build is quiet unless it fails; afterwards `cmake --install build`
# installs the game and the framework.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
log="$(mktemp)"
# Everything an install needs, without the tests and benchmarks (and their packages).
if ! { cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLACIBALL_TESTS=OFF -DGLACIBALL_BENCH=OFF &&
       cmake --build build -j"${JOBS:-$(nproc)}"; } >"$log" 2>&1; then
  cat "$log"
  rm -f "$log"
  echo "tools/play.sh: the build failed" >&2
  exit 1
fi
rm -f "$log"
exec build/game/glaciball
