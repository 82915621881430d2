# Checks of the real window's views against the pictures the commands
# compute, for tests that drive the program through an X session
# (scripts/lib/xsession.sh, sourced first).
#   xsession_expect_scene FOLDER NAME [WHAT]   waits until both views match FOLDER/NAME.ref.ppm
#                                              and FOLDER/NAME.elem.ppm (render_scenes); fails,
#                                              saying WHAT, when they never do
scenes_here=$(dirname "${BASH_SOURCE[0]}")

# The window repaints a moment after the input, later on a busy machine:
# wait for the scene, twenty seconds at most.
xsession_expect_scene() {
  local k
  for k in $(seq 100); do
    xsession_dump "$xsession_work/scene.xwd"
    python3 "$scenes_here/compare_views.py" "$xsession_work/scene.xwd" "$1" "$2" "${xsession_scale:-1}" \
      >"$xsession_work/compare.log" 2>&1 && { cat "$xsession_work/compare.log"; return 0; }
    sleep 0.2
  done
  [ -z "${3:-}" ] || echo "at scale ${xsession_scale:-1}, $3:" >&2
  cat "$xsession_work/compare.log" >&2
  exit 1
}

