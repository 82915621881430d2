#!/usr/bin/env bash
# Hostile pictures through the real program in a real X server: each opened
# with Open Picture is refused in an error box within five seconds and
# changes no view; while the picture reader works on one, a press on the
# element view is answered; Escape on "Opening FILE…" (its Cancel) ends the
# reader at once. The program and its reader together stay under 1.5 GB
# resident throughout.
#   hostile_test.sh PROGRAM MAKE_HOSTILE_PICTURES
set -euo pipefail
program=$1
make_hostile=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"
work=$xsession_work
"$make_hostile" "$work"

through_dialog() {
  local dialog
  xsession_keys ctrl+o
  dialog=$(xsession_wait_window "^Open Picture$") || { echo "the Open Picture dialog did not open"; exit 1; }
  xsession_answer_dialog "$dialog" "$1" || exit 1
}
reader_running() { pgrep -P "$xsession_app_pid" -f isoparametric-picture >/dev/null; }
compare_shown() { python3 "$here/compare_shown.py" "$@"; }

xsession_start
xsession_run_program "$program"

# The resident memory of the program and its reader, added up every 50 ms.
(
  peak=0
  while kill -0 "$xsession_app_pid" 2>/dev/null; do
    total=0
    for pid in "$xsession_app_pid" $(pgrep -P "$xsession_app_pid" || true); do
      kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
      total=$((total + ${kb:-0}))
    done
    ((total > peak)) && peak=$total && echo "$peak" >"$work/peak_kb"
    sleep 0.05
  done
) &
sampler=$!

xsession_click_button grid
for file in nested-entities.svg quadratic-uses.svg filter-chain.svg deep-uses.svg uses-of-large-group.svg million-elements.svg \
            text-literals.svg progressive-256-scans.jpg progressive-300-scans.jpg; do
  xsession_click_button draw4
  sleep 0.3
  xsession_dump "$work/before.xwd"
  through_dialog "$work/$file"
  start=$(date +%s%N)
  # While the reader still works, the element view answers a press.
  if reader_running; then
    xsession_press_element 100 300
    sleep 0.3
    if reader_running; then
      xsession_dump "$work/pressed.xwd"
      if compare_shown dumps "$work/before.xwd" "$work/pressed.xwd" >/dev/null; then
        echo "$file: a press while the reader worked was not answered"; exit 1
      fi
      echo "$file: a press on the element view was answered while the reader worked"
    fi
  fi
  box=$(xsession_wait_window "^isoparametric$") || { echo "no error box for $file"; exit 1; }
  took=$((($(date +%s%N) - start) / 1000000))
  ((took < 5000)) || { echo "$file took $took ms to be refused"; exit 1; }
  xdotool windowfocus --sync "$box"
  xdotool key Return
  xsession_wait_gone "$box"
  reader_running && { echo "the reader of $file is still running"; exit 1; }
  xsession_click_button draw4
  sleep 0.3
  xsession_dump "$work/after.xwd"
  compare_shown dumps "$work/before.xwd" "$work/after.xwd" >/dev/null || { echo "$file changed the views"; exit 1; }
  echo "$file: refused in $took ms, the views unchanged"
done

# Cancel: Escape on "Opening FILE…" ends the reader at once, with no message.
xsession_dump "$work/before.xwd"
through_dialog "$work/filter-chain.svg"
opening=$(xsession_wait_window "^Opening filter-chain.svg") || { echo "Opening filter-chain.svg did not show"; exit 1; }
reader_running || { echo "the reader had already ended"; exit 1; }
xdotool windowfocus --sync "$opening"
xdotool key Escape
sleep 0.3
reader_running && { echo "Cancel did not end the reader"; exit 1; }
xdotool search --onlyvisible --name "^isoparametric$" >/dev/null 2>&1 && { echo "Cancel gave an error box"; exit 1; }
xsession_dump "$work/after.xwd"
compare_shown dumps "$work/before.xwd" "$work/after.xwd" >/dev/null || { echo "Cancel changed the views"; exit 1; }
echo "Cancel ended the reader; the views unchanged"

kill "$sampler" 2>/dev/null || true
peak=$(cat "$work/peak_kb")
echo "the program and its reader at most $((peak / 1024)) MB resident"
((peak < 1536 * 1024)) || { echo "over 1.5 GB resident"; exit 1; }
