#!/usr/bin/env bash
# Runs the real program under a real X server (Xvfb), clicks "Draw Grid" and
# checks a screenshot of the window.
#   smoke_test.sh PROGRAM [SCALE]
# With SCALE (1.5 for a 144 pixels-per-inch screen) the server reports that
# density and the program runs at that scale factor: Qt cannot read the
# density of a virtual X screen itself, so it is told as a monitor would.
set -euo pipefail
program=$1
scale=${2:-1}
dpi=$(python3 -c "print(round(96 * $scale))")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
cleanup() {
  kill "${app_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Let Xvfb pick a free display number and tell us which.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -dpi "$dpi" -screen 0 1920x1440x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 number <&"$display_fd" || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$number"

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" "$program" >"$work/app.log" 2>&1 &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Isoparametric element" | head -n 1) ||
  { echo "the window did not appear"; cat "$work/app.log"; exit 1; }

# "Draw Grid" is at (559, 461), 75 x 25, in the window's client area, at the design density.
read -r x y < <(python3 -c "print(round(596 * $scale), round(473 * $scale))")
xdotool mousemove --window "$window" "$x" "$y" click 1
sleep 1
xwd -id "$window" -silent >"$work/shot.xwd"
python3 "$here/check_screenshot.py" "$work/shot.xwd" "$scale"
