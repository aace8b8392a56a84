#!/bin/bash
# Installs the build into a fresh prefix and builds the README's example
# against it twice: with find_package(Glaciball) and with pkg-config alone.
# Both builds must also be exactly what the README shows.
#   install_and_build.sh BUILD_DIR PREFIX OUTSIDE_DIR CXX_FLAGS...
set -euo pipefail
build="$1" prefix="$2" outside="$3"
shift 3
flags="$*"
here="$(cd "$(dirname "$0")" && pwd)"
readme="$(cat "$here/../../README.md")"
for file in hello.cpp CMakeLists.txt; do
  if [[ "$readme" != *"$(cat "$here/hello/$file")"* ]]; then
    echo "README.md does not show tests/install/hello/$file as it is"
    exit 1
  fi
done

rm -rf "$prefix" "$outside"
cmake --install "$build" --prefix "$prefix" >/dev/null
# Nothing of this tree may be needed: the example is built from a copy.
mkdir -p "$outside/source"
cp "$here/hello/hello.cpp" "$here/hello/CMakeLists.txt" "$outside/source/"
cmake -S "$outside/source" -B "$outside/find_package" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$outside/find_package" >/dev/null
mkdir -p "$outside/pkg_config"
# shellcheck disable=SC2046,SC2086
g++ -std=c++17 $flags "$outside/source/hello.cpp" -o "$outside/pkg_config/hello" \
  $(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags --libs glaciball)
echo "installed into $prefix; the example built with find_package and with pkg-config"
