#!/usr/bin/env python3
"""Compares the two views in a window dump with the pictures the commands computed.

    compare_views.py SHOT.xwd FOLDER NAME [SCALE]

FOLDER/NAME.ref.ppm must match the reference view (at (24, 24) in the window at the design
density) and FOLDER/NAME.elem.ppm the element view (at (446, 24)), pixel for pixel, over the
part of each that the 400 x 400 view shows. At another density (SCALE) positions and sizes
scale, rounded as Qt rounds the positions it paints widgets at (halves upwards). The client
area starts $XSESSION_CLIENT_TOP device rows down the window, below the menu bar. Exits
non-zero, naming the first wrong pixel and how many differ, when they do not.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "lib"))
from images import read_ppm, read_xwd_rows  # noqa: E402

VIEWS = (('ref', 24, 24), ('elem', 446, 24))


def main():
    shot, folder, name = sys.argv[1:4]
    scale = float(sys.argv[4]) if len(sys.argv) > 4 else 1.0
    scaled = lambda length: math.floor(length * scale + 0.5)
    view_size = scaled(400)
    width, height, shown_row = read_xwd_rows(shot)
    failures = []
    for kind, left, top in VIEWS:
        left, top = scaled(left), scaled(top) + int(os.environ.get('XSESSION_CLIENT_TOP', '0'))
        stride, rows, rgb = read_ppm(os.path.join(folder, f'{name}.{kind}.ppm'))
        w, h = min(stride, view_size), min(rows, view_size)
        if width < left + w or height < top + h:
            raise SystemExit(f'window dump is only {width}x{height}')
        wrong, first = 0, None
        for y in range(h):
            want = rgb[3 * y * stride:3 * (y * stride + w)]
            got = shown_row(top + y, left, left + w)
            if got == want:
                continue
            for x in range(w):
                if got[3 * x:3 * x + 3] != want[3 * x:3 * x + 3]:
                    wrong += 1
                    first = first or f'({x},{y}) is {tuple(got[3 * x:3 * x + 3])}, expected {tuple(want[3 * x:3 * x + 3])}'
        if wrong:
            failures.append(f'{name}: {kind} view differs in {wrong} pixels, first {first}')
    if failures:
        raise SystemExit('\n'.join(failures))
    print(f'{name}: both views match')


if __name__ == '__main__':
    main()
