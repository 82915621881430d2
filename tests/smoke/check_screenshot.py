#!/usr/bin/env python3
"""Checks an X window dump (xwd) of the main window after "Draw Grid".

    check_screenshot.py SHOT.xwd [SCALE]

At the design density (SCALE 1) the reference view sits at (24, 24) in the window and is
400 x 400 pixels; at other densities both scale by SCALE. It holds a black frame, white inside,
and the 10 x 10 checkerboard of 20-pixel cells over the middle 200 x 200 pixels, blue in the
bottom-left cell: sharp, with no pixel of any other colour. The client area starts
$XSESSION_CLIENT_TOP device rows down the window, below the menu bar. Exits non-zero, naming the first
wrong pixel, when the picture differs.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "lib"))
from images import read_xwd  # noqa: E402

SCALE = float(sys.argv[2]) if len(sys.argv) > 2 else 1.0
VIEW_LEFT, VIEW_TOP, VIEW_SIZE = [math.floor(length * SCALE + 0.5) for length in (24, 24, 400)]
VIEW_TOP += int(os.environ.get('XSESSION_CLIENT_TOP', '0'))
SQUARE = VIEW_SIZE // 2 - 100  # the reference square's first column and row
BLACK, WHITE, RED, BLUE = (0, 0, 0), (255, 255, 255), (255, 0, 0), (0, 0, 255)


def expected(x, y):
    """The colour of reference-view pixel (x, y) after "Draw Grid"."""
    if x in (0, VIEW_SIZE - 1) or y in (0, VIEW_SIZE - 1):
        return BLACK
    if not (SQUARE <= x < SQUARE + 200 and SQUARE <= y < SQUARE + 200):
        return WHITE
    i = (x - SQUARE) // 20 + 1          # across
    j = (SQUARE + 199 - y) // 20 + 1    # up
    return RED if ((i - 1) * 11 + j) % 2 == 0 else BLUE


def main():
    width, height, pixel = read_xwd(sys.argv[1])
    if width < VIEW_LEFT + VIEW_SIZE or height < VIEW_TOP + VIEW_SIZE:
        raise SystemExit(f'window dump is only {width}x{height}')
    for y in range(VIEW_SIZE):
        for x in range(VIEW_SIZE):
            got = pixel(VIEW_LEFT + x, VIEW_TOP + y)
            if got != expected(x, y):
                raise SystemExit(f'reference view pixel ({x},{y}) is {got}, expected {expected(x, y)}')
    print(f'reference view shows the checkerboard, {VIEW_SIZE} x {VIEW_SIZE} device pixels')


if __name__ == '__main__':
    main()
