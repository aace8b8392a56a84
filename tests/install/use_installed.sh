#!/bin/bash
# Builds small programs against the installed framework, with the flags
# pkg-config gives: one of the system toolkit, and runs it from a copy of the
# prefix moved elsewhere (it finds the console tools from where it is); one
# that asks where the framework's data is, run from the moved prefix, from a
# folder outside any prefix (it finds the prefix installed to), and with
# GLACIBALL_DATA_DIR set; and
# one of the graphics toolkit alone, whose camera reads its text through the
# system toolkit, so that the libraries must come in link order.
#   use_installed.sh PREFIX CXX_FLAGS...
set -euo pipefail
prefix="$1"
shift
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat >"$work/use.cpp" <<'PROGRAM'
#include <cstdio>
#include "frame/utils.h"
#include "syskit/command_runner.h"
#include "syskit/key_value_file.h"
int main() {
    std::string text = "  Images\\Terrain.jpg \r\n";
    text_utils.trim(text);
    std::printf("%s|%s|%s|%.2f\n", text.c_str(), path_utils.directory_part(text, false).c_str(),
                path_utils.file_extension(text).c_str(), double(text_utils.text_to_float("x3,25")));
    run_command("", "@echo ran through the batch runner > ran.txt", false);
    return 0;
}
PROGRAM
# shellcheck disable=SC2046
g++ -std=c++17 "$@" "$work/use.cpp" -o "$work/use" \
  $(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags --libs glaciball)
cp -r "$prefix" "$work/moved"
cp "$work/use" "$work/moved/bin/use"
mkdir "$work/run"
output="$(cd "$work/run" && "$work/moved/bin/use")"
expected='Images\Terrain.jpg|Images|jpg|3.25'
if [ "$output" != "$expected" ]; then
  echo "got '$output', expected '$expected'"
  exit 1
fi
# The command runs on its own; give it a few seconds.
for _ in $(seq 50); do
  [ -s "$work/run/ran.txt" ] && break
  sleep 0.1
done
if [ "$(cat "$work/run/ran.txt" 2>/dev/null)" != "ran through the batch runner" ]; then
  echo "the command did not run: ran.txt holds '$(cat "$work/run/ran.txt" 2>/dev/null)'"
  exit 1
fi

# shellcheck disable=SC2046
g++ -std=c++17 "$@" "$here/data_file.cpp" -o "$work/moved/bin/data" \
  $(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags --libs glaciball)
mkdir "$work/elsewhere"
cp "$work/moved/bin/data" "$work/elsewhere/data"
found="$("$work/moved/bin/data")"
[ "$found" = "$work/moved/share/glaciball/fonts/frost.txt" ] || { echo "from the moved prefix: '$found'"; exit 1; }
found="$(GLACIBALL_DATA_DIR="$prefix/share/glaciball" "$work/elsewhere/data")"
[ "$found" = "$prefix/share/glaciball/fonts/frost.txt" ] || { echo "with GLACIBALL_DATA_DIR: '$found'"; exit 1; }
# The data folder of the prefix the framework was installed to, without
# GLACIBALL_DATA_DIR and whatever XDG_DATA_DIRS says.
found="$(env -u GLACIBALL_DATA_DIR XDG_DATA_DIRS="$work/elsewhere" "$work/elsewhere/data")"
[ "$found" = "$prefix/share/glaciball/fonts/frost.txt" ] || { echo "outside any prefix: '$found'"; exit 1; }

cat >"$work/camera.cpp" <<'PROGRAM'
#include <cstdio>
#include "gfxkit/camera.h"
int main() {
    Camera3D camera(true, 0);
    camera.set_from_text("1,5 2 -3");
    std::printf("%s\n", camera.position_values_text().c_str());
    return 0;
}
PROGRAM
# shellcheck disable=SC2046
g++ -std=c++17 "$@" "$work/camera.cpp" -o "$work/camera" \
  $(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags --libs glaciball)
camera="$("$work/camera")"
if [ "$camera" != "1.50 2.00 -3.00" ]; then
  echo "the camera program printed '$camera'"
  exit 1
fi
echo "installed framework works: $output; its command runner, its data folder and the camera too"
