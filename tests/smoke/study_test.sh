#!/usr/bin/env bash
# Element > Study through the real program in a real X server (Xvfb), read
# as a screen reader reads it (AT-SPI): MacNeal and Harder's regular beam
# placed from the menu, its study solved with the window's Solve button (the
# picture carried onto the deformed beam), the formulations compared in its
# table (the four-node element's locked tip 0.093 of beam theory's, QM6
# 0.993, as published) and copied, and the tip's node dragged with the
# solution shown: the picture follows, and the table compared again gives
# the moved beam's figures. Run it under
# dbus-run-session, which gives it a session bus of its own.
#   study_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"
work=$xsession_work
atspi() { /usr/bin/python3 "$here/study_atspi.py" "$@"; }
same_views() { python3 "$here/compare_shown.py" dumps "$1" "$2" >"$work/compare.log" 2>&1; }

xsession_start 1
xsession_start_accessibility
xsession_run_program "$program"
xsession_click_button grid
xsession_ready_made m 10  # MacNeal–Harder beam, regular
sleep 0.5
xsession_keys ctrl+shift+r
xsession_wait_window "^Study$" >/dev/null || { echo "the study window did not open"; exit 1; }
sleep 0.5
xsession_dump "$work/unsolved.xwd"
atspi press "Solve"
sleep 0.5
xsession_dump "$work/solved.xwd"
if same_views "$work/unsolved.xwd" "$work/solved.xwd"; then echo "Solve did not draw the deformed beam"; exit 1; fi

atspi press "Compare formulations"
sleep 0.5
atspi table "Figures of every formulation" >"$work/table.txt"
atspi press "Copy the figures"
sleep 0.5
xclip -o -selection clipboard >"$work/copied.txt"
/usr/bin/python3 - "$work/table.txt" "$work/copied.txt" <<'PY'
import sys
read = [line.split('\t') for line in open(sys.argv[1], encoding='utf-8').read().splitlines()]
copied = [line.split('\t') for line in open(sys.argv[2], encoding='utf-8').read().splitlines()]
rows = {row[0]: row[1:] for row in read[1:]}
assert read[0] == ['v at the load point', 'ratio to the published value', 'strain energy'], read[0]
# MacNeal and Harder's published ratios for the regular beam: 0.093 and 0.993.
full, qm6 = float(rows['four-node, full 2 \u00D7 2'][1]), float(rows['four-node, QM6'][1])
assert abs(full - 0.093) < 0.001 and abs(qm6 - 0.993) < 0.01, (full, qm6)
assert rows['four-node, reduced 1 \u00D7 1'][0].startswith('cannot be solved'), rows
# What Copy copies is what the table shows, the screen reader's minus sign aside.
assert [c[0] for c in copied[1:]] == [r[0] for r in read[1:]], (copied, read)
for c, r in zip(copied[1:], read[1:]):
    assert c[1:] == [v for v in r[1:] if v], (c, r)
print('compared: four-node', full, 'QM6', qm6)
PY

# The tip's top node, centred (150, 5) at 0.02 units a pixel, dragged up.
xdotool windowfocus --sync "$window"
xsession_drag_element 350 195 350 190 350 185 350 180
sleep 0.5
xsession_dump "$work/dragged.xwd"
if same_views "$work/solved.xwd" "$work/dragged.xwd"; then echo "the drag did not redraw the deformed beam"; exit 1; fi
atspi press "Compare formulations"
sleep 0.5
atspi table "Figures of every formulation" >"$work/dragged_table.txt"
if cmp -s "$work/table.txt" "$work/dragged_table.txt"; then echo "the moved beam's figures are the beam's"; exit 1; fi
echo "dragged: the beam redrawn, its figures those of the moved beam"
