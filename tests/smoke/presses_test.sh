#!/usr/bin/env bash
# Presses on the element view of the real program under a real X server, at a
# display density set as a desktop sets it: each press must place its node on
# the device pixel under the pointer, on every column and row up to the view's
# edges, and a press just outside the view must place nothing. Then a
# four-node and an eight-node scene, placed and transformed with real clicks.
# Every stage is compared pixel for pixel with what the program's commands
# draw on views of that size (render_scenes).
#   presses_test.sh PROGRAM RENDER_SCENES SCALE
set -euo pipefail
program=$1
render=$2
scale=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"
source "$here/scenes.sh"
work=$xsession_work

xsession_start "$scale"
side=$(xsession_scaled 400)
last=$((side - 1))
middle=$((side / 2))

# A row and a column of consecutive device pixels across each edge of the
# view, from one pixel outside it to a few inside.
presses=()
for x in -1 0 1 2 3 4 5 6 $((last - 5)) $((last - 4)) $((last - 3)) $((last - 2)) $((last - 1)) $last $side; do
  presses+=("$x $middle")
done
for y in -1 0 1 2 3 $((last - 3)) $((last - 2)) $((last - 1)) $last $side; do
  presses+=("$((middle + 1)) $y")
done
inside() { (($1 >= 0 && $1 < side && $2 >= 0 && $2 < side)); }

# Nodes well inside the view at every density: offsets from its middle.
nodes4=(-140 130 140 150 120 -130 -110 -140)
nodes8=(-150 140 0 172 150 130 130 0 162 -142 0 -108 -160 -150 -108 0)
absolute() { while (($#)); do echo "$((middle + $1)) $((middle + $2))"; shift 2; done; }
mapfile -t points4 < <(absolute "${nodes4[@]}")
mapfile -t points8 < <(absolute "${nodes8[@]}")

steps=(side "$side" grid draw4 snap start)
for k in "${!presses[@]}"; do
  read -r x y <<<"${presses[$k]}"
  steps+=(draw4)
  inside "$x" "$y" && steps+=(press "$x" "$y")
  steps+=(snap "press$k")
done
steps+=(draw4)
for p in "${points4[@]}"; do steps+=(press $p); done
steps+=(t4 snap four draw8)
for p in "${points8[@]}"; do steps+=(press $p); done
steps+=(t8 snap eight)
"$render" "$work" "${steps[@]}" >"$work/render.log"

expect_scene() { xsession_expect_scene "$work" "$1" "$2" >/dev/null; }

xsession_run_program "$program"
xsession_click_button grid
xsession_click_button draw4
expect_scene start "the views after Draw Grid and Draw 4 NodePoly"
for k in "${!presses[@]}"; do
  read -r x y <<<"${presses[$k]}"
  xsession_click_button draw4
  xsession_press_element "$x" "$y"
  expect_scene "press$k" "a press on device pixel ($x, $y) of the $side x $side element view"
done
echo "scale $scale: ${#presses[@]} presses across the edges of the $side x $side view land on their pixels"

xsession_click_button draw4
# shellcheck disable=SC2086  # each point is two words
xsession_press_element ${points4[*]}
xsession_click_button t4
expect_scene four "the four-node scene"
xsession_click_button draw8
# shellcheck disable=SC2086
xsession_press_element ${points8[*]}
xsession_click_button t8
expect_scene eight "the eight-node scene"
echo "scale $scale: the four-node and eight-node scenes match the commands"
