#!/bin/bash
# Builds the toolkit tour and starts it: six scenes of the framework at work (F1-F6, Escape quits).
#   tools/tour.sh [--native]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target toolkit_tour
exec build/examples/toolkit_tour/toolkit_tour "$@"
