#!/usr/bin/env bash
# The installed program, driven as a user would in a real X server (Xvfb):
# every button, four, eight and nine nodes placed with real clicks, a picture loaded
# through the real file dialog by typing its path, a broken file whose error
# box is dismissed with the keyboard, and a button pressed from the keyboard.
# After each stage both views are compared pixel for pixel with what the
# program's commands compute for the same steps (render_scenes).
#   e2e_test.sh BUILD_DIR RENDER_SCENES
set -euo pipefail
build=$1
render=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"
source "$here/scenes.sh"
work=$xsession_work

cmake --install "$build" --prefix "$work/usr" >/dev/null
program=$work/usr/bin/isoparametric

nodes4=(60 330 340 350 320 70 90 60)
nodes8=(50 340 200 372 350 330 330 200 362 58 200 92 40 50 92 200)
nodes9=(50 340 200 372 350 330 330 200 362 58 200 92 40 50 92 200 230 180)
press_steps() { while (($#)); do echo "press $1 $2"; shift 2; done; }

# shellcheck disable=SC2046  # the press steps are meant to split into words
"$render" "$work" picture "$work/picture.bmp" broken "$work/broken.bmp" \
  grid draw4 $(press_steps "${nodes4[@]}") t4 snap four \
  draw8 $(press_steps "${nodes8[@]}") t8 snap eight \
  draw9 $(press_steps "${nodes9[@]}") snap nine_placed t9 snap nine \
  load "$work/picture.bmp" snap picture_loaded t8 snap picture \
  load "$work/broken.bmp" snap after_error \
  grid snap keyboard >"$work/render.log"
grep -q "^load: " "$work/render.log" || { echo "the broken picture loaded without an error"; exit 1; }

expect_scene() { xsession_expect_scene "$work" "$1"; }
# Qt's own file dialog, its title in the desktop's language as Qt translates it.
case "${LANG:-}" in
  de_DE*) open_title="Öffnen" ;;
  zh_CN*) open_title="打开" ;;
  *) open_title="Open" ;;
esac
load_through_dialog() {
  xsession_click_button load
  local dialog
  dialog=$(xsession_wait_window_titled "$open_title") || { echo "the file dialog did not open"; exit 1; }
  xsession_answer_dialog "$dialog" "$1" || exit 1
}

xsession_start
xsession_run_program "$program"

xsession_click_button grid
xsession_click_button draw4
xsession_press_element "${nodes4[@]}"
xsession_click_button t4
expect_scene four

xsession_click_button draw8
xsession_press_element "${nodes8[@]}"
xsession_click_button t8
expect_scene eight

# The nine-node element, from the keyboard: Ctrl+9 starts it, Ctrl+T transforms it.
xdotool windowfocus --sync "$window"
xdotool key ctrl+9
xsession_press_element "${nodes9[@]}"
expect_scene nine_placed
xdotool windowfocus --sync "$window"
xdotool key ctrl+t
expect_scene nine

load_through_dialog "$work/picture.bmp"
# The picture shown first: a click that comes while the program is still
# closing the dialog or loading can be lost on a busy machine.
expect_scene picture_loaded
xsession_click_button t8
expect_scene picture

load_through_dialog "$work/broken.bmp"
box=$(xsession_wait_window "^isoparametric$") || { echo "no error box for the broken picture"; exit 1; }
xdotool windowfocus --sync "$box"
xdotool key Return
xsession_wait_gone "$box"
expect_scene after_error

# Focus went back to "Load Image"; four tabs on is "Draw Grid".
xdotool windowfocus --sync "$window"
xdotool key Tab Tab Tab Tab space
expect_scene keyboard
echo "end-to-end: every stage matches"
