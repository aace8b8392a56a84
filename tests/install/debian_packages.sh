#!/bin/bash
# Makes the Debian packages of the build with cpack and checks what they hold:
# the game in /usr/games with its data, desktop entry, icon and man page, and
# its computed dependencies; the framework's libraries, headers and package
# files in -dev; the toolkit tour and its man page in -tour. lintian must
# accept all three without an error or a warning (the overrides, each with
# its reason, are in packaging/lintian-overrides.in). A program built against
# the unpacked -dev finds the framework's font in /usr and through XDG_DATA_DIRS.
#   debian_packages.sh BUILD_DIR WORK_DIR VERSION CXX_FLAGS...   (VERSION: the Debian one, 0.2.0-1)
set -euo pipefail
build="$1" work="$2" version="$3"
shift 3
rm -rf "$work"
mkdir -p "$work"
(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
game="$work/glaciball_${version}_amd64.deb"
dev="$work/glaciball-dev_${version}_amd64.deb"
tour="$work/glaciball-tour_${version}_amd64.deb"
failed=0
fail() { echo "$*"; failed=1; }

# Every path listed must be in the package.
expect_contents() {
  local deb="$1"
  shift
  local listed
  listed="$(dpkg-deb --contents "$deb" | awk '{print $6}')"
  for path in "$@"; do
    grep -qxF "$path" <<<"$listed" || fail "$(basename "$deb") lacks $path"
  done
}
for deb in "$game" "$dev" "$tour"; do
  [ -f "$deb" ] || { echo "cpack made no $(basename "$deb"):"; ls "$work"; exit 1; }
done
expect_contents "$game" ./usr/games/glaciball ./usr/share/glaciball/Images/Terrain.jpg \
  ./usr/share/glaciball/Images/KG.ttf ./usr/share/glaciball/Images/Pitchora_images/HL2.jpg \
  ./usr/share/applications/glaciball.desktop ./usr/share/icons/hicolor/48x48/apps/glaciball.png \
  ./usr/share/man/man6/glaciball.6.gz
multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)"
expect_contents "$dev" ./usr/include/glaciball/media/font.h ./usr/lib/glaciball/libmedia.a \
  ./usr/lib/cmake/Glaciball/GlaciballConfig.cmake ./usr/lib/cmake/Glaciball/GlaciballConfigVersion.cmake \
  "./usr/lib/$multiarch/pkgconfig/glaciball.pc" ./usr/libexec/glaciball/glaciball-batch \
  ./usr/share/glaciball/fonts/frost.txt ./usr/share/doc/glaciball-dev/html/index.html \
  ./usr/share/doc/glaciball-dev/html/window_8h.html ./usr/share/doc/glaciball-dev/html/search/search.js
# The reference's search box runs on Debian's jQuery.
grep -qF './usr/share/doc/glaciball-dev/html/jquery.js -> ../../../javascript/jquery/jquery.js' <<<"$(dpkg-deb --contents "$dev")" ||
  fail "the reference's jquery.js is not a link to libjs-jquery's"
grep -q "libjs-jquery" <<<"$(dpkg-deb --field "$dev" Depends)" || fail "-dev does not depend on libjs-jquery"
expect_contents "$tour" ./usr/bin/toolkit_tour ./usr/share/glaciball/toolkit_tour/KG.ttf \
  ./usr/share/man/man1/toolkit_tour.1.gz
# Each package has its copyright notice, changelog and lintian overrides.
for deb in "$game" "$dev" "$tour"; do
  package="$(dpkg-deb --field "$deb" Package)"
  expect_contents "$deb" "./usr/share/doc/$package/copyright" "./usr/share/doc/$package/changelog.Debian.gz" \
    "./usr/share/lintian/overrides/$package"
done
if dpkg-deb --contents "$game" | awk '{print $6}' | grep -q '^./usr/include/'; then
  fail "the game's package holds headers"
fi
if dpkg-deb --contents "$dev" | awk '{print $6}' | grep -q 'toolkit_tour'; then
  fail "the framework's package holds the tour"
fi

# Depends: computed from the executable's libraries.
depends="$(dpkg-deb --field "$game" Depends)"
for library in libglut libsdl1.2 libsdl-image1.2 libfreetype libsndfile1 libc6; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
for deb in "$game" "$dev" "$tour"; do
  [ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "$(basename "$deb"): version is not $version"
  grep -qE '^[^<>]+ <[^@ ]+@[^> ]+>$' <<<"$(dpkg-deb --field "$deb" Maintainer)" ||
    fail "$(basename "$deb"): the maintainer has no address: $(dpkg-deb --field "$deb" Maintainer)"
done
grep -q "glaciball-dev" <<<"$(dpkg-deb --field "$dev" Package)" || fail "no glaciball-dev package"
grep -q "glaciball-dev (= $version)" <<<"$(dpkg-deb --field "$tour" Depends)" || fail "the tour does not depend on -dev"

# The desktop entry and man page as installed.
dpkg-deb -x "$game" "$work/root"
entry="$work/root/usr/share/applications/glaciball.desktop"
desktop-file-validate "$entry" || fail "desktop entry refused"
grep -qx "Exec=/usr/games/glaciball" "$entry" || fail "the desktop entry does not start /usr/games/glaciball"
grep -qx "Path=/usr/share/glaciball" "$entry" || fail "the desktop entry does not start in /usr/share/glaciball"
upstream="${version%-*}"
zcat "$work/root/usr/share/man/man6/glaciball.6.gz" | grep -q "Glaciball $upstream" || fail "man page without the version"
zcat "$work/root/usr/share/doc/glaciball/changelog.Debian.gz" | head -1 | grep -qF "glaciball ($version) " ||
  fail "the changelog does not start with version $version"

# The packaged game, unpacked anywhere, starts and keeps running from an empty folder.
mkdir "$work/empty"
status=0
(cd "$work/empty" && timeout 3 "$work/root/usr/games/glaciball" 2>"$work/game.err") || status=$?
[ "$status" -eq 124 ] || fail "the packaged game ended with status $status: $(cat "$work/game.err")"
[ ! -e "$work/empty/ERROR.txt" ] || fail "the packaged game wrote ERROR.txt: $(cat "$work/empty/ERROR.txt")"

# A program built against the unpacked -dev, outside it and outside the build
# tree (whose share/glaciball it would find), without GLACIBALL_DATA_DIR: the
# library names /usr's data folder, and XDG_DATA_DIRS leads to the unpacked one.
dpkg-deb -x "$dev" "$work/dev_root"
program="$(mktemp -d)"
trap 'rm -rf "$program"' EXIT
# shellcheck disable=SC2046
g++ -std=c++17 "$@" "$(dirname "$0")/data_file.cpp" -o "$program/data" \
  $(PKG_CONFIG_PATH="$work/dev_root/usr/lib/$multiarch/pkgconfig" pkg-config --cflags --libs glaciball)
found="$(env -u GLACIBALL_DATA_DIR XDG_DATA_DIRS="$work/empty" "$program/data")"
[ "$found" = /usr/share/glaciball/fonts/frost.txt ] || fail "the packaged library does not name /usr's data: '$found'"
# (A machine with glaciball-dev installed finds /usr's font first.)
found="$(env -u GLACIBALL_DATA_DIR XDG_DATA_DIRS="$work/dev_root/usr/share" "$program/data")"
[ -f /usr/share/glaciball/fonts/frost.txt ] || [ "$found" = "$work/dev_root/usr/share/glaciball/fonts/frost.txt" ] ||
  fail "through XDG_DATA_DIRS, the unpacked -dev's font is not found: '$found'"

# apt takes both packages as they are (a simulation: nothing is installed).
apt-get install --simulate "$game" "$dev" "$tour" >"$work/apt.log" 2>&1 ||
  fail "apt refuses the packages: $(tail -3 "$work/apt.log")"

# lintian: no error and no warning (its complaint about running as root aside).
lintian --fail-on error,warning "$game" "$dev" "$tour" >"$work/lintian.log" 2>&1 ||
  fail "lintian refuses the packages: $(grep -v 'running with root privileges' "$work/lintian.log")"
exit "$failed"
