#!/bin/bash
# Installs the Debian packages that are missing, when any is. Safe to run again.
#   tools/install-deps.sh          what building and playing the game need (tools/play.sh)
#   tools/install-deps.sh --tests  that, and what the test suite needs (tools/test.sh, tools/test-under-load.sh)
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  freeglut3-dev libglu1-mesa-dev libgl1-mesa-dri
  libsdl1.2-dev libsdl-image1.2-dev libjpeg-dev libpng-dev libfreetype-dev libsndfile1-dev
  libxrandr-dev
)
TEST_PACKAGES=(
  libgtest-dev libbenchmark-dev fonts-dejavu-core
  libsfml-dev
  clang libclang-rt-14-dev
  libxtst-dev
  xvfb xauth xdotool x11-utils
  desktop-file-utils file imagemagick
  clang-format clang-tidy lintian doxygen
  stress-ng
)
if [ "${1:-}" = "--tests" ]; then
  PACKAGES+=("${TEST_PACKAGES[@]}")
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
