#!/bin/bash
# Builds the game and starts it from the repository, whose Images/ holds the assets.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target glaciball
exec build/game/glaciball
