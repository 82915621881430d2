#!/usr/bin/env bash
# The inspector through the real program in a real X server (Xvfb), read as
# a screen reader reads it (AT-SPI): the ready-made four-node square, the
# point under the pointer pinned with P, its shape-function table read
# through the accessibility interface and its values copied with the Copy
# button, each checked against the closed forms worked out here; the pinned
# point's mark drawn over the views only, gone with Escape; the Quality
# page read and copied the same way. Run it under
# dbus-run-session, which gives it a session bus of its own.
#   inspector_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"
work=$xsession_work

# The pointer onto device pixel (X, Y) of the element view or the reference
# view, through a pixel beside it: a move to where the pointer already is
# reports nothing.
point_at() {
  local left=$1 x=$2 y=$3
  xdotool mousemove --window "$window" $((left + x - 1)) $((24 + y + XSESSION_CLIENT_TOP))
  sleep 0.2
  xdotool mousemove --window "$window" $((left + x)) $((24 + y + XSESSION_CLIENT_TOP))
  sleep 0.3
}
atspi() { /usr/bin/python3 "$here/inspector_atspi.py" "$@"; }
# Presses the Copy button BUTTON and keeps the clipboard in COPIED, having
# read the table TABLE (if named) into READ first.
read_and_copy() {
  local table=$1 read=$2 button=$3 copied=$4
  if [ -n "$table" ]; then atspi table "$table" >"$read"; fi
  atspi press "$button"
  sleep 0.5
  xclip -o -selection clipboard >"$copied"
}
same_views() { python3 "$here/compare_shown.py" dumps "$1" "$2" >"$work/compare.log" 2>&1; }

xsession_start 1
xsession_start_accessibility
xsession_run_program "$program"
xsession_click_button grid
xsession_ready_made f
xsession_keys ctrl+i
xsession_wait_window "^Inspector$" >/dev/null || { echo "the inspector did not open"; exit 1; }
sleep 0.5
xsession_dump "$work/unpinned.xwd"

# Pixel (250, 150) of the element view is centred (50, 50): (xi, eta) = (0.5, 0.5).
xdotool windowfocus --sync "$window"
point_at 446 250 150
xdotool key p
sleep 0.3
point_at 24 120 260  # over the reference view: the pinned point stays
xsession_dump "$work/pinned.xwd"
if same_views "$work/pinned.xwd" "$work/unpinned.xwd"; then echo "the pinned point is not marked over the views"; exit 1; fi

read_and_copy "Shape functions" "$work/table.txt" "Copy the values" "$work/copied.txt"
python3 - "$work/table.txt" "$work/copied.txt" <<'PY'
import sys

table = [line.split('\t') for line in open(sys.argv[1]).read().splitlines()]
copied = {f[0]: [float(v) for v in f[1:]] for f in (line.split('\t') for line in open(sys.argv[2]).read().splitlines())}
xi = eta = 0.5
corners = [(-1, -1), (1, -1), (1, 1), (-1, 1)]
N = [(1 + a * xi) * (1 + b * eta) / 4 for a, b in corners]
dxi = [a * (1 + b * eta) / 4 for a, b in corners]
deta = [b * (1 + a * xi) / 4 for a, b in corners]
# The square of side 200: x = 100 xi, y = 100 eta, J = 100 I.
want = {'xi_eta': [xi, eta], 'x_y': [50, 50], 'N': N, 'dN/dxi': dxi, 'dN/deta': deta, 'J': [100, 0, 0, 100],
        'detJ': [10000, 1], 'Jinv': [0.01, 0, 0, 0.01], 'dN/dx': [d / 100 for d in dxi], 'dN/dy': [d / 100 for d in deta]}
want['B'] = sum(([dx, 0] for dx in want['dN/dx']), []) + sum(([0, dy] for dy in want['dN/dy']), []) + \
    sum(([dy, dx] for dx, dy in zip(want['dN/dx'], want['dN/dy'])), [])
for name, values in want.items():
    got = copied.get(name)
    if got is None or len(got) != len(values) or any(abs(g - w) > 1e-9 * max(1, abs(w)) for g, w in zip(got, values)):
        raise SystemExit(f'copied {name}: {got}, expected {values}')
if table[0] != ['node 1', 'node 2', 'node 3', 'node 4', 'sum']:
    raise SystemExit(f'the shape functions table has the columns {table[0]}')
row = table[1]
if row[0] != 'N' or [float(v) for v in row[1:5]] != N or float(row[5]) != 1:
    raise SystemExit(f'the shape functions table reads {row}')
print('inspector: the pinned point copied and read through AT-SPI as the closed forms give it')
PY

xsession_keys Escape
sleep 0.3
xsession_dump "$work/unpinned_again.xwd"
same_views "$work/unpinned_again.xwd" "$work/unpinned.xwd" || { echo "Escape left the views changed:"; cat "$work/compare.log"; exit 1; }
echo "inspector: Escape unpinned, the views as before"

# The Quality page of the square 200 px a side: Verdict's ideal values.
atspi tab Quality
sleep 0.3
read_and_copy "Quality measures" "$work/quality_table.txt" "Copy the quality measures" "$work/quality.txt"
python3 - "$work/quality_table.txt" "$work/quality.txt" <<'PY'
import sys

table = [line.split('\t') for line in open(sys.argv[1]).read().splitlines()]
copied = {f[0]: f[1:] for f in (line.split('\t') for line in open(sys.argv[2]).read().splitlines())}
want = {'area': 40000, 'jacobian': 40000, 'scaled_jacobian': 1, 'shape': 1, 'condition': 1, 'skew': 0, 'taper': 0,
        'stretch': 1, 'aspect_ratio': 1, 'edge_ratio': 1, 'max_edge_ratio': 1, 'oddy': 0, 'min_angle': 90,
        'max_angle': 90, 'distortion': 1, 'jacobian_ratio_nodes': 1, 'jacobian_ratio_gauss': 1,
        'det_j_min': 10000, 'det_j_max': 10000}
if list(copied) != list(want):
    raise SystemExit(f'copied the measures {list(copied)}')
for name, value in want.items():
    got = copied[name]
    if abs(float(got[0]) - value) > 1e-9 * max(1, value) or got[3] != 'ok':
        raise SystemExit(f'copied {name}: {got}, expected {value} and ok')
if table[0] != ['value', 'acceptable from', 'to', 'verdict'] or [row[0] for row in table[1:]] != list(want):
    raise SystemExit(f'the quality table reads {table}')
if any(row[4] != 'ok' for row in table[1:]):
    raise SystemExit(f'the quality table marks a measure of the square out: {table}')
print('inspector: the Quality page copied and read through AT-SPI with the square\'s ideal values')
PY

# The Integration page, its rule 2 x 2 at start: the square's exact area,
# and K with the three rigid-body modes only.
atspi tab Integration
sleep 0.3
read_and_copy "" "" "Copy the integration" "$work/integration.txt"
python3 - "$work/integration.txt" <<'PY'
import sys

lines = {}
for line in open(sys.argv[1]).read().splitlines():
    name, *values = line.split('\t')
    lines.setdefault(name, []).append(values)
if lines['rule'] != [['2']] or len(lines['point']) != 4:
    raise SystemExit(f'copied the rule {lines["rule"]} with {len(lines["point"])} points')
for name in ('area_rule', 'area_exact'):
    if abs(float(lines[name][0][0]) - 40000) > 1e-6:
        raise SystemExit(f'copied {name} {lines[name]}')
K = [[float(v) for v in row] for row in lines['K']]
if len(K) != 8 or any(abs(K[i][j] - K[j][i]) > 1e-12 for i in range(8) for j in range(8)):
    raise SystemExit('copied a K that is not 8 x 8 and symmetric')
if lines['zero_energy_modes'] != [['3']]:
    raise SystemExit(f'copied zero-energy modes {lines["zero_energy_modes"]}')
print('inspector: the Integration page copied: the square\'s area by 2 x 2 points, K symmetric, three rigid-body modes')
PY

# View > Gauss Points over the views only, from the keyboard.
xsession_dump "$work/before_gauss.xwd"
xsession_keys alt+v
sleep 0.3
xdotool key g
sleep 0.5
xsession_dump "$work/gauss.xwd"
if same_views "$work/gauss.xwd" "$work/before_gauss.xwd"; then echo "the Gauss points are not drawn over the views"; exit 1; fi
xsession_keys alt+v
sleep 0.3
xdotool key g
sleep 0.5
xsession_dump "$work/after_gauss.xwd"
same_views "$work/after_gauss.xwd" "$work/before_gauss.xwd" || { echo "switching the Gauss points off left the views changed:"; cat "$work/compare.log"; exit 1; }
echo "inspector: the Gauss points drawn over the views and gone when switched off"
