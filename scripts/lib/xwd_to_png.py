#!/usr/bin/env python3
"""Converts an X window dump to PNG:  xwd_to_png.py SHOT.xwd OUT.png"""
import sys

from images import read_xwd, write_png

if __name__ == '__main__':
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    width, height, pixel = read_xwd(sys.argv[1])
    write_png(sys.argv[2], width, height, bytes(c for y in range(height) for x in range(width) for c in pixel(x, y)))
