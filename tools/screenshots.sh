#!/bin/bash
# Writes the README's screenshots into docs/screenshots/: the game's title screen and a match, and
# each scene of the toolkit tour. Runs both programs on an Xvfb server of its own, drives them with
# xdotool and takes the pictures with ImageMagick's import.
#   tools/screenshots.sh [OUT_DIR]      (JOBS=N compile jobs, default every core)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/screenshots}"
command -v import >/dev/null || { echo "ImageMagick's import is missing: apt-get install imagemagick" >&2; exit 1; }
mkdir -p "$out"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"${JOBS:-$(nproc)}" --target glaciball toolkit_tour >/dev/null

. tools/own-xvfb.sh
xvfb_pid=""
program_pid=""
trap '[ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null; [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true' EXIT
start_own_xvfb
export DISPLAY="$xvfb_display"

window=""
# start TITLE COMMAND...: starts the program and waits for its window, moved into the screen.
start() {
  local title="$1"
  shift
  "$@" 2>/dev/null &
  program_pid=$!
  for _ in $(seq 100); do
    window="$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1 || true)"
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "no window \"$title\"" >&2; exit 1; }
  xdotool windowmove --sync "$window" 0 0
  xdotool mousemove --window "$window" 5 5
  sleep 1
}
# shot NAME.EXT: the window as a picture (the match, a noisy pitch, as JPEG to stay small).
shot() { import -window "$window" -quality 88 "$out/$1"; echo "$out/$1"; }
key() { xdotool key --delay 60 "$@"; sleep 0.4; }
# click X Y: the left button held over a few frames at window pixel (X, Y) from the top.
click() { xdotool mousemove --window "$window" "$1" "$2" mousedown 1; sleep 0.1; xdotool mouseup 1; }
finish() { xdotool key Escape; wait "$program_pid" || true; program_pid=""; }

# The game, from the repository whose Images/ holds its pictures.
start "Programme vierge" build/game/glaciball
shot title.png
key Return
# The user's player (cyan) runs to the right.
xdotool keydown Right; sleep 0.8; xdotool keyup Right
shot match.jpg
finish

# The tour, each scene after a little input so that it shows its pieces at work; pad 1 is fed
# through a pipe of input_event records.
pad="$(mktemp -u)"
mkfifo "$pad"
trap '[ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null; kill "$xvfb_pid" 2>/dev/null || true; rm -f "$pad"' EXIT
GLACIBALL_GAMEPAD="$pad" start "Glaciball - visite des outils" build/examples/toolkit_tour/toolkit_tour
exec 4>"$pad"
xdotool keydown s; sleep 0.5; xdotool keyup s
xdotool keydown d; sleep 0.1; xdotool keyup d
sleep 0.3
shot tour_sky.png
key F2
click 560 420
xdotool mousemove --window "$window" 470 380
sleep 0.4
shot tour_picking.png
key F3
xdotool keydown w keydown c keydown b
sleep 0.1
shot tour_piano.png
xdotool keyup w keyup c keyup b
key F4
sleep 1.2
shot tour_effects.png
key F5
# A line typed into the text field.
xdotool type --delay 60 "Bonjour, Glaciball !"
sleep 0.4
shot tour_text.png
key F6
# South held, the left stick to the right, the right trigger pulled (type 1 a key, 3 an axis, 0 the report).
python3 -c 'import struct, sys
sys.stdout.buffer.write(b"".join(struct.pack("llHHi", 0, 0, t, c, v)
                                 for t, c, v in [(1, 0x130, 1), (3, 0, 32767), (3, 5, 255), (0, 0, 0)]))' >&4
sleep 0.4
shot tour_pads.png
exec 4>&-
key F7
sleep 1
shot tour_sprites.jpg
finish
