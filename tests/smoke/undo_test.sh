#!/usr/bin/env bash
# Undo and redo through the real program in a real X server (Xvfb): a
# ready-made element, a live-transformed drag, a typed edit in Node
# Coordinates and an Open Picture, each taken back with Ctrl+Z and done
# again with Ctrl+Shift+Z. The screen after Ctrl+Z must be the screen from
# before the step, pixel for pixel in both views, and after Ctrl+Shift+Z
# the screen from after it.
#   undo_test.sh PROGRAM RENDER_SCENES SCALE
set -euo pipefail
program=$1
render=$2
scale=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"
work=$xsession_work

"$render" "$work" pictures "$work" >"$work/render.log"

source "$here/view_steps.sh"

ready_made() { xsession_ready_made e 2; }
live_drag() {
  xsession_drag_element "$node5_x" "$node5_y" $((node5_x + step)) $((node5_y - step)) \
    $((node5_x + 2 * step)) $((node5_y - 2 * step)) $((node5_x + 3 * step)) $((node5_y - 2 * step))
}
# Node 2's x typed as 120 in the table, applied, and the table closed.
typed_edit() {
  local dialog
  xsession_keys ctrl+l
  dialog=$(xsession_wait_window "^Node Coordinates$") || { echo "the Node Coordinates table did not open"; exit 1; }
  sleep 0.3
  xdotool windowfocus --sync "$dialog"
  xdotool key Down Down Right
  xdotool type "120"
  xdotool key Return alt+a Escape
  xsession_wait_gone "$dialog"
}
open_picture() {
  local dialog
  xsession_keys ctrl+o
  dialog=$(xsession_wait_window "^Open Picture$") || { echo "the Open Picture dialog did not open"; exit 1; }
  xsession_answer_dialog "$dialog" "$work/big.png" || exit 1
}

xsession_start "$scale"
# Node 5 of the quarter ring, (20, -110) on the design's view, in device pixels.
side=$(xsession_scaled 400)
read -r node5_x node5_y <<<"$(awk -v s="$side" 'BEGIN { r = s / 400; printf "%d %d", s / 2 + 20 * r, s / 2 + 110 * r }')"
step=$(xsession_scaled 12)
xsession_run_program "$program"
# Each step starts from a settled screen: on a busy machine the grid, or
# the transform Live Transform draws, may come a while after the click.
xsession_dump "$work/started.xwd"
xsession_click_button grid
settled_change "$work/started.xwd" "$work/grid.xwd" "Draw Grid"
undone_and_redone ready-made ready_made
xsession_click_button live
settled "$work/live.xwd" "Live Transform"
undone_and_redone live-drag live_drag
undone_and_redone typed-edit typed_edit
undone_and_redone open-picture open_picture
