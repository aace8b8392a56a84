# shellcheck shell=bash disable=SC2034  # xvfb_pid and xvfb_display are the caller's
# Sourced by the scripts that run programs on an Xvfb server of their own.
# start_own_xvfb: starts a 1280 x 1024 x 24 server without TCP on a display
# number it picks, and returns once the server has written that number (it
# then accepts clients); sets xvfb_pid and xvfb_display (":N").
start_own_xvfb() {
  local fifo number
  fifo="$(mktemp -u)"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
  xvfb_pid=$!
  read -r number <"$fifo" || number=""
  rm -f "$fifo"
  [ -n "$number" ] || { echo "$0: Xvfb did not start" >&2; return 1; }
  xvfb_display=":$number"
}
