#!/usr/bin/env bash
# Runs the real program under a real X server (Xvfb), clicks "Draw Grid" and
# checks a screenshot of the window.
#   smoke_test.sh PROGRAM [SCALE]
# With SCALE (1.5 for a 144 pixels-per-inch screen) the server's Xft.dpi
# resource says that density, as a desktop does, and the program scales to it.
set -euo pipefail
program=$1
scale=${2:-1}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"

xsession_start "$scale"
xsession_run_program "$program"

xsession_click_button grid
sleep 1
xsession_dump "$xsession_work/shot.xwd"
python3 "$here/check_screenshot.py" "$xsession_work/shot.xwd" "$scale"
