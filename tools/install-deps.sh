#!/bin/bash
# Installs the Debian packages that the build, the game and the tests need,
# when any is missing. Safe to run again.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  freeglut3-dev libglu1-mesa-dev libgl1-mesa-dri
  libsdl1.2-dev libsdl-image1.2-dev libjpeg-dev libpng-dev libfreetype-dev libsndfile1-dev
  libgtest-dev libbenchmark-dev fonts-dejavu-core
  clang libclang-rt-14-dev
  libxrandr-dev libxtst-dev
  xvfb xauth xdotool x11-utils
)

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
