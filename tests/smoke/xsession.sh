# Helpers for driving the real program in a real X server (Xvfb), sourced by
# the smoke and end-to-end tests, scripts/take-screenshot.sh and
# scripts/test-package.sh.
#
#   xsession_start [DPI]           a fresh Xvfb on a free display; sets DISPLAY
#   xsession_run_program PROGRAM [SCALE]
#                                  starts it and waits for its main window; sets window
#   xsession_click X Y             a left click at (X, Y) in the main window's client area
#   xsession_click_button NAME [SCALE]
#                                  a click on a button: t4, load, t8, draw8, draw4 or grid
#   xsession_press_element X Y ... clicks on the element view's pixels (X, Y), ...
#   xsession_dump FILE             the main window as an X window dump (xwd)
#   xsession_wait_window REGEX     waits for a visible window whose title matches; prints its id
#   xsession_wait_gone ID          waits until that window is no longer visible
# Everything started is stopped, and the work folder removed, on exit.

xsession_work=$(mktemp -d)
xsession_cleanup() {
  kill "${xsession_app_pid:-}" "${xsession_xvfb_pid:-}" 2>/dev/null || true
  rm -rf "$xsession_work"
}
trap xsession_cleanup EXIT

xsession_start() {
  local dpi=${1:-96} number display_fd
  # Let Xvfb pick a free display number and tell us which.
  exec {display_fd}<> <(:)
  Xvfb -displayfd "$display_fd" -dpi "$dpi" -screen 0 1920x1440x24 -nolisten tcp >"$xsession_work/xvfb.log" 2>&1 &
  xsession_xvfb_pid=$!
  read -r -t 20 number <&"$display_fd" || { echo "Xvfb did not start"; cat "$xsession_work/xvfb.log"; exit 1; }
  export DISPLAY=":$number"
}

xsession_run_program() {
  local program=$1 scale=${2:-1}
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" "$program" >"$xsession_work/app.log" 2>&1 &
  xsession_app_pid=$!
  window=$(xsession_wait_window "^Isoparametric element and Shape Function") ||
    { echo "the window did not appear"; cat "$xsession_work/app.log"; exit 1; }
}

xsession_click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
}

# Button centres in the client area at the design density; at another
# density they scale with the window.
declare -A xsession_buttons=([t4]="808 442" [load]="596 442" [t8]="808 473" [draw8]="702 473" [draw4]="702 442" [grid]="596 473")
xsession_click_button() {
  local x y scale=${2:-1}
  read -r x y <<<"${xsession_buttons[$1]}"
  read -r x y < <(python3 -c "print(round($x * $scale), round($y * $scale))")
  xsession_click "$x" "$y"
}

# The element view's top-left corner is at (446, 24) at the design density.
xsession_press_element() {
  while (($#)); do
    xsession_click $((446 + $1)) $((24 + $2))
    shift 2
  done
}

xsession_dump() {
  xwd -id "$window" -silent >"$1"
}

xsession_wait_window() {
  timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1
}

xsession_wait_gone() {
  local k
  for k in $(seq 100); do
    xdotool search --onlyvisible --name "." 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.1
  done
  echo "window $1 is still shown"
  return 1
}
