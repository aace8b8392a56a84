#!/bin/bash
# Installs the framework into a fresh prefix and builds a small program
# against the installed headers and libraries alone.
#   use_installed.sh BUILD_DIR CXX_FLAGS...
set -euo pipefail
build="$1"
shift
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

cat >"$prefix/use.cpp" <<'PROGRAM'
#include <cstdio>
#include "frame/utils.h"
#include "syskit/key_value_file.h"
int main() {
    std::string text = "  Images\\Terrain.jpg \r\n";
    text_utils.trim(text);
    std::printf("%s|%s|%s|%.2f\n", text.c_str(), path_utils.directory_part(text, false).c_str(),
                path_utils.file_extension(text).c_str(), double(text_utils.text_to_float("x3,25")));
    return 0;
}
PROGRAM
# shellcheck disable=SC2046
g++ -std=c++17 "$@" "$prefix/use.cpp" -o "$prefix/use" -I"$prefix/include/glaciball" \
  -L"$prefix/lib/glaciball" -lsyskit -lframe -lplatform \
  $(pkg-config --libs glut sdl sndfile) -lGLU -lGL -lX11 -lpthread
output="$("$prefix/use")"
expected='Images\Terrain.jpg|Images|jpg|3.25'
if [ "$output" != "$expected" ]; then
  echo "got '$output', expected '$expected'"
  exit 1
fi
echo "installed framework works: $output"
