#!/usr/bin/env bash
# Meshes through the real program in a real X server (Xvfb).
# A 1 x 1 mesh of each kind, made with Element > New Mesh and transformed
# with Ctrl+T, shows what that kind's element on the same nodes shows after
# its own Transform, pixel for pixel in both views. Then each mesh step (a
# new mesh, its transform, a live drag of a shared node, Split Node, Join
# Nodes, a ready-made mesh) is taken back with Ctrl+Z and done again with
# Ctrl+Shift+Z, the screen each time as it was.
#   mesh_test.sh PROGRAM SCALE
set -euo pipefail
program=$1
scale=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"
work=$xsession_work
source "$here/view_steps.sh"

# Element-view pixels of centred points at the design density, scaled.
press_centred() {
  local presses=()
  while (($#)); do
    presses+=("$(xsession_scaled $((200 + $1)))" "$(xsession_scaled $((200 - $2)))")
    shift 2
  done
  xsession_press_element "${presses[@]}"
}
# Element > New Mesh: the kind `downs` entries below the four-node one, columns and rows.
new_mesh() {
  local downs=$1 columns=$2 rows=$3 dialog k
  xsession_keys ctrl+m
  dialog=$(xsession_wait_window "^New Mesh$") || { echo "the New Mesh dialog did not open"; exit 1; }
  sleep 0.3
  xdotool windowfocus --sync "$dialog"
  for ((k = 0; k < downs; ++k)); do xdotool key Down; done
  xdotool key Tab ctrl+a
  xdotool type "$columns"
  xdotool key Tab ctrl+a
  xdotool type "$rows"
  xdotool key Return
  xsession_wait_gone "$dialog"
}

square4=(-100 -100 100 -100 100 100 -100 100)
square8=(-100 -100 0 -100 100 -100 100 0 100 100 0 100 -100 100 -100 0)

xsession_start "$scale"
xsession_run_program "$program"
xsession_click_button grid
sleep 0.5
for kind in four eight nine; do
  xsession_dump "$work/base.xwd"
  # The nodes placed first: the square's eight- and nine-node transforms are alike.
  case $kind in
    four) xsession_click_button draw4; press_centred "${square4[@]}" ;;
    eight) xsession_click_button draw8; press_centred "${square8[@]}" ;;
    nine) xsession_keys ctrl+9; press_centred "${square8[@]}" 0 0 ;;
  esac
  settled_change "$work/base.xwd" "$work/placed.xwd" "the $kind-node element's nodes"
  case $kind in
    four) xsession_click_button t4 ;;
    eight) xsession_click_button t8 ;;
    nine) xsession_keys ctrl+t ;;
  esac
  settled_change "$work/placed.xwd" "$work/element.xwd" "the $kind-node element's transform"
  case $kind in four) downs=0 ;; eight) downs=1 ;; nine) downs=2 ;; esac
  new_mesh "$downs" 1 1
  settled_change "$work/element.xwd" "$work/mesh_nodes.xwd" "a 1 x 1 $kind-node mesh"
  xsession_keys ctrl+t
  settled_change "$work/mesh_nodes.xwd" "$work/mesh.xwd" "the 1 x 1 $kind-node mesh's transform"
  same_views "$work/element.xwd" "$work/mesh.xwd" ||
    { echo "at scale $scale, the 1 x 1 $kind-node mesh's transform is not the element's:"; cat "$work/compare.log"; exit 1; }
  echo "scale $scale: the 1 x 1 $kind-node mesh transforms as the element does"
done

centre_x=$(xsession_scaled 200)
step=$(xsession_scaled 12)
live_drag() {
  xsession_drag_element "$centre_x" "$centre_x" $((centre_x + step)) $((centre_x - step)) $((centre_x + 2 * step)) $((centre_x - step))
}
# Node 5, the centre node where the drag left it, split as the pointer
# points at it; the split keeps it selected for the join.
split_node() {
  local x=$(($(xsession_scaled 446) + centre_x + 2 * step)) y=$(($(xsession_scaled 24) + XSESSION_CLIENT_TOP + centre_x - step))
  # Two moves: the first into the view is an entering, the second a move over it.
  xdotool mousemove --window "$window" $((x + 2)) $((y + 2))
  sleep 0.2
  xdotool mousemove --window "$window" "$x" "$y"
  sleep 0.3
  xsession_keys ctrl+k
}
undone_and_redone new-mesh new_mesh 0 2 2
undone_and_redone transform xsession_keys ctrl+t
xsession_click_button live
undone_and_redone live-drag live_drag
# The node numbers show the split's new nodes and the join's one.
xsession_dump "$work/unnumbered.xwd"
xsession_click_button numbers
settled_change "$work/unnumbered.xwd" "$work/numbered.xwd" "Node numbers"
undone_and_redone split-node split_node
undone_and_redone join-nodes xsession_keys ctrl+j
undone_and_redone ready-made-mesh xsession_ready_made m 3
