#!/usr/bin/env bash
# The strip below the client area through the real program in a real X
# server (Xvfb) at a density, read as a screen reader reads it (AT-SPI):
# with the Jacobian shading, a shape-function plot, Jacobian at Pointer and
# Gauss Points on over the ready-made curved eight-node element, the three
# colour scales, the status line and the legends overlap neither each
# other nor the design's controls, and the status line's and the legends'
# texts are whole. Run it under dbus-run-session.
#   strip_test.sh PROGRAM SCALE
set -euo pipefail
program=$1
scale=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"
work=$xsession_work

xsession_start "$scale"
xsession_start_accessibility
xsession_run_program "$program"
xsession_click_button grid
xsession_ready_made e
sleep 0.3
xsession_click_button t8
xsession_click_button jacobian
# View > Shape Function > Node 2, then Jacobian at Pointer and Gauss Points.
xsession_keys alt+v
sleep 0.2
xdotool key f
sleep 0.2
xdotool key 2
sleep 0.3
xsession_keys alt+v
sleep 0.2
xdotool key a
sleep 0.3
xsession_keys alt+v
sleep 0.2
xdotool key g
sleep 0.3
# The pointer over the element, for the status line's longest kind of text.
half=$(xsession_scaled 200)
xdotool mousemove --window "$window" $(($(xsession_scaled 446) + half - 1)) $(($(xsession_scaled 24) + half + XSESSION_CLIENT_TOP))
sleep 0.2
xdotool mousemove --window "$window" $(($(xsession_scaled 446) + half)) $(($(xsession_scaled 24) + half + XSESSION_CLIENT_TOP))
sleep 0.5
/usr/bin/python3 "$here/strip_atspi.py" 3 "$work/boxes.txt"
xsession_dump "$work/strip.xwd"
# A text cut at its label's bottom would leave ink in the label's last rows:
# the lines are drawn from the top, and the room left below the last one is
# at least a line's descent.
python3 - "$here/../../scripts/lib" "$work/strip.xwd" "$work/boxes.txt" "$scale" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from images import read_xwd_rows
_, _, row = read_xwd_rows(sys.argv[2])
scale = float(sys.argv[4])
for line in open(sys.argv[3]).read().splitlines():
    name, x, y, w, h = line.split('\t')
    # AT-SPI gives the window's logical points; the dump has device pixels.
    x, y, w, h = (int(int(v) * scale + 0.5) for v in (x, y, w, h))
    inked = [r for r in range(y, y + h) if any(max(row(r, x, x + w)[k:k + 3]) < 128 for k in range(0, 3 * w, 3))]
    if not inked:
        raise SystemExit(f'{name}: no text shows')
    room = y + h - 1 - inked[-1]
    if room < 2 * scale:
        raise SystemExit(f'{name}: its text reaches its last rows ({room} device rows left): it is cut')
    print(f'{name}: text in rows {inked[0] - y} to {inked[-1] - y} of {h}, whole')
PY
