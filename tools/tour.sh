#!/bin/bash
# Builds the toolkit tour and starts it: seven scenes of the framework at work (F1-F7, Escape quits).
# The build is as quiet as tools/play.sh's.
#   tools/tour.sh [--native]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build-quietly.sh build "the toolkit tour" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLACIBALL_TESTS=OFF \
  -DGLACIBALL_BENCH=OFF -- toolkit_tour
exec build/examples/toolkit_tour/toolkit_tour "$@"
