#!/usr/bin/env bash
# Runs the real program under a real X server (Xvfb), clicks "Draw Grid" and
# checks a screenshot of the window.
#   smoke_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
cleanup() {
  kill "${app_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Let Xvfb pick a free display number and tell us which.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 number <&"$display_fd" || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$number"

QT_QPA_PLATFORM=xcb "$program" >"$work/app.log" 2>&1 &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Isoparametric element" | head -n 1) ||
  { echo "the window did not appear"; cat "$work/app.log"; exit 1; }

# "Draw Grid" is at (559, 461), 75 x 25, in the window's client area.
xdotool mousemove --window "$window" 596 473 click 1
sleep 1
xwd -id "$window" -silent >"$work/shot.xwd"
python3 "$here/check_screenshot.py" "$work/shot.xwd"
