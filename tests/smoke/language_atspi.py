#!/usr/bin/python3
"""Reads the main window in a language as a screen reader does, through AT-SPI: its menu bar names
the File menu as that language does, the menu bar's menus and the client area's buttons and check
boxes each lie whole inside the window and none overlaps another.

    language_atspi.py FILE_MENU     FILE_MENU: the File menu's name in the language, without its '&'
"""
import sys

import pyatspi

from atspi_windows import descendants, extents, inside, overlap, program_window


def main():
    frame = program_window(lambda name: name.startswith('Isoparametric element'), 'the main window')
    window = extents(frame)
    bar = next((n for n in descendants(frame) if n.getRoleName() == 'menu bar'), None)
    if bar is None:
        raise SystemExit('no menu bar')
    menus = [bar.getChildAtIndex(i) for i in range(bar.childCount)]
    names = [m.name for m in menus]
    if names[0] != sys.argv[1]:
        raise SystemExit(f'the menus are {names}, not in the language whose File menu is {sys.argv[1]!r}')
    controls = [(m.name, extents(m)) for m in menus]
    controls += [(n.name, extents(n)) for n in descendants(frame)
                 if n.getRoleName() in ('push button', 'check box') and n.getState().contains(pyatspi.STATE_SHOWING)]
    for k, (name, box) in enumerate(controls):
        if not inside(box, window):
            raise SystemExit(f'{name} at {box} is not whole inside the window at {window}')
        for other, other_box in controls[k + 1:]:
            if overlap(box, other_box):
                raise SystemExit(f'{name} at {box} overlaps {other} at {other_box}')
    print(f'menus {names}; {len(controls)} menus, buttons and check boxes whole and apart')


if __name__ == '__main__':
    main()
