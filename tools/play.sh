#!/bin/bash
# Builds the game and starts it from the repository, whose Images/ holds the
# assets. The build says when it starts for the first time and how long it
# took, and shows its lines only if it fails; afterwards `cmake --install build`
# installs the game and the framework.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
# Everything an install needs, without the tests and benchmarks (and their packages).
tools/build-quietly.sh build "the game" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLACIBALL_TESTS=OFF -DGLACIBALL_BENCH=OFF
exec build/game/glaciball
