#!/bin/bash
# Configures and builds a build folder without printing the build's lines: it says
# what it builds (the first time, when that takes a while) and how long it took,
# and shows the whole log only when configuring or building fails.
#   tools/build-quietly.sh DIR WHAT [CMAKE_OPTION...] [-- TARGET...]
# WHAT names what is built, for the messages ("the game"). JOBS=N sets how many
# compile jobs run at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
dir="$1" what="$2"
shift 2
options=() targets=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
[ $# -gt 0 ] && shift
targets=("$@")

first=0
[ -f "$dir/CMakeCache.txt" ] || first=1
[ "$first" -eq 1 ] && echo "Building $what in $dir/ for the first time..."
mkdir -p "$dir"
log="$dir/build.log"
start=$SECONDS
target_options=()
[ ${#targets[@]} -gt 0 ] && target_options=(--target "${targets[@]}")
if ! { cmake -S . -B "$dir" "${options[@]}" && cmake --build "$dir" -j"${JOBS:-$(nproc)}" "${target_options[@]}"; } \
  >"$log" 2>&1; then
  cat "$log"
  echo "Building $what in $dir/ failed (log: $log)" >&2
  exit 1
fi
seconds=$((SECONDS - start))
# A build with nothing to do takes well under 2 s and says nothing.
if [ "$first" -eq 1 ]; then
  echo "Built $what in $seconds s."
elif [ "$seconds" -ge 2 ]; then
  echo "Rebuilt $what in $seconds s."
fi
