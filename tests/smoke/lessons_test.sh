#!/usr/bin/env bash
# A lesson through the real program in a real X server (Xvfb), read as a
# screen reader reads it (AT-SPI): Help > Lessons opened from the keyboard,
# the first lesson set up with its Set Up button, its line saying what to
# do; node 3 dragged outwards as the task asks, and the line then saying it
# is done and what that shows. Run it under dbus-run-session, which gives it
# a session bus of its own.
#   lessons_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"
atspi() { /usr/bin/python3 "$here/lessons_atspi.py" "$@"; }

xsession_start 1
xsession_start_accessibility
xsession_run_program "$program"
xsession_keys alt+h
sleep 0.3
xdotool key l
xsession_wait_window "^Lessons$" >/dev/null || { echo "the lessons' window did not open"; exit 1; }
sleep 0.5
atspi press "Set up"
sleep 0.5
before=$(atspi progress)
[[ $before == "To do: Drag node 3"* ]] || { echo "after Set Up the lesson says: $before"; exit 1; }
# Node 3 of the square, centred (100, 100), to (170, 170).
xdotool windowfocus --sync "$window"
xsession_drag_element 300 100 330 70 370 30
sleep 0.5
after=$(atspi progress)
[[ $after == "Done: det J is largest where you pulled the element out"* ]] || { echo "after the drag the lesson says: $after"; exit 1; }
echo "set up: $before"
echo "done: $after"
