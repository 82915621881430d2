#!/usr/bin/env python3
"""Compares the two views in a window dump with the pictures the commands computed.

    compare_views.py SHOT.xwd FOLDER NAME

FOLDER/NAME.ref.ppm must match the reference view (at (24, 24) in the window) and
FOLDER/NAME.elem.ppm the element view (at (446, 24)), pixel for pixel, over the part of
each that the 400 x 400 view shows. Exits non-zero, naming the first wrong pixel and how
many differ, when they do not.
"""
import os
import sys

from images import read_ppm, read_xwd

VIEWS = (('ref', 24, 24), ('elem', 446, 24))
VIEW_SIZE = 400


def main():
    shot, folder, name = sys.argv[1:4]
    width, height, pixel = read_xwd(shot)
    failures = []
    for kind, left, top in VIEWS:
        stride, rows, rgb = read_ppm(os.path.join(folder, f'{name}.{kind}.ppm'))
        w, h = min(stride, VIEW_SIZE), min(rows, VIEW_SIZE)
        if width < left + w or height < top + h:
            raise SystemExit(f'window dump is only {width}x{height}')
        wrong, first = 0, None
        for y in range(h):
            for x in range(w):
                i = 3 * (y * stride + x)
                want = tuple(rgb[i:i + 3])
                got = pixel(left + x, top + y)
                if got != want:
                    wrong += 1
                    first = first or f'({x},{y}) is {got}, expected {want}'
        if wrong:
            failures.append(f'{name}: {kind} view differs in {wrong} pixels, first {first}')
    if failures:
        raise SystemExit('\n'.join(failures))
    print(f'{name}: both views match')


if __name__ == '__main__':
    main()
