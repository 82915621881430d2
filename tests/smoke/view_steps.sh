# Steps through the real program checked by what its views show, for the
# tests that source this after xsession.sh, with $work, $here and $scale set.

same_views() { python3 "$here/compare_shown.py" dumps "$1" "$2" "$scale" >"$work/compare.log" 2>&1; }
# The window repaints a moment after the input, later on a busy machine.
# Waits until the views differ from dump $1 and two dumps in a row agree,
# and keeps that as dump $2.
settled_change() {
  local k
  for k in $(seq 100); do
    sleep 0.2
    xsession_dump "$work/now.xwd"
    same_views "$work/now.xwd" "$1" && continue
    sleep 0.3
    xsession_dump "$2"
    same_views "$work/now.xwd" "$2" && return 0
  done
  echo "at scale $scale, the views never settled after $3"
  exit 1
}
# Waits until two dumps in a row agree, whether or not the views changed,
# and keeps that as dump $1.
settled() {
  local k
  for k in $(seq 100); do
    xsession_dump "$work/now.xwd"
    sleep 0.3
    xsession_dump "$1"
    same_views "$work/now.xwd" "$1" && return 0
  done
  echo "at scale $scale, the views never settled after $2"
  exit 1
}
# Waits, twenty seconds at most, until both views show what dump $1 shows.
expect_shown() {
  local k
  for k in $(seq 100); do
    xsession_dump "$work/now.xwd"
    same_views "$work/now.xwd" "$1" && return 0
    sleep 0.2
  done
  echo "at scale $scale, $2:"
  cat "$work/compare.log"
  exit 1
}
# Runs a step (the commands that follow the name), then checks its undo and redo.
undone_and_redone() {
  local name=$1
  shift
  xsession_dump "$work/before_$name.xwd"
  "$@"
  settled_change "$work/before_$name.xwd" "$work/after_$name.xwd" "$name"
  xsession_keys ctrl+z
  expect_shown "$work/before_$name.xwd" "Ctrl+Z after $name did not give back the screen from before it"
  xsession_keys ctrl+shift+z
  expect_shown "$work/after_$name.xwd" "Ctrl+Shift+Z after $name did not give back the screen from after it"
  echo "scale $scale: $name undone and redone"
}
