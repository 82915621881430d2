#!/usr/bin/env bash
# The program's command line: --help, --version and a mistaken option answer
# with their exit codes and open no window; --export writes an element
# file's view with no display at all, equal pixel for pixel to Export
# Element View in the running program (in Xvfb), and at --scale 4 four times
# as large, its picture's pixels copied four by four.
#   command_line_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"
work=$xsession_work

# No display: a program that opened a window would fail here.
headless() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" "$@"; }
expect_exit() {
  local want=$1 rc=0
  shift
  headless "$@" >"$work/out" 2>"$work/err" || rc=$?
  [[ $rc == "$want" ]] || { echo "isoparametric $*: exit $rc, not $want"; cat "$work/out" "$work/err"; exit 1; }
}
expect_exit 0 --help
grep -q -- "--export OUT" "$work/out" || { echo "--help does not list --export"; exit 1; }
expect_exit 0 --version
grep -q "^isoparametric [0-9]" "$work/out" && grep -q "GPL-3.0-or-later" "$work/out" || { echo "--version: $(cat "$work/out")"; exit 1; }
expect_exit 2 --frobnicate
grep -q "unknown option '--frobnicate'" "$work/err" || { echo "an unknown option: $(cat "$work/err")"; exit 1; }
[[ ! -s "$work/out" ]] || { echo "an unknown option wrote to standard output"; exit 1; }
expect_exit 2 --export "$work/x.png" --scale 3 "$work/curved.isoel"
expect_exit 1 --export "$work/x.png" "$work/missing.isoel"
grep -q "missing.isoel" "$work/err" || { echo "a missing file: $(cat "$work/err")"; exit 1; }
echo "--help, --version, an unknown option, a wrong scale and a missing file: exit codes 0, 0, 2, 2 and 1"

# A curved eight-node element, transformed, with det J shaded and the nodes numbered.
cat >"$work/curved.isoel" <<'ELEMENT'
{"format": "isoparametric element", "version": 1, "kind": "eight-node",
 "nodes": [[-150, -140], [0, -172], [150, -130], [130, 0], [162, 142], [0, 108], [-160, 150], [-108, 0]],
 "placed": 8, "view": {"width": 400, "height": 400}, "reference": "grid",
 "aids": {"jacobian": true, "naturalLines": true, "nodeNumbers": true}, "transformed": true}
ELEMENT
expect_exit 0 --export "$work/cli.png" "$work/curved.isoel"
expect_exit 0 --export "$work/cli4.png" --scale 4 "$work/curved.isoel"
expect_exit 0 --export "$work/cli.svg" --view reference "$work/curved.isoel"
[[ -s "$work/cli.svg" ]] || { echo "no SVG written"; exit 1; }

xsession_start
xsession_run_program "$program" "$work/curved.isoel"
sleep 1
xdotool windowfocus --sync "$window"
xdotool key ctrl+e
dialog=$(xsession_wait_window "^Export Element View$") || { echo "the export dialog did not open"; exit 1; }
xsession_answer_dialog "$dialog" "$work/shown.png" || exit 1
for k in $(seq 50); do [[ -s "$work/shown.png" ]] && break; sleep 0.1; done

python3 - "$here/../../scripts/lib" "$work" <<'COMPARE'
import sys
sys.path.insert(0, sys.argv[1])
from images import read_png
work = sys.argv[2]
shown, cli, large = (read_png(f'{work}/{name}.png') for name in ('shown', 'cli', 'cli4'))
if shown != cli:
    w, h, a = shown
    _, _, b = cli
    off = sum(1 for k in range(0, len(a), 3) if a[k:k + 3] != b[k:k + 3]) if len(a) == len(b) else 'all'
    sys.exit(f'--export differs from Export Element View: {w} x {h} against {cli[0]} x {cli[1]}, {off} pixels')
w, h, small = cli
W, H, big = large
if (W, H) != (4 * w, 4 * h):
    sys.exit(f'--scale 4 is {W} x {H}, not {4 * w} x {4 * h}')
# The picture is copied, each device pixel four by four, with no smoothing;
# the aids' lines and numbers are drawn anew at the finer resolution, so
# their blocks differ.
copied = sum(1 for y in range(h) for x in range(w)
             if all(big[3 * ((4 * y + j) * W + 4 * x + i):3 * ((4 * y + j) * W + 4 * x + i) + 3] == small[3 * (y * w + x):3 * (y * w + x) + 3]
                    for j in range(4) for i in range(4)))
if copied < 0.8 * w * h:
    sys.exit(f'--scale 4: only {copied} of {w * h} pixels are copied four by four')
print(f'--export: {w} x {h} as Export Element View shows it; --scale 4: {W} x {H}, {copied} of {w * h} pixels copied four by four')
COMPARE

# A 1 x 1 mesh of that element's eight nodes, transformed, exports as the element does,
# with no aid: the element's aids and the mesh's are drawn alike only in the picture.
python3 - "$work" <<'MESH'
import json, sys
work = sys.argv[1]
element = json.load(open(f'{work}/curved.isoel'))
element['aids'] = {'jacobian': False, 'naturalLines': False, 'nodeNumbers': False}
json.dump(element, open(f'{work}/plain.isoel', 'w'))
mesh = {k: v for k, v in element.items() if k not in ('kind', 'nodes', 'placed')}
mesh['version'] = 2
square = [[-100, -100], [0, -100], [100, -100], [100, 0], [100, 100], [0, 100], [-100, 100], [-100, 0]]
mesh['mesh'] = {'nodes': element['nodes'], 'reference': square,
                'elements': [{'kind': 'eight-node', 'nodes': list(range(8))}], 'sets': {}}
json.dump(mesh, open(f'{work}/mesh.isoel', 'w'))
MESH
expect_exit 0 --export "$work/element.png" "$work/plain.isoel"
expect_exit 0 --export "$work/mesh.png" "$work/mesh.isoel"
cmp -s "$work/element.png" "$work/mesh.png" || { echo "--export of a 1 x 1 mesh differs from its element's"; exit 1; }
echo "--export: a 1 x 1 mesh as its element"

# --report: a 2 x 1 cantilever of four-node elements with its study, solved without a display;
# the same mesh with no study gives no report and says why.
python3 - "$work" <<'STUDY'
import json, sys
work = sys.argv[1]
mesh = {'nodes': [[-100, -50], [0, -50], [100, -50], [-100, 50], [0, 50], [100, 50]],
        'reference': [[-100, -50], [0, -50], [100, -50], [-100, 50], [0, 50], [100, 50]],
        'elements': [{'kind': 'four-node', 'nodes': [0, 1, 4, 3]}, {'kind': 'four-node', 'nodes': [1, 2, 5, 4]}],
        'sets': {'clamped': [0, 3], 'loaded': [2, 5]}}
file = {'format': 'isoparametric element', 'version': 2, 'view': {'width': 400, 'height': 400}, 'reference': 'grid',
        'aids': {'jacobian': False, 'naturalLines': False, 'nodeNumbers': False}, 'transformed': False, 'mesh': mesh}
json.dump(file, open(f'{work}/unstudied.isoel', 'w'))
file['study'] = {'pixel': 0.01, 'analysis': 'plane stress', 'E': 1e7, 'nu': 0.3, 'thickness': 0.1,
                 'formulation': {'four-node': 'full', 'eight-node': '3x3', 'nine-node': '3x3'},
                 'load': {'case': 'end shear', 'resultant': 1}}
json.dump(file, open(f'{work}/studied.isoel', 'w'))
STUDY
expect_exit 0 --report "$work/report.json" "$work/studied.isoel"
python3 - "$work/report.json" <<'CHECK'
import json, sys
report = json.load(open(sys.argv[1]))
assert len(report['displacements']) == 6, report
assert len(report['gauss']) == 8, len(report['gauss'])
assert abs(report['figures']['reaction'][1] + 1) < 1e-9, report['figures']
assert report['figures']['point'][1] > 0, report['figures']
print('--report: 6 displacements, 8 Gauss points, the supports carrying the load')
CHECK
expect_exit 1 --report "$work/none.json" "$work/unstudied.isoel"
grep -q "has no study to solve" "$work/err" || { echo "--report without a study: $(cat "$work/err")"; exit 1; }
[[ ! -e "$work/none.json" ]] || { echo "--report wrote a file it could not fill"; exit 1; }

# What --report and --export write must be a regular file or nothing yet: a
# pipe, a device node and the element file itself are refused, each left as it was.
mkfifo "$work/pipe.json" "$work/pipe.png"
expect_exit 1 --report "$work/pipe.json" "$work/studied.isoel"
grep -q "it is a named pipe, not a file" "$work/err" || { echo "--report onto a pipe: $(cat "$work/err")"; exit 1; }
expect_exit 1 --export "$work/pipe.png" "$work/curved.isoel"
grep -q "it is a named pipe, not a file" "$work/err" || { echo "--export onto a pipe: $(cat "$work/err")"; exit 1; }
[[ -p "$work/pipe.json" && -p "$work/pipe.png" ]] || { echo "a pipe was replaced"; exit 1; }
if mknod "$work/null.png" c 1 3 2>/dev/null; then
  expect_exit 1 --export "$work/null.png" "$work/curved.isoel"
  grep -q "it is a device, not a file" "$work/err" || { echo "--export onto a device: $(cat "$work/err")"; exit 1; }
  [[ -c "$work/null.png" ]] || { echo "the device node was replaced"; exit 1; }
  echo "--report and --export refuse a pipe and a device node"
else
  echo "--report and --export refuse a pipe (a device node could not be made here)"
fi
cp "$work/studied.isoel" "$work/studied.copy"
expect_exit 1 --report "$work/studied.isoel" "$work/studied.isoel"
grep -q "it is the element file read" "$work/err" || { echo "--report onto its input: $(cat "$work/err")"; exit 1; }
cmp -s "$work/studied.isoel" "$work/studied.copy" || { echo "--report overwrote its input"; exit 1; }

# A full disk: the report is not written, the old one is kept, and the disk's reason is said.
mkdir -p "$work/full"
if mount -t tmpfs -o size=1m tmpfs "$work/full" 2>/dev/null; then
  echo "an old report" >"$work/full/report.json"
  dd if=/dev/zero of="$work/full/filler" bs=4k 2>/dev/null || true
  rc=0
  headless --report "$work/full/report.json" "$work/studied.isoel" >"$work/out" 2>"$work/err" || rc=$?
  old=$(cat "$work/full/report.json")
  umount -l "$work/full"
  [[ $rc == 1 ]] || { echo "--report onto a full disk: exit $rc"; exit 1; }
  grep -q "No space left on device" "$work/err" || { echo "--report onto a full disk: $(cat "$work/err")"; exit 1; }
  [[ $old == "an old report" ]] || { echo "--report onto a full disk left: $old"; exit 1; }
  echo "--report onto a full disk: refused with the disk's reason, the old report kept"
else
  echo "--report onto a full disk: not checked, a tmpfs cannot be mounted here"
fi

# The study needs no picture: a reference whose PNG claims 8000 x 8000 and
# holds no pixels is never decoded by --report.
python3 - "$work" <<'HUGE'
import base64, json, struct, sys, zlib
work = sys.argv[1]
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 8000, 8000, 8, 2, 0, 0, 0)) + chunk(b'IEND', b'')
file = json.load(open(f'{work}/studied.isoel'))
file['reference'] = {'png': base64.b64encode(png).decode(), 'bitmap': True}
json.dump(file, open(f'{work}/pictured.isoel', 'w'))
HUGE
expect_exit 0 --report "$work/pictured.json" "$work/pictured.isoel"
cmp -s "$work/pictured.json" "$work/report.json" || { echo "--report with a picture differs from without"; exit 1; }
echo "--report: the reference picture is not decoded"
