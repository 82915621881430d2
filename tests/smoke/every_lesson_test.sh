#!/usr/bin/env bash
# Every installed lesson through the real program in a real X server (Xvfb),
# as a student takes it: chosen in Help > Lessons, each step set up with its
# Set Up button, its task done with the pointer, the keyboard and the menus
# (the lists and buttons worked as a screen reader works them, AT-SPI), and
# the lesson's line saying "To do: " before the task and "Done: " after it.
# Run it under dbus-run-session, which gives it a session bus of its own.
#   every_lesson_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"
atspi() { /usr/bin/python3 "$here/lessons_atspi.py" "$@"; }

# The element view's pixel of centred (x, y), at density 1: the view is 400 wide.
drag() { xdotool windowfocus --sync "$window"; xsession_drag_element $((200 + $1)) $((200 - $2)) $((200 + $3)) $((200 - $4)); sleep 0.3; }
keys() { xsession_keys "$@"; sleep 0.5; }
# Keys to another of the program's windows, by its name.
keys_in() {
  local id
  id=$(xsession_wait_window "^$1\$") || { echo "no window $1"; exit 1; }
  shift
  xdotool windowfocus --sync "$id" key "$@"
  sleep 0.5
}
# A menu item by its Alt keys, a key at a time as the menus open.
menu() {
  xsession_keys "alt+$1"
  shift
  for key in "$@"; do sleep 0.5; xdotool key "$key"; done
  sleep 0.5
}

# The lesson's line once it starts with $1, waited for ten seconds at most
# (a busy machine); what it says otherwise, failing.
progress() {
  local k line
  for k in $(seq 20); do
    line=$(atspi Lessons progress "To do: " "Done: ")
    [[ $line == "$1"* ]] && { echo "$line"; return 0; }
    sleep 0.5
  done
  echo "$line"
  return 1
}

# Each lesson's tasks, a step each, as the student does them.
task() {
  case "$1" in
    0.0) drag 100 100 170 170 ;;
    1.0) drag 100 100 -30 -30 ;;
    2.0) drag -50 -100 0 -100; drag -100 -50 -100 0 ;;
    3.0) drag 100 0 180 0 ;;
    3.1) menu v f 1 ;;
    4.0) menu v g ;;
    # The inspector's Integration page (Alt+N) holds the rule.
    4.1) keys ctrl+i; keys_in Inspector alt+n; atspi Inspector choose "Gauss-Legendre rule" 2 ;;
    5.0) keys ctrl+i; keys_in Inspector alt+n; atspi Inspector choose "Gauss-Legendre rule" 0 ;;
    6.0) menu v f 5 ;;
    # The pointer on the node at the mesh's centre, then Element > Split Node.
    7.0) xdotool mousemove --window "$window" 647 $((224 + XSESSION_CLIENT_TOP)) mousemove --window "$window" 646 $((224 + XSESSION_CLIENT_TOP))
         keys ctrl+k ;;
    8.0) keys ctrl+r ;;
    8.1) keys ctrl+shift+r; atspi Study choose "four-node elements' stiffness" 3 ;;
    9.0) keys ctrl+r ;;
    9.1) keys ctrl+shift+r; atspi Study choose "four-node elements' stiffness" 2 ;;
    9.2) keys ctrl+r ;;
    *) echo "no task for lesson $1"; exit 1 ;;
  esac
}
# Each lesson's steps, 1 for a step with a state of its own to set up, 0 for
# one that goes on from the step before (as the lesson files give them).
setups=(1 1 1 10 10 1 1 1 10 101)

xsession_start 1
xsession_start_accessibility
LANG=C.UTF-8 LANGUAGE="" xsession_run_program "$program"
menu h l
xsession_wait_window "^Lessons$" >/dev/null || { echo "the lessons' window did not open"; exit 1; }
sleep 0.5
for lesson in "${!setups[@]}"; do
  steps=${#setups[lesson]}
  atspi Lessons choose "lessons installed" "$lesson"
  sleep 0.5
  for ((step = 0; step < steps; ++step)); do
    [[ ${setups[lesson]:step:1} == 1 ]] && atspi Lessons press "Set up" >/dev/null
    sleep 0.5
    before=$(progress "To do: ") || { echo "lesson $((lesson + 1)), step $((step + 1)), set up, says: $before"; exit 1; }
    task "$lesson.$step"
    after=$(progress "Done: ") || { echo "lesson $((lesson + 1)), step $((step + 1)), after its task, says: $after"; exit 1; }
    echo "lesson $((lesson + 1)), step $((step + 1)): $after"
    if ((step + 1 < steps)); then atspi Lessons press "Next step" >/dev/null; fi
  done
done
