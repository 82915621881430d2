#!/usr/bin/env bash
# The menus' file commands through the real program in a real X server
# (Xvfb), driven by their keyboard shortcuts and the real file dialogs:
# Open Picture of a PNG, JPEG, GIF, WebP and SVG, each then transformed by
# both elements; a paste from the clipboard; broken and hostile files, each
# refused in an error box with the views unchanged; Save Element, Quit, and
# the saved file opened from the command line; exports of the element view
# as PNG (the screen's pixels), SVG and PDF (drawn by rsvg-convert and
# pdftoppm); the handbook and the About box.
# Each stage is compared with what the commands compute (render_scenes).
#   files_test.sh PROGRAM RENDER_SCENES
set -euo pipefail
program=$1
render=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"
source "$here/scenes.sh"
work=$xsession_work

nodes4=(60 330 340 350 320 70 90 60)
nodes8=(50 340 200 372 350 330 330 200 362 58 200 92 40 50 92 200)
press_steps() { while (($#)); do echo "press $1 $2"; shift 2; done; }
pictures=(exact.png big.png photo.jpg first.gif image.webp drawing.svg)

steps=(pictures "$work" draw8 $(press_steps "${nodes8[@]}") draw4 $(press_steps "${nodes4[@]}"))
for file in "${pictures[@]}"; do
  name=${file%.*}
  steps+=(open "$work/$file" snap "open_$name" t4 snap "t4_$name" t8 snap "t8_$name")
done
steps+=(open "$work/big.png" snap pasted_open t8 snap pasted)
"$render" "$work" "${steps[@]}" >"$work/render.log"

expect_scene() { xsession_expect_scene "$work" "$1" "$2" >/dev/null; }
# A shortcut that opens a file dialog, answered by typing a path.
through_dialog() {
  local dialog
  xsession_keys "$1"
  dialog=$(xsession_wait_window "^$2$") || { echo "the $2 dialog did not open"; exit 1; }
  xsession_answer_dialog "$dialog" "$3" || exit 1
}
no_error_box() {
  if xdotool search --onlyvisible --name "^isoparametric$" >/dev/null 2>&1; then echo "an error box appeared: $1"; exit 1; fi
}
# An error box, dismissed with the keyboard.
expect_error_box() {
  local box
  box=$(xsession_wait_window "^isoparametric$") || { echo "no error box for $1"; exit 1; }
  xdotool windowfocus --sync "$box"
  xdotool key Return
  xsession_wait_gone "$box"
}
compare_shown() { python3 "$here/compare_shown.py" "$@"; }

xsession_start
xsession_run_program "$program"
xsession_click_button draw8
xsession_press_element "${nodes8[@]}"
xsession_click_button draw4
xsession_press_element "${nodes4[@]}"

# Every format fitted to the square (the 200-pixel PNG pixel for pixel, as
# the first scene checks against the file itself), and both transforms on it.
for file in "${pictures[@]}"; do
  name=${file%.*}
  through_dialog ctrl+o "Open Picture" "$work/$file"
  expect_scene "open_$name" "Open Picture of $file"
  xsession_click_button t4
  expect_scene "t4_$name" "the four-node transform of $file"
  xsession_click_button t8
  expect_scene "t8_$name" "the eight-node transform of $file"
  no_error_box "$file"
done
# The window showed the scene open_exact; it holds exact.png's own pixels.
python3 - "$work/open_exact.ref.ppm" "$here/../../scripts/lib" <<'PY'
import sys
sys.path.insert(0, sys.argv[2])
from images import read_ppm
width, height, rgb = read_ppm(sys.argv[1])
for y in range(150):
    for x in range(200):
        k = 3 * ((125 + y) * width + 100 + x)
        if tuple(rgb[k:k + 3]) != (x, y, (x * y) % 256):
            raise SystemExit(f'exact.png pixel ({x}, {y}) is {tuple(rgb[k:k + 3])} in the reference view')
print('exact.png lies in the reference square pixel for pixel')
PY
echo "Open Picture: PNG, JPEG, GIF, WebP and SVG fitted, and transformed by both elements"

# A paste of the same PNG fits as Open Picture fits it. The picture reader
# reads it while the window goes on: the transform waits until it shows.
xclip -selection clipboard -t image/png -i "$work/big.png"
xsession_keys ctrl+v
expect_scene pasted_open "the pasted PNG"
xsession_click_button t8
expect_scene pasted "a pasted PNG, transformed"
no_error_box "the paste"

# Broken and hostile files: an error box each, and the views as they were.
xsession_dump "$work/before_errors.xwd"
printf '{"format": "isoparametric element", "version": 1, "kind": "four-node", "view": 7}' >"$work/broken.isoel"
for file in cut.png cut.jpg bomb.png; do
  through_dialog ctrl+o "Open Picture" "$work/$file"
  expect_error_box "$file"
done
through_dialog ctrl+shift+o "Open Element" "$work/broken.isoel"
expect_error_box "broken.isoel"
xsession_dump "$work/after_errors.xwd"
compare_shown dumps "$work/before_errors.xwd" "$work/after_errors.xwd" >/dev/null ||
  { echo "a refused file changed the views"; exit 1; }
echo "a cut PNG, a cut JPEG, a PNG bomb and a broken element file: error boxes, views unchanged"

# Save, quit, and open the saved file from the command line.
xsession_click_button lines
through_dialog ctrl+s "Save Element" "$work/saved.isoel"
sleep 0.5
xsession_dump "$work/saved.xwd"
xsession_keys ctrl+q
for k in $(seq 50); do kill -0 "$xsession_app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$xsession_app_pid" 2>/dev/null && { echo "Ctrl+Q did not quit"; exit 1; }
xsession_run_program "$program" "$work/saved.isoel"
sleep 1
xsession_dump "$work/reopened.xwd"
compare_shown dumps "$work/saved.xwd" "$work/reopened.xwd" >/dev/null ||
  { echo "the saved element opens otherwise"; compare_shown dumps "$work/saved.xwd" "$work/reopened.xwd"; exit 1; }
echo "Save Element, Quit, isoparametric saved.isoel: the same views"

# Exports with every aid on: the PNG is the screen; the SVG and the PDF show
# the element and the aids when other programs draw them. With the Jacobian
# shading on, its colour scale stands beside the view, as the dialog's
# check box is at start.
xsession_click_button jacobian
xsession_click_button numbers
through_dialog ctrl+e "Export Element View" "$work/shown.png"
through_dialog ctrl+e "Export Element View" "$work/shown.svg"
through_dialog ctrl+e "Export Element View" "$work/shown.pdf"
sleep 0.5
xsession_dump "$work/aids.xwd"
export COMPARE_WITH_PANEL=1
compare_shown file "$work/aids.xwd" "$work/shown.png" elem
python3 - "$here/../../scripts/lib" "$work/shown.png" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from images import read_png
width, height, _ = read_png(sys.argv[2])
if width <= 400:
    raise SystemExit(f'the export is {width} x {height}: no colour scale beside the view')
PY
rsvg-convert -o "$work/svg_drawn.png" "$work/shown.svg"
compare_shown file "$work/aids.xwd" "$work/svg_drawn.png" elem 1 40 0.1
pdftoppm -r 72 -singlefile "$work/shown.pdf" "$work/pdf_drawn"
compare_shown file "$work/aids.xwd" "$work/pdf_drawn.ppm" elem 1 40 0.1
unset COMPARE_WITH_PANEL

# The handbook (F1) and the About box, from the keyboard.
xsession_keys F1
handbook=$(xsession_wait_window "^Isoparametric Handbook$") || { echo "F1 did not open the handbook"; exit 1; }
xdotool windowfocus --sync "$handbook"
xdotool key Escape
xsession_wait_gone "$handbook"
xsession_keys alt+h
sleep 0.3
xdotool key a
about=$(xsession_wait_window "^About Isoparametric$") || { echo "Help > About did not open"; exit 1; }
xdotool windowfocus --sync "$about"
xdotool key Return
xsession_wait_gone "$about"
echo "files: every stage matches"
