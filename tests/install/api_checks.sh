#!/bin/bash
# The installed framework as a programmer meets it, from a copy of api/
# outside this tree: every installed header compiles alone and beside
# <X11/Xlib.h> and <linux/input.h>; one program that includes them all and
# calls a member of every tagged block links with Glaciball::Glaciball alone
# and with pkg-config's glaciball alone, and library by library with that
# library's own target; the package and glaciball.pc name the data folder.
#   api_checks.sh PREFIX OUTSIDE_DIR CXX_FLAGS...
set -euo pipefail
prefix="$1" outside="$2"
shift 2
flags="$*"
here="$(cd "$(dirname "$0")" && pwd)"
work="$outside/api"
rm -rf "$work"
mkdir -p "$work"
cp -r "$here/api" "$work/source"
if ! cmake -S "$work/source" -B "$work/build" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" >"$work/configure.log" 2>&1; then
  cat "$work/configure.log"
  exit 1
fi
if ! cmake --build "$work/build" -j4 -- -k >"$work/build.log" 2>&1; then
  grep -E 'error|undefined reference' "$work/build.log" | head -40
  exit 1
fi

expected="$(realpath "$prefix/share/glaciball")"
from_cmake="$(sed -n 's/^-- Glaciball_DATA_DIR=//p' "$work/configure.log")"
[ "$(realpath "$from_cmake")" = "$expected" ] || { echo "Glaciball_DATA_DIR is '$from_cmake'"; exit 1; }
from_pc="$(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --variable=datadir glaciball)"
[ "$(realpath "$from_pc")" = "$expected" ] || { echo "glaciball.pc's datadir is '$from_pc'"; exit 1; }
[ -f "$from_pc/fonts/frost.txt" ] || { echo "no fonts/frost.txt in $from_pc"; exit 1; }

# shellcheck disable=SC2046,SC2086
g++ -std=c++17 $flags -Wall -Wextra -Werror -I"$work/build/umbrella" -DUSES_PLATFORM -DUSES_FRAME -DUSES_MEDIA \
  -DUSES_SYSKIT -DUSES_GFXKIT "$work/source/blocks.cpp" -o "$work/blocks_pkg_config" \
  $(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags --libs glaciball)
echo "$(ls "$work/build/checks" | wc -l) header checks compiled; every block linked with the umbrella, by pkg-config and library by library"
