#!/usr/bin/env python3
"""Compares what the real window shows with another showing or with a file.

    compare_shown.py dumps A.xwd B.xwd [SCALE]
        both views in two window dumps are the same, pixel for pixel
    compare_shown.py file SHOT.xwd FILE VIEW [SCALE [TOLERANCE FRACTION]]
        the view ('ref' or 'elem') in the dump matches FILE (a PNG or a PPM): pixel for pixel,
        or with at most FRACTION of its pixels off by more than TOLERANCE in a channel; with
        COMPARE_WITH_PANEL=1 FILE may be wider, the view's colour scales and legends to its right

The views sit at (24, 24) and (446, 24) in the client area at the design density, 400 x 400,
scaled at another density (SCALE); the client area starts $XSESSION_CLIENT_TOP rows down.
Exits non-zero, saying how many pixels differ, when they do not match.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "lib"))
from images import read_png, read_ppm, read_xwd_rows  # noqa: E402

VIEWS = {'ref': 24, 'elem': 446}


def view_rows(shot, view, scale):
    scaled = lambda length: math.floor(length * scale + 0.5)
    left, top, side = scaled(VIEWS[view]), scaled(24) + int(os.environ.get('XSESSION_CLIENT_TOP', '0')), scaled(400)
    _, _, row = read_xwd_rows(shot)
    return side, [row(top + y, left, left + side) for y in range(side)]


def differing(a, b, tolerance):
    return sum(1 for x in range(0, len(a), 3) if max(abs(a[x + c] - b[x + c]) for c in range(3)) > tolerance)


def main():
    mode = sys.argv[1]
    if mode == 'dumps':
        a, b = sys.argv[2:4]
        scale = float(sys.argv[4]) if len(sys.argv) > 4 else 1.0
        for view in VIEWS:
            _, rows_a = view_rows(a, view, scale)
            _, rows_b = view_rows(b, view, scale)
            wrong = sum(differing(p, q, 0) for p, q in zip(rows_a, rows_b) if p != q)
            if wrong:
                raise SystemExit(f'the {view} view differs in {wrong} pixels')
        print('both views show the same pixels')
        return
    shot, path, view = sys.argv[2:5]
    scale = float(sys.argv[5]) if len(sys.argv) > 5 else 1.0
    tolerance = int(sys.argv[6]) if len(sys.argv) > 6 else 0
    fraction = float(sys.argv[7]) if len(sys.argv) > 7 else 0.0
    panel = os.environ.get('COMPARE_WITH_PANEL') == '1'
    width, height, rgb = read_png(path) if path.endswith('.png') else read_ppm(path)
    side, rows = view_rows(shot, view, scale)
    # An export may carry the view's colour scales and legends to its right:
    # the view is its top left.
    if width < side or height < side or (width > side and not panel):
        raise SystemExit(f'{path} is {width} x {height}, the view {side} x {side}')
    wrong = sum(differing(rows[y], rgb[3 * y * width:3 * (y * width + side)], tolerance) for y in range(side))
    if wrong > fraction * side * side:
        raise SystemExit(f'{path}: {wrong} of the {view} view\'s pixels differ by more than {tolerance}')
    print(f'{path}: matches the {view} view ({wrong} pixels off by more than {tolerance})')


if __name__ == '__main__':
    main()
