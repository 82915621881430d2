#!/usr/bin/python3
"""Reads the main window's controls as a screen reader does, through AT-SPI, and checks the strip
below the client area: the status line, the colour scales and the legends lie below the design's
controls and overlap none of them or each other. Writes where the status line and the legends lie
in the window into BOXES, a line each: name, x, y, width, height.

    strip_atspi.py SCALES BOXES   SCALES: how many colour scales should show
"""
import sys

import pyatspi

from atspi_windows import descendants, extents, overlap, program_window

DESIGN = ['Reference view', 'Element view', 'Transform the four-node element', 'Load Image',
          'Transform the eight-node element', 'Draw 8 NodePoly', 'Draw 4 NodePoly', 'Draw Grid',
          'Jacobian', '\u03be, \u03b7 lines', 'Node numbers', 'Live transform']
SCALES = ['Shape function colour scale, reference view', 'Jacobian colour scale',
          'Shape function colour scale, element view']
TEXTS = ['Status line', 'Legends']


def main_window():
    return program_window(lambda name: name.startswith('Isoparametric element'), 'the main window')


def main():
    scales_wanted = int(sys.argv[1])
    shown = {}
    for node in descendants(main_window()):
        if node.name in DESIGN + SCALES + TEXTS and node.getState().contains(pyatspi.STATE_SHOWING):
            shown[node.name] = (node, extents(node))
    missing = [name for name in DESIGN + TEXTS if name not in shown]
    if missing:
        raise SystemExit(f'not found or not showing: {missing}')
    scales = [name for name in SCALES if name in shown]
    if len(scales) != scales_wanted:
        raise SystemExit(f'{len(scales)} colour scales show, not {scales_wanted}: {scales}')
    design_bottom = max(shown[name][1][1] + shown[name][1][3] for name in DESIGN)
    strip = scales + TEXTS
    for name in strip:
        box = shown[name][1]
        if box[1] < design_bottom:
            raise SystemExit(f'{name} at {box} reaches above the design\'s controls, which end at y {design_bottom}')
        for other in DESIGN + strip:
            if other != name and overlap(box, shown[other][1]):
                raise SystemExit(f'{name} at {box} overlaps {other} at {shown[other][1]}')
    # Where the texts lie in the window, for the dump to show they are whole.
    window = extents(main_window())
    with open(sys.argv[2], 'w') as out:
        for name in TEXTS:
            x, y, w, h = shown[name][1]
            out.write(f'{name}\t{x - window[0]}\t{y - window[1]}\t{w}\t{h}\n')
    print(f'{len(scales)} scales, the status line and the legends below the design\'s controls, none over another')


main()
