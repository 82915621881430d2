#!/usr/bin/env bash
# Every ready-made element through the real program in a real X server,
# chosen from Element > Ready-made with the keyboard and transformed with
# Ctrl+T, compared pixel for pixel with its nodes pressed one by one and
# transformed by the commands (render_scenes).
#   ready_made_test.sh PROGRAM RENDER_SCENES SCALE
set -euo pipefail
program=$1
render=$2
scale=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"
source "$here/scenes.sh"
work=$xsession_work

# The elements in menu order: the kind's submenu key, its place in it, its transform.
elements=()
for k in 0 1 2 3 4 5 6 7; do elements+=("f $k t4"); done
for k in 0 1 2 3 4; do elements+=("e $k t8"); done
for k in 0 1 2; do elements+=("n $k t9"); done

xsession_start "$scale"
steps=(side "$(xsession_scaled 400)" grid)
for index in "${!elements[@]}"; do
  read -r _ _ transform <<<"${elements[$index]}"
  steps+=(pressready "$index" snap "placed$index" "$transform" snap "ready$index")
done
"$render" "$work" "${steps[@]}" >"$work/render.log"

xsession_run_program "$program"
xsession_click_button grid
for index in "${!elements[@]}"; do
  read -r submenu place _ <<<"${elements[$index]}"
  xdotool windowfocus --sync "$window"
  xdotool key alt+l
  sleep 0.2
  xdotool key r
  sleep 0.2
  xdotool key "$submenu"
  sleep 0.2
  for ((k = 0; k < place; k++)); do xdotool key Down; done
  xdotool key Return
  xsession_expect_scene "$work" "placed$index" "ready-made element $index placed" >/dev/null
  xdotool windowfocus --sync "$window"
  xdotool key ctrl+t
  xsession_expect_scene "$work" "ready$index" "ready-made element $index transformed" >/dev/null
done
echo "scale $scale: ${#elements[@]} ready-made elements placed and transformed as their presses are"
