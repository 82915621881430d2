#!/usr/bin/env bash
# Runs the real program under a real X server (Xvfb): clicks "Draw Grid" and
# checks a screenshot of the window; then drags a node of an eight-node
# element with the live transform on, as a hand does (button down, moves,
# button up), and compares both views with what the commands draw when the
# node is placed where the drag let go and the element is transformed.
#   smoke_test.sh PROGRAM RENDER_SCENES [SCALE]
# With SCALE (1.5 for a 144 pixels-per-inch screen) the server's Xft.dpi
# resource says that density, as a desktop does, and the program scales to it.
set -euo pipefail
program=$1
render=$2
scale=${3:-1}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"
source "$here/scenes.sh"

xsession_start "$scale"
xsession_run_program "$program"

xsession_click_button grid
sleep 1
xsession_dump "$xsession_work/shot.xwd"
python3 "$here/check_screenshot.py" "$xsession_work/shot.xwd" "$scale"

# The eight nodes as offsets from the view's middle, y up; node 5 (the
# second) is dragged from (0, -172) down through two moves to (0, -120).
middle=$(($(xsession_scaled 400) / 2))
nodes=(-150 -140 0 -172 150 -130 130 0 162 142 0 108 -160 150 -108 0)
pixels() { while (($#)); do echo -n "$((middle + $1)) $((middle - $2)) "; shift 2; done; }
dragged=(-150 -140 0 -120 150 -130 130 0 162 142 0 108 -160 150 -108 0)
# shellcheck disable=SC2046  # each pixel is two words
"$render" "$xsession_work" side $((2 * middle)) grid draw8 $(pixels "${dragged[@]}" | xargs -n2 echo press) t8 snap dragged \
  >"$xsession_work/render.log"

xsession_click_button live
xsession_click_button draw8
# shellcheck disable=SC2046
xsession_press_element $(pixels "${nodes[@]}")
# shellcheck disable=SC2046
xsession_drag_element $(pixels 0 -172 0 -150 0 -120)
xsession_expect_scene "$xsession_work" dragged "a live drag of node 5"
