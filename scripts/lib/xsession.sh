# Helpers for driving the real program in a real X server (Xvfb), sourced by
# the smoke and end-to-end tests, scripts/take_screenshot.sh and
# scripts/test_package.sh.
#
#   xsession_start [SCALE]         a fresh Xvfb on a free display at 96 x SCALE
#                                  pixels per inch; sets DISPLAY and xsession_scale
#   xsession_run_program PROGRAM [ARG ...]
#                                  starts it and waits for its main window; sets window,
#                                  and exports XSESSION_CLIENT_TOP: the device rows of the
#                                  menu bar above the client area
#   xsession_click X Y             a left click at device pixel (X, Y) of the main
#                                  window's client area
#   xsession_click_button NAME     a click on a button: t4, load, t8, draw8, draw4 or grid,
#                                  or on a check box: jacobian, lines, numbers or live
#   xsession_press_element X Y ... clicks on the element view's device pixels (X, Y), ...
#   xsession_drag_element X Y ...  button down on the element view's pixel X Y, the pointer
#                                  moved through the pixels that follow, button up at the last
#   xsession_keys KEY ...          the keys, typed to the main window
#   xsession_ready_made KIND [N]   Element > Ready-made > the kind of accelerator KIND (f, e or n)
#                                  > its Nth element (the first at start)
#   xsession_start_accessibility   an accessibility bus, and the program's accessibility on
#                                  whatever desktop it finds, for AT-SPI; call it before
#                                  xsession_run_program, under dbus-run-session
#   xsession_dump FILE             the main window as an X window dump (xwd)
#   xsession_answer_dialog ID PATH types PATH into the file dialog ID and presses Return,
#                                  until the dialog takes it
#   xsession_wait_window REGEX     waits for a visible window whose title matches; prints its id
#   xsession_wait_gone ID          waits until that window is no longer visible
#   xsession_shown ID              whether that window is visible now
# Everything started is stopped, and the work folder removed, on exit.

xsession_work=$(mktemp -d)
xsession_cleanup() {
  kill "${xsession_app_pid:-}" "${xsession_xvfb_pid:-}" 2>/dev/null || true
  rm -rf "$xsession_work"
}
trap xsession_cleanup EXIT

# The density is set as a desktop sets it, through the Xft.dpi resource, which
# Qt reads at start-up. Xvfb runs with -noreset: without it the server resets
# when its last client leaves, and the reset clears the resource.
xsession_start() {
  local number display_fd dpi
  xsession_scale=${1:-1}
  dpi=$(xsession_scaled 96)
  # Let Xvfb pick a free display number and tell us which.
  exec {display_fd}<> <(:)
  Xvfb -displayfd "$display_fd" -noreset -dpi "$dpi" -screen 0 1920x1440x24 -nolisten tcp >"$xsession_work/xvfb.log" 2>&1 &
  xsession_xvfb_pid=$!
  read -r -t 20 number <&"$display_fd" || { echo "Xvfb did not start"; cat "$xsession_work/xvfb.log"; exit 1; }
  export DISPLAY=":$number"
  echo "Xft.dpi: $dpi" | xrdb -merge
}

# A design length in device pixels at the session's density, rounded as Qt
# rounds the positions of the widgets it paints (halves upwards).
xsession_scaled() {
  awk -v size="$1" -v scale="${xsession_scale:-1}" 'BEGIN { printf "%d\n", int(size * scale + 0.5) }'
}

xsession_run_program() {
  # Only the server's density counts: no scale factor of Qt's own.
  env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING QT_QPA_PLATFORM=xcb \
    "$@" >"$xsession_work/app.log" 2>&1 &
  xsession_app_pid=$!
  window=$(xsession_wait_window "^Isoparametric element and Shape Function") ||
    { echo "the window did not appear"; cat "$xsession_work/app.log"; exit 1; }
  # The window is its client area, the design's size, with the menu bar above and
  # the strip of the status line, the scales and the legends (142 design pixels) below.
  local HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$window" | grep '^HEIGHT=')"
  # The menu bar's height in design pixels is what the window has beyond those
  # 646; its rows are that height at the density, rounded as Qt rounds.
  export XSESSION_CLIENT_TOP=$(xsession_scaled "$(awk -v h="$HEIGHT" -v s="${xsession_scale:-1}" 'BEGIN { printf "%d\n", int(h / s + 0.5) - 646 }')")
}

xsession_click() {
  xdotool mousemove --window "$window" "$1" $(($2 + XSESSION_CLIENT_TOP)) click 1
}

# Button and check box centres in the client area at the design density; at another
# density they scale with the window.
declare -A xsession_buttons=([t4]="808 442" [load]="596 442" [t8]="808 473" [draw8]="702 473" [draw4]="702 442" [grid]="596 473"
                          [jacobian]="71 473" [lines]="170 473" [numbers]="277 473" [live]="391 473")
xsession_click_button() {
  local x y
  read -r x y <<<"${xsession_buttons[$1]}"
  xsession_click "$(xsession_scaled "$x")" "$(xsession_scaled "$y")"
}

# The element view's top-left corner is at (446, 24) at the design density.
xsession_press_element() {
  local left top
  left=$(xsession_scaled 446) top=$(xsession_scaled 24)
  while (($#)); do
    xsession_click $((left + $1)) $((top + $2))
    shift 2
  done
}

xsession_drag_element() {
  local left top
  left=$(xsession_scaled 446) top=$(xsession_scaled 24)
  top=$((top + XSESSION_CLIENT_TOP))
  xdotool mousemove --window "$window" $((left + $1)) $((top + $2)) mousedown 1
  shift 2
  while (($#)); do
    xdotool mousemove --window "$window" $((left + $1)) $((top + $2))
    shift 2
  done
  xdotool mouseup 1
}

# xwd looks at every window over the one it dumps: one that closes meanwhile
# (the "Opening…" box of a picture read on a busy machine) fails the dump
# with BadWindow, and it is taken again.
xsession_dump() {
  local k
  for k in $(seq 20); do
    xwd -id "$window" -silent >"$1" 2>"$xsession_work/xwd.log" && return 0
    sleep 0.1
  done
  cat "$xsession_work/xwd.log" >&2
  return 1
}

# Keys typed while a dialog is still setting itself up can be lost, more so
# on a busy machine: the name is typed again, over whatever arrived, until
# the dialog takes it and closes.
xsession_answer_dialog() {
  local attempt k
  for attempt in 1 2 3; do
    sleep 0.3
    xdotool windowfocus --sync "$1"
    xdotool key ctrl+a
    xdotool type --delay 5 "$2"
    xdotool key Return
    for k in $(seq 30); do
      xsession_shown "$1" || return 0
      sleep 0.1
    done
  done
  echo "the file dialog did not take $2"
  return 1
}

# A window that closes while xdotool looks through the windows makes it fail
# (BadWindow): it looks again, twenty seconds at most.
xsession_wait_window() {
  local k id
  for k in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}

# The same for a window of exactly that title, in any script: xdotool's
# --name matches the title's Latin-1 form, which "Öffnen" or "打开" are not.
xsession_wait_window_titled() {
  local k id
  for k in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
      [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return 0; }
    done
    sleep 0.2
  done
  return 1
}

# Whether that one window is mapped, asked of the server for it alone. Looking
# for it among all windows is not enough: a window that closes meanwhile (the
# file dialog's completer, as Return is pressed) makes that search fail, and
# the dialog would seem gone while it is still up.
xsession_shown() {
  local state
  state=$(xwininfo -id "$1" 2>/dev/null) || return 1
  grep -q "Map State: IsViewable" <<<"$state"
}

xsession_wait_gone() {
  local k
  for k in $(seq 100); do
    xsession_shown "$1" || return 0
    sleep 0.1
  done
  echo "window $1 is still shown"
  return 1
}

xsession_keys() {
  xdotool windowfocus --sync "$window"
  xdotool key "$@"
}

xsession_ready_made() {
  local kind=$1 entry=${2:-1} k
  xsession_keys alt+l
  sleep 0.2
  xdotool key r
  sleep 0.2
  xdotool key "$kind"
  sleep 0.2
  for ((k = 1; k < entry; ++k)); do xdotool key Down; done
  xdotool key Return
}

xsession_start_accessibility() {
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$xsession_work/atspi.log" 2>&1 &
  sleep 1
}
