#!/usr/bin/env bash
# A lesson through the real program in a real X server (Xvfb), read as a
# screen reader reads it (AT-SPI): Help > Lessons opened from the keyboard,
# the first lesson set up with its Set Up button, its line saying what to
# do; node 3 dragged outwards as the task asks, and the line then saying it
# is done and what that shows; in English, and again in German. Run it
# under dbus-run-session, which gives it a session bus of its own.
#   lessons_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"
atspi() { /usr/bin/python3 "$here/lessons_atspi.py" "$@"; }

# lesson WINDOW SET_UP TO_DO DONE [LANG]: the lessons' window of that name
# opened, the first lesson set up with its button of that name, its line
# starting with TO_DO, and after the drag with DONE.
lesson() {
  local name=$1 set_up=$2 to_do=$3 done=$4 language=${5:-C}
  LANG=$language.UTF-8 LANGUAGE="" xsession_run_program "$program"
  xsession_keys alt+h
  sleep 0.3
  xdotool key l
  xsession_wait_window "^$name$" >/dev/null || { echo "the lessons' window did not open"; exit 1; }
  sleep 0.5
  atspi "$name" press "$set_up"
  sleep 0.5
  local before after
  before=$(atspi "$name" progress "$to_do" "$done")
  [[ $before == "$to_do"* ]] || { echo "after Set Up the lesson says: $before"; exit 1; }
  # Node 3 of the square, centred (100, 100), to (170, 170).
  xdotool windowfocus --sync "$window"
  xsession_drag_element 300 100 330 70 370 30
  sleep 0.5
  after=$(atspi "$name" progress "$to_do" "$done")
  [[ $after == "$done"* ]] || { echo "after the drag the lesson says: $after"; exit 1; }
  echo "$language set up: $before"
  echo "$language done: $after"
  kill "$xsession_app_pid" 2>/dev/null || true
  wait "$xsession_app_pid" 2>/dev/null || true
  xsession_wait_gone "$window"
}

xsession_start 1
xsession_start_accessibility
lesson Lessons "Set up" "To do: Drag node 3" "Done: det J is largest where you pulled the element out"
# In German: the window, its button, its line and the lesson itself.
lesson Lektionen Einrichten "Zu tun: Ziehen Sie Knoten 3" "Erledigt: det J ist am größten" de_DE
