#!/usr/bin/env bash
# Takes the README's screenshot: the real program under Xvfb, a checkerboard
# carried live through a curved eight-node element while a node is dragged.
# Run it again whenever the window changes:
#   scripts/take_screenshot.sh [OUT.png]  (docs/screenshot.png)
# With --aids first, the same with every overlay switched on (docs/aids.png).
set -euo pipefail
cd "$(dirname "$0")/.."
aids=false
if [[ ${1:-} == --aids ]]; then
  aids=true
  shift
fi
out=${1:-$($aids && echo docs/aids.png || echo docs/screenshot.png)}
scripts/build.sh >/dev/null
source scripts/lib/xsession.sh

xsession_start
xsession_run_program build/app/isoparametric
xsession_click_button grid
xsession_click_button live
xsession_click_button draw8
# The nodes, counter-clockwise from the bottom left: corner, midside, corner,
# ...; node 5 is placed straight, then dragged down with the live transform on.
xsession_press_element 50 340 200 340 350 330 330 200 362 58 200 92 40 50 92 200
xsession_drag_element 200 340 200 355 200 372
if $aids; then
  for box in jacobian lines numbers; do xsession_click_button "$box"; done
fi
sleep 1
xsession_dump "$xsession_work/shot.xwd"
python3 scripts/lib/xwd_to_png.py "$xsession_work/shot.xwd" "$out"
echo "wrote $out"
