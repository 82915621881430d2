#!/usr/bin/env python3
"""Converts binary PPM (P6, maxval 255) files to PNG without third-party modules.

Used once to bring the reference pictures into tests/data in a compact form:
    scripts/ppm_to_png.py IN.ppm OUT.png
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'lib'))
from images import read_ppm, write_png  # noqa: E402

if __name__ == '__main__':
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    write_png(sys.argv[2], *read_ppm(sys.argv[1]))
